/*
 * Runs the MoreGames scene against a local HTTP server that stands in for the feed host. The
 * server hands out a feed of five games and their icons, the settings file points the scene at it,
 * and the sample input slides the pages and opens links. Afterwards the log, the server's hit
 * counts and the values sampled by the observer must agree on which entries were loaded, shown and
 * opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/codec/ImageCodec.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "support/LoopbackServer.h"

using namespace runner;
using namespace runner::test;

namespace {

// The link as it must come out of the XML parser: the feed's "&amp;amp;" has become a plain
// ampersand.
const std::string kLink0 = "https://store.example.com/apps/details?id=game0&hl=en";

std::string iconPath(int i) {
    return "/icons/" + std::to_string(i) + ".png";
}

// Five entries for the panel's four slots; entry 0's link carries an escaped ampersand.
std::string feedFor(const support::LoopbackServer& server) {
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n";
    for (int i = 0; i < 5; ++i) {
        std::string link = i == 0 ? "https://store.example.com/apps/details?id=game0&amp;hl=en"
                                  : "https://store.example.com/apps/details?id=game" + std::to_string(i);
        body += "  <game>\n    <name>Game " + std::to_string(i) + "</name>\n    <img>" +
                server.url(iconPath(i)) + "</img>\n    <link>" + link + "</link>\n  </game>\n";
    }
    return body + "</data>\n";
}

std::vector<std::string> linesStarting(const std::string& log, const std::string& prefix) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

} // namespace

TEST(MoreGames, TheFeedFillsThePanelWhoseSlotsOpenTheirLinksAsThePagesSlide) {
    support::LoopbackServer server;
    server.serve("/mobileGameAd2.xml", 200, feedFor(server), "Content-Type: application/xml\r\n");
    auto png = rt::encodePng(rt::TextureImage(24, 24, rt::PixelFormat::RGBA32));
    // Icon 2 is left out here and answered with 404 below, which gives the panel one failing slot
    // among good ones.
    for (int i : {0, 1, 3, 4}) server.serve(iconPath(i), 200, std::string(png.begin(), png.end()));
    server.serve(iconPath(2), 404, "not here");

    Options o = sampleRun("MoreGames", "MoreGames.input", 5, "more-games.db");
    o.settings = rt::test::tempPath("more-games-settings.json");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the run reads it.
    std::ofstream(o.settings) << R"({"fixedDeltaTime": 0.02, "feedHost": ")" << server.url("") << R"("})";

    // Both start at 1, which matches neither expected position, so a sample that was not taken
    // shows up as a failure.
    float rightPage = 1, leftPage = 1;
    std::vector<bool> marks;
    auto observe = [&](rt::Runtime& runtime, int frame, bool atEnd) {
        rt::Scene& scene = runtime.activeScene();
        // Sampled in mid-run, while the second page is in view; by the end the content has slid
        // back.
        if (frame == 170) rightPage = scene.findByPath("Canvas/Panel/content")->position().x;
        if (!atEnd) return;
        leftPage = scene.findByPath("Canvas/Panel/content")->position().x;
        for (const char* mark : {"page1/loading0", "page1/loading1", "page2/loading2", "page2/loading3"})
            marks.push_back(scene.findByPath(std::string("Canvas/Panel/content/") + mark)->activeSelf());
    };
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed, observe), 0) << out.str();
    const std::string log = out.str();
    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_EQ(linesStarting(log, "Error"), std::vector<std::string>{"Error"}) << log;
    // Order matters: the link of game2 comes first, so a slot whose icon failed still opens its
    // link.
    EXPECT_EQ(linesStarting(log, "link: "),
              (std::vector<std::string>{"link: https://store.example.com/apps/details?id=game2",
                                        "link: " + kLink0}));
    EXPECT_EQ(server.hits("/mobileGameAd2.xml"), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(server.hits(iconPath(i)), 1) << i;
    // Entry 4 has no slot among the four, so its icon must not be requested although the server
    // offers it.
    EXPECT_EQ(server.hits(iconPath(4)), 0);
    // Just the third mark stays active, the one of the slot whose icon got the 404.
    EXPECT_EQ(marks, (std::vector<bool>{false, false, true, false}));
    EXPECT_FLOAT_EQ(rightPage, -10);
    EXPECT_FLOAT_EQ(leftPage, 0);
}
