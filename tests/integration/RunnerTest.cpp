#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <filesystem>

#include "InputScript.h"
#include "PlatformFeed.h"
#include "Runner.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/Schema.h"

using namespace runner;

namespace {

const std::string kScenes = std::string(GAME_SOURCE_DIR) + "/scenes";

// Records what the script feeds, in order.
struct RecordingFeed : InputFeed {
    std::vector<std::string> events;
    std::optional<rt::Vec2> screenPointOf(const std::string& path) override {
        if (path == "ghost") return std::nullopt;
        return rt::Vec2{100, 200};
    }
    void pointerDown(rt::Vec2 p) override { events.push_back("down " + at(p)); }
    void pointerMove(rt::Vec2 p) override { events.push_back("move " + at(p)); }
    void pointerUp(rt::Vec2 p) override { events.push_back("up " + at(p)); }
    bool clickUi(const std::string& path) override {
        events.push_back("click " + path);
        return true;
    }
    void backKey() override { events.push_back("back"); }
    static std::string at(rt::Vec2 p) { return rt::toText(p.x) + "," + rt::toText(p.y); }
};

std::string runToText(Options o, InputFeed& feed, int* status = nullptr) {
    o.openLinks = false;
    std::ostringstream out;
    int s = run(o, out, feed);
    if (status) *status = s;
    return out.str();
}

} // namespace

TEST(InputScript, ParsesEventsAndRejectsBadLines) {
    std::string error;
    auto script = parseInputScript("# comment\n0.5 press 10 20\n1 drag @a @\"Main Camera\" 0.25\n"
                                   "0.2 back # early\n2 release\n3 click @Canvas/Play\n",
                                   error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->sections.size(), 1u);
    const auto& events = script->sections[0].events;
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Back); // sorted by time
    EXPECT_EQ(events[2].to.object, "Main Camera");
    EXPECT_FALSE(events[3].from.set);
    const char* bad[] = {"x press 1 2", "1 jump",     "1 press 1",       "1 drag @a @b",
                         "1 click 3 4", "1 back now", "1 press @\"open", "-1 back"};
    for (const char* line : bad) {
        EXPECT_FALSE(parseInputScript(std::string("0 back\n") + line, error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

TEST(Runner, PlaysTheScriptAtItsTimes) {
    std::string path = testing::TempDir() + "/drag.input";
    std::ofstream(path) << "0.1 press 0 0\n0.2 release\n0.5 drag 0 0 @x 0.05\n0.6 back\n0.6 move @ghost\n";
    Options o;
    o.scenes = kScenes;
    o.input = path;
    o.frames = 40;
    RecordingFeed feed;
    int status = -1;
    std::string log = runToText(o, feed, &status);
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(feed.events, (std::vector<std::string>{"down 0,0", "up 0,0", "down 0,0", "move 0,0",
                                                     "move 33.333336,66.66667", "move 66.66667,133.33334",
                                                     "move 100,200", "up 100,200", "back", "move 100,200"}));
    EXPECT_NE(log.find("input: no active object \"ghost\""), std::string::npos);
}

TEST(Runner, ExitStatusNamesWhatWentWrong) {
    RecordingFeed feed;
    Options o;
    o.scenes = kScenes;
    o.open = "nowhere";
    int status = 0;
    std::string log = runToText(o, feed, &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(log.find("load error: scene not found: nowhere"), std::string::npos);

    std::string path = testing::TempDir() + "/bad.input";
    std::ofstream(path) << "0 back\n1 fly\n";
    o.open = "menu";
    o.input = path;
    log = runToText(o, feed, &status);
    EXPECT_EQ(status, 3);
    EXPECT_NE(log.find("line 2: unknown event \"fly\""), std::string::npos);

    std::string error;
    const char* args[] = {"runner", "--fps", "0"};
    EXPECT_FALSE(parseArgs(3, args, error));
    const char* args2[] = {"runner", "--bogus"};
    EXPECT_FALSE(parseArgs(2, args2, error));
    EXPECT_EQ(error, "unknown option \"--bogus\"");
}

TEST(Runner, SameInputGivesTheSameLog) {
    Options o;
    o.scenes = kScenes;
    o.input = kScenes + "/menu.input";
    o.seconds = 3;
    RecordingFeed a, b;
    EXPECT_EQ(runToText(o, a), runToText(o, b));
    EXPECT_EQ(a.events, b.events);
}

namespace {
// A script for the runner's scene: says what it was told, by log line.
struct Echo : rt::SceneScript {
    void Say(std::string what) {
        rt::logLine("echo " + what + " at frame " + std::to_string(rt::runtime().frame()));
    }
    static void describe(rt::Schema& s) { s.method("Say", &Echo::Say); }
};

const char* kButtonScene = R"({
  "objects": [
    {"name": "Main Camera", "parts": [{"type": "ViewCamera", "orthographicSize": 5}]},
    {"name": "Echo", "parts": [{"type": "Echo"}]},
    {"name": "Canvas", "parts": [{"type": "UiCanvas"}], "children": [
      {"name": "Play", "position": [1, 1, 0],
       "parts": [{"type": "UiRect", "size": [2, 1]}, {"type": "UiImage"},
                 {"type": "UiButton", "onClick": [{"target": "Echo", "part": "Echo", "method": "Say", "arg": "play"}]}]}
    ]}
  ]
})";
} // namespace

TEST(Runner, ScriptClicksReachBoundButtonsTheSameWayEachRun) {
    rt::Registry::instance().add<Echo>("Echo");
    std::string dir = testing::TempDir() + "/button-scenes";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/button.json") << kButtonScene;
    std::ofstream(dir + "/button.input") << "0.5 click @Canvas/Play\n1.0 press @Canvas/Play\n1.1 release\n";
    Options o;
    o.scenes = dir;
    o.open = "button";
    o.input = dir + "/button.input";
    o.seconds = 2;
    PlatformFeed a, b;
    std::string first = runToText(o, a);
    EXPECT_EQ(first, "echo play at frame 32\necho play at frame 67\n");
    EXPECT_EQ(runToText(o, b), first);
}
