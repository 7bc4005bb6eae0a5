/*
 * Checks the scripted transport that stands in for the network in tests, and webGet() with its
 * replaceable current transport. Replies are registered by URL, each with the number of polls it
 * takes; start() takes a fetch in and poll() calls bring it to its end, so results come in a fixed
 * order without a server or a clock. Status errors, the text limit, image decoding and refused
 * schemes are expected to look as they do for real downloads.
 */
#include "platform/net/FakeTransport.h"

#include "platform/codec/ImageCodec.h"
#include "platform/net/CurlTransport.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {
std::string pngBytes(int w, int h) {
    auto png = encodePng(TextureImage(w, h, PixelFormat::RGBA32));
    return {png.begin(), png.end()};
}
} // namespace

TEST(FakeTransport, RepliesAfterTheirPollsInStartOrder) {
    FakeTransport fake;
    // A needs 3 polls, while B, with no number given, needs one. B is therefore done at the first
    // poll although it started second, and A at the third.
    fake.reply("http://feed/a", "A", 3);
    fake.reply("http://feed/b", "B");
    auto a = std::make_shared<WebFetch>("http://feed/a", WebFetch::Kind::Text);
    auto b = std::make_shared<WebFetch>("http://feed/b", WebFetch::Kind::Text);
    fake.start(a);
    fake.start(b);
    EXPECT_FALSE(a->done());
    EXPECT_FALSE(b->done());
    fake.poll();
    EXPECT_FALSE(a->done());
    ASSERT_TRUE(b->done());
    EXPECT_EQ(b->error(), "");
    EXPECT_EQ(b->text(), "B");
    fake.poll();
    EXPECT_FALSE(a->done());
    fake.poll();
    ASSERT_TRUE(a->done());
    EXPECT_EQ(a->text(), "A");
    EXPECT_EQ(fake.running(), 0u);
    // Lists the URLs in the order they were started, not the order they finished.
    EXPECT_EQ(fake.requested(), (std::vector<std::string>{"http://feed/a", "http://feed/b"}));
}

TEST(FakeTransport, StatusErrorAndUnknownUrl) {
    FakeTransport fake;
    fake.replyStatus("http://x/missing", 404, "not found page");
    fake.replyError("http://x/down", "timed out", 2);
    // A count of 0 still waits for the first poll, just as 1 does.
    fake.reply("http://x/zero", "z", 0);
    auto missing = std::make_shared<WebFetch>("http://x/missing", WebFetch::Kind::Text);
    auto down = std::make_shared<WebFetch>("http://x/down", WebFetch::Kind::Text);
    // https passes the scheme check, so this fetch fails for want of a registered reply, and only
    // once polled.
    auto unknown = std::make_shared<WebFetch>("https://x/unknown", WebFetch::Kind::Text);
    auto zero = std::make_shared<WebFetch>("http://x/zero", WebFetch::Kind::Text);
    for (auto& f : {missing, down, unknown, zero}) fake.start(f);
    EXPECT_FALSE(zero->done()); // never done inside start
    fake.poll();
    EXPECT_EQ(missing->error(), "HTTP status 404");
    EXPECT_EQ(missing->text(), "");
    EXPECT_EQ(unknown->error(), "no fake reply for https://x/unknown");
    EXPECT_EQ(zero->text(), "z");
    EXPECT_FALSE(down->done());
    fake.poll();
    EXPECT_EQ(down->error(), "timed out");
}

TEST(FakeTransport, ImagesDecodeAndLimitsApply) {
    FakeTransport fake;
    fake.reply("http://x/icon.png", pngBytes(3, 2));
    fake.reply("http://x/bad.png", "not a png");
    fake.reply("http://x/big", std::string(WebFetch::kMaxTextBytes + 1, 'x'));
    auto icon = std::make_shared<WebFetch>("http://x/icon.png", WebFetch::Kind::Image);
    auto bad = std::make_shared<WebFetch>("http://x/bad.png", WebFetch::Kind::Image);
    auto big = std::make_shared<WebFetch>("http://x/big", WebFetch::Kind::Text);
    // None of the three replies names a poll count, so the single poll below ends them all.
    for (auto& f : {icon, bad, big}) fake.start(f);
    fake.poll();
    ASSERT_TRUE(icon->image());
    EXPECT_EQ(icon->image()->width(), 3);
    EXPECT_EQ(icon->image()->height(), 2);
    EXPECT_EQ(icon->error(), "");
    EXPECT_NE(bad->error().find("image did not decode"), std::string::npos) << bad->error();
    EXPECT_FALSE(bad->image());
    EXPECT_EQ(big->error(), "body over the limit of 1048576 bytes");
    EXPECT_EQ(big->text(), "");
}

TEST(FakeTransport, OtherSchemesFailAtOnce) {
    FakeTransport fake;
    for (const char* url : {"file:///etc/passwd", "ftp://x/y", "javascript:alert(1)", "x", ""}) {
        auto f = std::make_shared<WebFetch>(url, WebFetch::Kind::Text);
        fake.start(f);
        ASSERT_TRUE(f->done()) << url;
        EXPECT_EQ(f->error(), "scheme not allowed");
    }
    // Refused URLs are recorded too, the empty one included.
    EXPECT_EQ(fake.requested().size(), 5u);
}

TEST(WebGet, UsesTheCurrentTransportAndCancelsOnReplace) {
    auto owned = std::make_unique<FakeTransport>();
    // Taken before the move empties the pointer. The reference is good until the transport is
    // replaced, so nothing may use it after setWebTransport(nullptr) below.
    FakeTransport& fake = *owned;
    fake.reply("http://feed/games.xml", "<data/>", 2);
    setWebTransport(std::move(owned));
    EXPECT_EQ(&webTransport(), &fake);

    auto feed = webGet("http://feed/games.xml", WebFetch::Kind::Text);
    EXPECT_EQ(feed->url(), "http://feed/games.xml");
    EXPECT_EQ(feed->kind, WebFetch::Kind::Text);
    webTransport().poll();
    webTransport().poll();
    EXPECT_EQ(feed->text(), "<data/>");

    // Started but not polled, so it is still waiting when its transport is destroyed.
    auto pending = webGet("http://feed/games.xml", WebFetch::Kind::Text);
    EXPECT_EQ(fake.requested().size(), 2u);
    setWebTransport(nullptr); // the fake goes; the next use makes a real transport
    ASSERT_TRUE(pending->done());
    EXPECT_EQ(pending->error(), "cancelled");
    EXPECT_NE(dynamic_cast<CurlTransport*>(&webTransport()), nullptr);
    // Drops the real transport that the line above brought into being, so later tests do not
    // inherit it.
    setWebTransport(nullptr);
}
