/*
 * Plays the menu and title screens with their input scripts and checks both the log and what was
 * on screen at chosen frames. Each test starts a run through play(), which gives the scene its own
 * store, and passes an observer that the runner calls after every frame. The observers write into
 * variables of the test, which are compared once the run is over. Most of those variables start
 * with the opposite of the expected value, so a sample that was never taken shows up as a failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"

using namespace runner;
using namespace runner::test;

namespace {

// The store's name is built from the opening scene, so tests that open different scenes do not
// share saved values.
Played play(const std::string& open, const std::string& script, double seconds,
            const RunObserver& look = {}) {
    return playSample(open, script, seconds, "shell-" + open + ".db", look);
}

// The active flag of an object of the active scene at the given frames (60 a second).
struct Watch {
    std::string scene, path;
    // The keys choose the frames to sample and the values are overwritten by the samples. A frame
    // that is never reached keeps its starting value.
    std::map<int, bool> at;
    // The returned function points back at this Watch, so the Watch must stay where it is and
    // outlive the run.
    RunObserver observer() {
        return [this](rt::Runtime& runtime, int frame, bool) {
            // The count check comes first because at[frame] would add an entry for each new frame
            // and spoil the later comparison of whole maps. A frame that falls in another scene is
            // skipped as well.
            if (!at.count(frame) || runtime.activeSceneName() != scene) return;
            rt::SceneObject* o = runtime.activeScene().findByPath(path);
            // An object that is not found counts as not active.
            at[frame] = o && o->activeSelf();
        };
    }
};

} // namespace

TEST(ShellScreens, TheHomeScreenFliesInShowsAPanelIgnoresALockedLevelAndOpensTheFirst) {
    // At 60 frames a second these are about 1.7, 2.9, 3.8 and 4.2 seconds into the run. Each value
    // is the reverse of what is expected below.
    Watch privacy{"HomeTitle", "Canvas/privacy", {{100, true}, {174, false}, {228, true}, {250, true}}};
    Watch level{"HomeTitle", "Canvas/lock0", {{100, true}, {250, true}}};
    // A run takes one observer, so this one feeds both watches. Building the inner functions anew
    // on each frame loses nothing, as the samples live in the Watch objects.
    auto both = [&](rt::Runtime& rt, int frame, bool end) {
        privacy.observer()(rt, frame, end);
        level.observer()(rt, frame, end);
    };
    Played r = play("HomeTitle", "HomeTitle.input", 6, both);
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("input:"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("scene: L1"), std::string::npos) << r.log;
    // The default of -1 tells a value that was never saved from a saved one, which matters for
    // "Grade", where 0 is the expected value.
    EXPECT_EQ(r.store->readInt("Term", -1), 1);
    EXPECT_EQ(r.store->readInt("Grade", -1), 0);
    // The panel is up 0.4 s after its show, down after its hide; level 0's lock went at the
    // fly-in's end, and the screen was still there after the locked level's press.
    EXPECT_EQ(privacy.at, (std::map<int, bool>{{100, false}, {174, true}, {228, false}, {250, false}}));
    EXPECT_EQ(level.at, (std::map<int, bool>{{100, true}, {250, false}}));
}

// The three "False" lines must come before the scene line, though other lines may stand between
// them.
TEST(ShellScreens, TheLevelMenuOpensTheFirstLevel) {
    Played r = play("LevelMenu", "LevelMenu.input", 3);
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    EXPECT_TRUE(inOrder(r.log, {"False", "False", "False", "scene: level1"})) << r.log;
}

TEST(ShellScreens, TheListMenuMutesAndGoesToSelectionThroughTheLoaderAndItsAdPanel) {
    // Both samples start reversed: the music source is expected off at frame 66 (1.1 s) and on at
    // frame 96 (1.6 s).
    std::map<int, bool> enabled{{66, true}, {96, false}};
    auto look = [&](rt::Runtime& runtime, int frame, bool) {
        // The scene check also protects the lookup below, which uses its result without a null
        // check and so needs the scene that holds the object.
        if (!enabled.count(frame) || runtime.activeSceneName() != "OldMenu") return;
        enabled[frame] =
            runtime.activeScene().findByPath("sounds/music")->requirePart<rt::SoundSource>().enabled();
    };
    Played r = play("OldMenu", "OldMenu.input", 6, look);
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("input: cannot click"), std::string::npos) << r.log;
    // The run is expected to end at a scene that is not among the samples. That gives a log line,
    // not a fault, so the status is still 0 under strict.
    EXPECT_TRUE(
        inOrder(r.log, {"showing load Panel 1", "Init called", "showing load Panel",
                        "Interstetial is calleedddddddddvvvvvvvvvvvvvvv", "scene not found: Selection"}))
        << r.log;
    EXPECT_EQ(enabled, (std::map<int, bool>{{66, false}, {96, true}}));
}

TEST(ShellScreens, TheFishTitleRipplesShowsTheExitPanelRatesAndPlays) {
    // The samples fall at about 1.8, 2.5 and 5.3 seconds: hidden, shown, and hidden again.
    Watch exit{"FishMenu", "Canvas/exitPanel", {{110, true}, {150, false}, {320, true}}};
    Played r = play("FishMenu", "FishMenu.input", 6, exit.observer());
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    // The link shows up as a log line because the sample options keep links from being opened.
    EXPECT_TRUE(inOrder(r.log, {"link: https://store.example.com/apps/details?id=com.example.girlsgame",
                                "scene not found: Selection"}))
        << r.log;
    EXPECT_EQ(exit.at, (std::map<int, bool>{{110, false}, {150, true}, {320, false}}));
}

TEST(ShellScreens, TheExitPanelComesAlongFromTheSplashAndAnswersTheBackKeyInTheTitle) {
    rt::Vec3 aside{};
    bool shown = false;
    auto look = [&](rt::Runtime& runtime, int, bool atEnd) {
        // Only a call with the end flag set is used, so the two variables hold the state at the
        // end of the run.
        if (!atEnd) return;
        // The panel is looked up in the persistent scene, where it must still be after the change
        // from the splash to the title. If it is missing, shown stays false and aside stays zero,
        // and both checks at the end fail.
        rt::SceneObject* panel = runtime.persistentScene().findByPath("ExitPanel/panel");
        shown = panel && panel->activeSelf();
        if (panel) aside = panel->localPosition();
    };
    Played r = play("Load", "exit-panel.input", 7, look);
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("input:"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    EXPECT_TRUE(shown);
    EXPECT_EQ(aside, (rt::Vec3{1700, 0, 0}));
}
