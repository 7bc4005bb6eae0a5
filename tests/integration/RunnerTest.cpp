#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <filesystem>

#include "InputScript.h"
#include "PlatformFeed.h"
#include "Runner.h"
#include "platform/device/Device.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "support/TempPath.h"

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
    const char* bad[] = {"x press 1 2",     "1 jump",           "1 press 1",         "1 drag @a @b",
                         "1 click 3 4",     "1 back now",       "1 press @\"open",   "-1 back",
                         "1 press nan 2",   "inf back",         "1 drag @a @b inf",  "1 move 1 -inf",
                         "await-scene",     "await-scene a -1", "await-scene a nan", "await-scene a 1 2",
                         "1 await-scene a", "include",          "include a b"};
    for (const char* line : bad) {
        EXPECT_FALSE(parseInputScript(std::string("0 back\n") + line, error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

TEST(Runner, PlaysTheScriptAtItsTimes) {
    std::string path = rt::test::tempPath("drag.input");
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

    std::string path = rt::test::tempPath("bad.input");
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
    o.open = "menu";
    o.input = kScenes + "/menu.input";
    o.seconds = 6;
    RecordingFeed a, b;
    EXPECT_EQ(runToText(o, a), runToText(o, b));
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.events, std::vector<std::string>{"click Canvas/PlayButton/play"});
    // Through the real pointer the title's play opens the hub.
    PlatformFeed feed;
    EXPECT_NE(runToText(o, feed).find("scene: selection1"), std::string::npos);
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
    std::string dir = rt::test::tempPath("button-scenes");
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

namespace {
// Opens a scene when told to, and says what the store held when it was created.
struct Opener : rt::SceneScript {
    void onCreate() override {
        rt::KeyStore& ks = rt::runtime().keyStore();
        if (!ks.readString("Name").empty())
            rt::logLine("store Coins=" + std::to_string(ks.readInt("Coins")) +
                        " Name=" + ks.readString("Name"));
    }
    void Open(std::string scene) { rt::runtime().openScene(scene); }
    void Link(std::string url) { rt::openLink(url); }
    static void describe(rt::Schema& s) { s.method("Open", &Opener::Open).method("Link", &Opener::Link); }
};

// A scene with a "Canvas/Go" button that says the scene's name and opens the next one.
std::string goScene(const std::string& name, const std::string& next) {
    return R"({"objects": [
    {"name": "Main Camera", "parts": [{"type": "ViewCamera", "orthographicSize": 5}]},
    {"name": "Echo", "parts": [{"type": "Echo"}, {"type": "Opener"}]},
    {"name": "Canvas", "parts": [{"type": "UiCanvas"}], "children": [
      {"name": "Go", "parts": [{"type": "UiRect", "size": [2, 1]}, {"type": "UiImage"}, {"type": "UiButton", "onClick": [
        {"target": "Echo", "part": "Echo", "method": "Say", "arg": ")" +
           name + R"("},
        {"target": "Echo", "part": "Opener", "method": "Open", "arg": ")" +
           next + R"("}]}]},
      {"name": "Links", "position": [3, 0, 0], "parts": [{"type": "UiRect", "size": [1, 1]}, {"type": "UiImage"},
        {"type": "UiButton", "onClick": [
          {"target": "Echo", "part": "Opener", "method": "Link", "arg": "https://example.com/app"},
          {"target": "Echo", "part": "Opener", "method": "Link", "arg": "file:///etc/passwd"}]}]}]}]})";
}

// Scenes "a" and "b" whose buttons open each other, in a fresh folder.
struct TwoScenes : ::testing::Test {
    // One folder per test: ctest runs them side by side.
    std::string dir =
        rt::test::tempPath("two-scenes-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    Options o;
    TwoScenes() {
        rt::Registry::instance().add<Echo>("Echo");
        rt::Registry::instance().add<Opener>("Opener");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/more");
        write("a.json", goScene("a", "b"));
        write("b.json", goScene("b", "a"));
        o.scenes = dir;
        o.open = "a";
        o.seconds = 2;
    }
    void write(const std::string& file, const std::string& text) { std::ofstream(dir + "/" + file) << text; }
    std::string play(const std::string& script, int* status, const RunObserver& observer = {}) {
        write("main.input", script);
        o.input = dir + "/main.input";
        o.openLinks = false;
        PlatformFeed feed;
        std::ostringstream out;
        *status = run(o, out, feed, observer);
        return out.str();
    }
};
} // namespace

TEST_F(TwoScenes, SectionsStartWhenTheirSceneOpensAndIncludesStandWhereTheyAre) {
    // A click takes two frames: at 0.5 s it lands in frame 32, which opens "b" at its end.
    write("more/back.input", "0.5 click @Canvas/Go\nawait-scene a 1\n");
    int status = -1;
    std::string log = play("0.5 click @Canvas/Go\nawait-scene b\n"
                           "0.1 back # after the include's click: played in time order\n"
                           "include more/back.input\n"
                           "0.25 click @Canvas/Go\n",
                           &status);
    EXPECT_EQ(status, 0) << log;
    // "b" starts with frame 33: its 0.5 s click lands in frame 64; "a" again starts with frame 65.
    EXPECT_EQ(log,
              "echo a at frame 32\nscene: b\necho b at frame 64\nscene: a\necho a at frame 81\nscene: b\n");
}

TEST_F(TwoScenes, AWaitThatEndsUnmetStopsWithStatusFive) {
    write("more/wait.input", "\nawait-scene nowhere\n");
    struct Case {
        const char* script;
        const char* line;
        int frames; // run before the end
    } cases[] = {
        {"0.1 back\nawait-scene nowhere 0.54\n", "input: line 2: scene \"nowhere\" did not open", 39},
        {"0.1 back\nawait-scene a\n", "input: line 2: scene \"a\" did not open", 120}, // already open
        {"include more/wait.input\n", "/more/wait.input: line 2: scene \"nowhere\" did not open", 120},
    };
    for (const Case& c : cases) {
        int status = -1, frames = 0;
        std::string log = play(c.script, &status, [&](rt::Runtime&, int frame, bool atEnd) {
            if (atEnd) frames = frame;
        });
        EXPECT_EQ(status, kSceneNotOpened) << c.script;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(frames, c.frames) << c.script;
    }
}

TEST_F(TwoScenes, UnreadableAndCyclicIncludesAreBadLinesOfTheIncludingFile) {
    write("more/loop.input", "0 back\ninclude ../main.input\n");
    struct Case {
        const char* script;
        std::string error;
    } cases[] = {
        {"0 back\ninclude more/loop.input\n",
         "input: " + dir + "/more/loop.input: line 2: include cycle: " + dir + "/more/../main.input"},
        {"include missing.input\n",
         "input: " + dir + "/main.input: line 1: cannot read " + dir + "/missing.input"},
        {"include more\n", "input: " + dir + "/main.input: line 1: cannot read " + dir + "/more"},
    };
    for (const Case& c : cases) {
        int status = -1;
        std::string log = play(c.script, &status);
        EXPECT_EQ(status, kBadInput) << c.script;
        EXPECT_EQ(log.rfind(c.error, 0), 0u) << log;
    }
}

TEST_F(TwoScenes, KeyPresetsReachTheStoreBeforeTheFirstSceneIsBuilt) {
    const char* args[] = {"runner",     "--set-int", "Coins=7", "--set-string",
                          "Name=Ann=B", "--set-int", "Coins=-8"};
    std::string error;
    auto parsed = parseArgs(7, args, error);
    ASSERT_TRUE(parsed) << error;
    o.presets = parsed->presets;
    o.store = dir + "/keys.db";
    int status = -1;
    std::string log = play("", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(log, "store Coins=-8 Name=Ann=B\n");
    EXPECT_EQ(rt::KeyStore::open(o.store)->readString("Name"), "Ann=B");

    for (std::vector<const char*> bad : {std::vector<const char*>{"runner", "--set-int", "Coins"},
                                         {"runner", "--set-int", "=3"},
                                         {"runner", "--set-int", "Coins=3x"},
                                         {"runner", "--set-int", "Coins=99999999999"},
                                         {"runner", "--set-int", "Coins="},
                                         {"runner", "--set-string", "=x"},
                                         {"runner", "--set-string"}}) {
        std::ostringstream out, err;
        PlatformFeed feed;
        EXPECT_EQ(runCommand(static_cast<int>(bad.size()), bad.data(), out, err, feed), kBadOption)
            << bad.back();
        EXPECT_NE(err.str().find(usage()), std::string::npos);
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(TwoScenes, LoggedLinksAreNotOpenedAndRefusedOnesKeepTheDevicesLine) {
    const char* args[] = {"runner", "--log-links"};
    std::string error;
    ASSERT_FALSE(parseArgs(2, args, error)->openLinks);
    int status = -1;
    std::vector<std::string> opened;
    std::string log = play("0.5 click @Canvas/Links\n", &status, [&](rt::Runtime& runtime, int, bool atEnd) {
        if (atEnd) opened = runtime.service<rt::Device>().openedLinks();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(log, "link: https://example.com/app\n"
                   "openLink: refused \"file:///etc/passwd\": only http, https and market links open\n");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/app"}));
}

TEST(Runner, HelpPrintsTheUsageAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        const char* args[] = {"runner", "--frames", "1", flag, "--bogus"};
        std::ostringstream out, err;
        PlatformFeed feed;
        EXPECT_EQ(runCommand(5, args, out, err, feed), kOk);
        EXPECT_EQ(out.str(), usage());
        EXPECT_EQ(err.str(), "");
    }
}

TEST(Runner, TheObserverSeesTheDraggedToolMoveEachFrame) {
    Options o;
    o.scenes = kScenes;
    o.open = "level1";
    o.frames = 90;
    o.openLinks = false;
    std::string path = rt::test::tempPath("shampoo.input");
    std::ofstream(path) << "1.0 press @shampoo\n1.1 move @girl/head/spots/spot0\n";
    o.input = path;
    std::vector<rt::Vec3> seen;
    rt::Vec3 spot;
    int ends = 0;
    PlatformFeed feed;
    std::ostringstream out;
    int status = run(o, out, feed, [&](rt::Runtime& runtime, int frame, bool atEnd) {
        if (atEnd) {
            ++ends;
            EXPECT_EQ(frame, 90);
            return;
        }
        EXPECT_EQ(frame, static_cast<int>(seen.size()) + 1);
        seen.push_back(runtime.activeScene().findByPath("shampoo")->position());
        spot = runtime.activeScene().findByPath("girl/head/spots/spot0")->position();
    });
    ASSERT_EQ(status, 0) << out.str();
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(seen.size(), 90u);
    // Pressed in frame 61, then carried towards the spot.
    EXPECT_GT(rt::distance(seen[89], seen[59]), 1.f);
    EXPECT_LT(rt::distance(seen[89], spot), rt::distance(seen[59], spot));
}
