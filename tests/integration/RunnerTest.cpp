/*
 * Checks the runner from its parts up to whole runs: the input script parser, the option parser,
 * the timing of events, scene changes, includes, settings, the key store and the exit statuses.
 * Runs go through one of two feeds: a recording one that just notes what the script asks for, and
 * the platform feed, which presses real buttons in small scenes built from JSON. Script components
 * written here log what reached them, so a test can compare the log text with the frame each event
 * should land in.
 */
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
    // "ghost" plays the object that can't be found; other paths resolve to one fixed point, which
    // keeps the expected coordinates simple.
    std::optional<rt::Vec2> screenPointOf(const std::string& path) override {
        if (path == "ghost") return std::nullopt;
        return rt::Vec2{100, 200};
    }
    void pointerDown(rt::Vec2 p) override { events.push_back("down " + at(p)); }
    void pointerMove(rt::Vec2 p) override { events.push_back("move " + at(p)); }
    void pointerUp(rt::Vec2 p) override { events.push_back("up " + at(p)); }
    // Reports success without touching the scene, so a recorded click has no effect beyond its
    // entry in the list.
    bool clickUi(const std::string& path) override {
        events.push_back("click " + path);
        return true;
    }
    void backKey() override { events.push_back("back"); }
    static std::string at(rt::Vec2 p) { return rt::toText(p.x) + "," + rt::toText(p.y); }
};

