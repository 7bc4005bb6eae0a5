/*
 * Checks how script routines wait for downloads inside the frame loop. Each routine starts a
 * webGet(), suspends until the fetch is done and then notes the frame and the result in a list
 * shared by the script, so the list shows both the timing and the order of resumption. A scripted
 * transport makes the number of polls, and with it the frame, exact.
 */
#include "platform/net/WebService.h"

#include <gtest/gtest.h>

#include "platform/net/FakeTransport.h"
#include "platform/reflect/Schema.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

namespace {
struct Downloader : SceneScript {
    // What each routine saw when it resumed: "<url> <frame> <text or error>".
    std::vector<std::string> seen;
    // The url is taken by value because the routine still reads it after suspending, when the
    // caller's temporary string is gone.
    Routine Fetch(std::string url) {
        auto fetch = webGet(url, WebFetch::Kind::Text);
        co_await waitDone(fetch);
        seen.push_back(url + " " + std::to_string(Runtime::current().frame()) + " " +
                       (fetch->error().empty() ? fetch->text() : fetch->error()));
    }
    static void describe(Schema&) {}
};

struct WebServiceTest : ::testing::Test {
    SceneFixture f;
    FakeTransport* fake = nullptr;
    Downloader* d = nullptr;
    WebServiceTest() {
        auto t = std::make_unique<FakeTransport>();
        // The raw pointer is taken before ownership moves away; it stays valid until the
        // destructor replaces the transport.
        fake = t.get();
        setWebTransport(std::move(t));
        d = &f.object("d").with<Downloader>().part();
        f.start();
    }
    ~WebServiceTest() override { setWebTransport(nullptr); }
};
} // namespace

TEST_F(WebServiceTest, RoutinesResumeInTheFrameTheirDownloadIsDoneInFinishOrder) {
    fake->reply("http://feed/slow", "slow body", 3);
    fake->reply("http://feed/fast", "fast body", 1);
    fake->replyStatus("http://feed/missing", 404, "", 2);
    d->startRoutine(d->Fetch("http://feed/slow"));
    d->startRoutine(d->Fetch("http://feed/fast"));
    d->startRoutine(d->Fetch("http://feed/missing"));
    // One poll per frame turns the counts 3, 1 and 2 into frames 3, 1 and 2, whatever the start
    // order.
    f.run(3);
    EXPECT_EQ(d->seen, (std::vector<std::string>{"http://feed/fast 1 fast body",
                                                 "http://feed/missing 2 HTTP status 404",
                                                 "http://feed/slow 3 slow body"}));
}

TEST_F(WebServiceTest, DownloadsWaitWhileTheGameIsPaused) {
    fake->reply("http://feed/a", "A", 1);
    d->startRoutine(d->Fetch("http://feed/a"));
    f.runtime.setPausedByOverlay(true);
    f.run(5);
    // Five paused frames have run, yet a reply that needs one poll is still pending.
    EXPECT_EQ(fake->running(), 1u);
    f.runtime.setPausedByOverlay(false);
    f.run(1);
    // The frame noted is 1, so the paused frames were not counted either.
    EXPECT_EQ(d->seen, std::vector<std::string>{"http://feed/a 1 A"});
}