// Takes the options by value, so turning link opening off does not reach the caller's copy. The
// status is handed out just when a pointer is given.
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
    // The script lists back third, but its 0.2 s comes before the press at 0.5 s, so sorting puts
    // it first.
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Back); // sorted by time
    // Quotes let an object name hold a space; the drag is third in time order, after back and
    // press.
    EXPECT_EQ(events[2].to.object, "Main Camera");
    // A release names no point, so its position must stay unset.
    EXPECT_FALSE(events[3].from.set);
    // Bad lines of several kinds: missing or surplus arguments, unclosed quotes, negative or
    // non-finite times, and coordinates such as 1e39 that are finite as a double but too large for
    // a float.
    const char* bad[] = {"x press 1 2",       "1 jump",
                         "1 press 1",         "1 drag @a @b",
                         "1 click 3 4",       "1 back now",
                         "1 press @\"open",   "-1 back",
                         "1 press nan 2",     "inf back",
                         "1 drag @a @b inf",  "1 move 1 -inf",
                         "await-scene",       "await-scene a -1",
                         "await-scene a nan", "await-scene a 1 2",
                         "1 await-scene a",   "include",
                         "include a b",       "1 press 1e39 0",
                         "1 move 0 -1e300",   "1 drag 0 0 1e40 1 1",
                         "nan back"};
    for (const char* line : bad) {
        EXPECT_FALSE(parseInputScript(std::string("0 back\n") + line, error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

TEST(Runner, PlaysTheScriptAtItsTimes) {
    std::string path = rt::test::tempPath("drag.input");
    // At 60 frames a second the 0.05 s drag spans three frames, so it moves by thirds from 0,0 to
    // 100,200, through 33.3,66.7 and 66.7,133.3. The two events at 0.6 keep their order in the
    // file.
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
    // The lookup failure is logged and doesn't end the run; the last recorded move then repeats
    // the point where the pointer already was.
    EXPECT_NE(log.find("input: no active object \"ghost\""), std::string::npos);
}

TEST(Runner, ExitStatusNamesWhatWentWrong) {
    RecordingFeed feed;
    Options o;
    o.scenes = kScenes;
    o.open = "nowhere";
    int status = 0;
    std::string log = runToText(o, feed, &status);
    // A scene that can't be found gives 2; a script that can't be parsed gives 3 further down,
    // even though its first line is good.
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
    // A frame rate of 0 is refused while the options are parsed, before a run could divide time by
    // it.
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
    // Each run gets its own recorder, so the two event lists can be compared as well as the two
    // logs.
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
    // The frame number in the line is what lets the tests pin down when a click arrived.
    void Say(std::string what) {
        rt::logLine("echo " + what + " at frame " + std::to_string(rt::runtime().frame()));
    }
    // The scene JSON binds a button to a method by its name, so "Say" has to be registered here
    // under that spelling.
    static void describe(rt::Schema& s) { s.method("Say", &Echo::Say); }
};

// The button calls Say("play") on the Echo object. Its target, part and method strings must match
// the object name, the registered type and the described method.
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
    // Has to come before the run, because the scene file names the type "Echo" and the loader
    // looks it up.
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
    // The click due at 0.5 s is pressed in frame 31 and released in frame 32. The hand-made one is
    // pressed in frame 61, and its release at 1.1 s, 66 frames in, falls in frame 67; the button
    // answers on release.
    EXPECT_EQ(first, "echo play at frame 32\necho play at frame 67\n");
    EXPECT_EQ(runToText(o, b), first);
}

namespace {
// Opens a scene when told to, and says what the store held when it was created.
struct Opener : rt::SceneScript {
    // Stays silent while "Name" is empty, so the tests that set no presets get logs without a
    // store line.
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
    // The handlers run in the order listed: Say logs the scene's name first, and Open then asks
    // for the next scene. The Links button sits at x 3, clear of Go, and sends one web link and
    // one file link.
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
        // Clears what an earlier run left behind; creating the nested folder afterwards also
        // creates its parent.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/more");
        write("a.json", goScene("a", "b"));
        write("b.json", goScene("b", "a"));
        o.scenes = dir;
        o.open = "a";
        o.seconds = 2;
    }
    // The temporary stream closes with the statement, so the text is on disk before a run reads
    // it.
    void write(const std::string& file, const std::string& text) { std::ofstream(dir + "/" + file) << text; }
    // Rewrites main.input on each call but keeps the fixture's options, so a test can change one
    // setting between two plays.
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
    // The last click follows the include, whose final line waits for "a". Its 0.25 s therefore
    // counts from the reopening of "a": 15 frames after frame 65 it is pressed, and in frame 81 it
    // is released.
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
    // The first case waits 0.54 s from the event at 0.1 s; 0.64 s is 38.4 frames, so the run stops
    // after 39. Without a limit the wait lasts until the run's 2 s are over, 120 frames. A scene
    // that is already open doesn't satisfy a wait, which needs a new opening.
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
            // The final observer call carries the number of frames run, which tells an early stop
            // from a full run.
            if (atEnd) frames = frame;
        });
        EXPECT_EQ(status, kSceneNotOpened) << c.script;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(frames, c.frames) << c.script;
    }
}

TEST_F(TwoScenes, UnreadableAndCyclicIncludesAreBadLinesOfTheIncludingFile) {
    // Include paths are taken from the folder of the file that names them, so this one leads back
    // to main.input through "more/..". The cycle must be noticed although that spelling differs
    // from the path the run started with.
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
        // Compares the start of the log, so the error has to be its first line; the file named is
        // the one holding the include.
        EXPECT_EQ(log.rfind(c.error, 0), 0u) << log;
    }
}

TEST_F(TwoScenes, KeyPresetsReachTheStoreBeforeTheFirstSceneIsBuilt) {
    // A preset splits at its first equals sign, so "Name=Ann=B" stores "Ann=B". Coins is given
    // twice and the later -8 wins.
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
    // The Opener reads the store in onCreate, so this line can appear with these values just when
    // the presets went in before the scene was built.
    EXPECT_EQ(log, "store Coins=-8 Name=Ann=B\n");
    EXPECT_EQ(rt::KeyStore::open(o.store)->readString("Name"), "Ann=B");

    // In turn: no equals sign, an empty key, trailing text after the number, a value beyond the
    // int range, an empty number, an empty key for a string, and an option without its argument.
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
        // The usage goes to the error stream together with the complaint, and the normal output
        // stays empty.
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
        // The device belongs to the runtime, so its list is copied out during the last observer
        // call.
        if (atEnd) opened = runtime.service<rt::Device>().openedLinks();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(log, "link: https://example.com/app\n"
                   "openLink: refused \"file:///etc/passwd\": only http, https and market links open\n");
    // The device's list holds the accepted link and not the refused one, although both handlers
    // ran on the same click.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/app"}));
}

TEST(Runner, HelpPrintsTheUsageAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        // Help takes effect as soon as it is met: the unknown option after it would otherwise end
        // the command with an error.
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
            // The closing call repeats the number of the last frame instead of counting one
            // further.
            EXPECT_EQ(frame, 90);
            return;
        }
        // Frames count from 1 and come without gaps, so frame n is stored at index n - 1.
        EXPECT_EQ(frame, static_cast<int>(seen.size()) + 1);
        seen.push_back(runtime.activeScene().findByPath("shampoo")->position());
        spot = runtime.activeScene().findByPath("girl/head/spots/spot0")->position();
    });
    ASSERT_EQ(status, 0) << out.str();
    EXPECT_EQ(ends, 1);
    // An ASSERT, because the lines below index up to 89. Entry 59 is frame 60, the last one before
    // the press.
    ASSERT_EQ(seen.size(), 90u);
    // Pressed in frame 61, then carried towards the spot.
    EXPECT_GT(rt::distance(seen[89], seen[59]), 1.f);
    EXPECT_LT(rt::distance(seen[89], spot), rt::distance(seen[59], spot));
}

TEST(Runner, OptionNumbersAreStrictAndInRange) {
    struct Case {
        std::vector<const char*> args;
        const char* error; // empty when the options are good
    } cases[] = {
        {{"--frames", "1.5"}, "--frames takes a whole number from 0 to 2147483647, not \"1.5\""},
        {{"--frames", "1e12"}, "--frames takes a whole number"},
        {{"--frames", "2147483648"}, "--frames takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number"},
        {{"--frames", "+3"}, "--frames takes a whole number"},
        {{"--seconds", "4e7"}, "--seconds 4e+07 at 60 fps is more than 2147483647 frames"},
        {{"--fps", "1000", "--seconds", "3e6"}, "is more than 2147483647 frames"},
        {{"--seconds", "inf"}, "--seconds takes a number of 0 or more"},
        {{"--seconds", "nan"}, "--seconds takes a number of 0 or more"},
        {{"--fps", "1e9"}, "--fps takes a number above 0 and at most 1000"},
        {{"--fps", "0"}, "--fps takes a number above 0"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615"},
        {{"--seed", "1e3"}, "--seed takes a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--frames", "2147483647", "--fps", "1000", "--seed", "18446744073709551615"}, ""},
        {{"--seconds", "4e7", "--frames", "10"}, ""}, // --frames decides
    };
    for (const Case& c : cases) {
        // The parser expects the program name first, as in main, so the options under test start
        // at index 1.
        std::vector<const char*> argv{"runner"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string error;
        auto o = parseArgs(static_cast<int>(argv.size()), argv.data(), error);
        if (*c.error == 0) {
            EXPECT_TRUE(o) << error;
        } else {
            EXPECT_FALSE(o) << c.args[0] << " " << c.args[1];
            // A substring search lets a case give just the telling part of a long message.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::string error;
    const char* big[] = {"runner", "--frames", "2147483647", "--seed", "18446744073709551615"};
    auto o = parseArgs(5, big, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 2147483647);
    // The largest seed must arrive exactly; a detour through a double would lose it, since a
    // double can't hold 2^64 - 1.
    EXPECT_EQ(o->seed, UINT64_MAX);
}

TEST_F(TwoScenes, SettingsThatCannotRunStopTheRunWithALineNamingTheKey) {
    struct Case {
        const char* settings;
        const char* line;
    } cases[] = {
        {R"({"fixedDeltaTime": )", "is not valid JSON"},
        {"[1]", "is not a JSON object"},
        {R"({"fixedDeltaTime": 0})", "settings: \"fixedDeltaTime\" is 0, not a number above 0 and at most 1"},
        {R"({"fixedDeltaTime": -0.02})", "\"fixedDeltaTime\" is -0.02, not a number above 0"},
        {R"({"fixedDeltaTime": 1.5})", "\"fixedDeltaTime\" is 1.5, not a number"},
        {R"({"fixedDeltaTime": 1e300})", "\"fixedDeltaTime\" is 1e+300, not a number"},
        {R"({"screenWidth": 0})", "\"screenWidth\" is 0, not a whole number above 0 and at most 8192"},
        {R"({"screenHeight": 9000})", "\"screenHeight\" is 9000, not a whole number"},
        {R"({"screenWidth": 3e9})", "\"screenWidth\" is 3e+09, not a whole number"},
        {R"({"screenWidth": 640.5})", "\"screenWidth\" is 640.5, not a whole number"},
    };
    o.settings = dir + "/settings.json";
    for (const Case& c : cases) {
        write("settings.json", c.settings);
        int status = 0;
        std::string log = play("", &status);
        EXPECT_EQ(status, kLoadError) << c.settings;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        // A bad settings file has to stop the run and not fall back to default values.
        EXPECT_EQ(log.find("keeping the defaults"), std::string::npos) << log;
        EXPECT_EQ(log.find("scene: "), std::string::npos) << log;
    }
    // The accepted edges: the largest time step, the largest width and the smallest height.
    write("settings.json", R"({"fixedDeltaTime": 1, "screenWidth": 8192, "screenHeight": 1})");
    int status = 0;
    play("", &status);
    EXPECT_EQ(status, kOk);
}

TEST_F(TwoScenes, AStoreFileThatCannotBeOpenedStopsTheRun) {
    // The folder is never created, so the store file can't be either.
    o.store = dir + "/no-such-folder/store.db";
    int status = 0;
    std::string log = play("0 click @Canvas/Go\n", &status);
    EXPECT_EQ(status, kStoreFailed);
    EXPECT_NE(log.find("runner: the key store \"" + o.store + "\" cannot be opened; stopping"),
              std::string::npos)
        << log;
    // The click at 0 s would log this line in the first frames, so its absence shows that the
    // scene was not played.
    EXPECT_EQ(log.find("echo a"), std::string::npos) << log;
}

namespace {
struct Faulty : rt::SceneScript {
    // Reports one fault per instance; the scene below places two instances, which gives the count
    // of 2.
    void onBegin() override { rt::fault("boom"); }
    static void describe(rt::Schema&) {}
};
} // namespace

TEST_F(TwoScenes, StrictRunsExitWithTheirOwnStatusAndTheFaultCountLast) {
    rt::Registry::instance().add<Faulty>("Faulty");
    write(
        "f.json",
        R"({"objects": [{"name": "x", "parts": [{"type": "Faulty"}]}, {"name": "y", "parts": [{"type": "Faulty"}]}]})");
    o.open = "f";
    int status = 0;
    std::string log = play("", &status);
    // Without strict, the same two faults leave the status at kOk.
    EXPECT_EQ(status, kOk) << log;
    o.strict = true;
    log = play("", &status);
    EXPECT_EQ(status, kFaulted) << log;
    // The leading newline in the pattern makes the count a line of its own, and ends_with makes it
    // the last one.
    EXPECT_TRUE(log.ends_with("\nrunner: 2 fault line(s) during the run\n")) << log;
    o.open = "a";
    log = play("", &status);
    EXPECT_EQ(status, kOk) << log;
    // Still strict, but scene "a" reports no fault, so the summary line must be left out rather
    // than say 0.
    EXPECT_EQ(log.find("runner: "), std::string::npos) << log;
}
