/*
 * Loads the sample home screen and checks its start-up sequence against the clock. Ten objects
 * come on one by one, fly from their markers to their places and then float. When the last wait is
 * over, the locks and finished marks are set from the "level" and "levelFin" strings, "Term" is
 * stored, and the terms panel flies in if that key was not yet set. Tests therefore change keys,
 * arrays or isMenu before the first frame, and run about 3 s before looking at the locks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../sound/SoundHubScene.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/EaseCurve.h"
#include "platform/ui/UiGroup.h"
#include "shell/screens/HomeManager.h"
#include "support/SampleScene.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

constexpr int kFlyers = 10;
// In seconds: 36 frames at 60 a second.
constexpr float kFlight = 0.6f;

// The sample home screen, its level strings written before its first frame. Its fly-in objects
// start one every 0.2 s and fly 0.6 s each; the locks are set once the last one's wait has run.
struct Home {
    SceneFixture f;
    HomeManager* home = nullptr;
    // A null string leaves its key absent, which is how a first start is made.
    explicit Home(const char* level = nullptr, const char* levelFin = nullptr) {
        // An ASSERT can't stand in a constructor because it returns from its function, so this is
        // an EXPECT and the body goes on after a failure.
        EXPECT_TRUE(game::test::loadSampleScene(f, "HomeTitle", "HomeTitle.json"));
        // An empty scene, so that a click on a level button finds an L1 to open.
        f.runtime.loader().addSceneText("L1", R"({"objects": []})");
        if (level) f.runtime.keyStore().writeString("level", level);
        if (levelFin) f.runtime.keyStore().writeString("levelFin", levelFin);
        home = f.runtime.findFirstOfType<HomeManager>();
    }
    SceneObject& at(const std::string& path) { return *f.runtime.activeScene().findByPath(path); }
    // Frames until the store holds "Term" 1: the frame the fly-in ended.
    void untilFlyInEnds() {
        // The fly-in takes about 2 s (ten waits of 0.2 s), so the limit of 300 frames, 5 s, only
        // ends the loop when "Term" is never stored.
        for (int i = 0; i < 300 && f.runtime.keyStore().readInt("Term", 0) == 0; ++i) f.run(1);
        ASSERT_EQ(f.runtime.keyStore().readInt("Term", 0), 1);
    }
    int ambientPlays() {
        int n = 0;
        for (const auto& e : home->particles) n += e->playCount();
        return n;
    }
};

// Leaves z out: the flight and the floating are checked in x and y only.
void expectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

} // namespace

TEST(HomeScreen, ObjectsFlyInOneByOneWithTheirEaseThenLandAndFloat) {
    for (bool isMenu : {false, true}) {
        SCOPED_TRACE(isMenu ? "isMenu" : "not isMenu");
        Home h;
        h.home->isMenu = isMenu;
        // Read before the first frame, while the objects still stand on the places they will fly
        // to.
        std::vector<Vec3> homes, froms;
        for (int i = 0; i < kFlyers; ++i) {
            homes.push_back(h.home->moveObjs[i]->position());
            froms.push_back(h.home->startPoses[i]->position());
        }
        // Each object: the frame it comes on, and where it is halfway through its flight.
        std::vector<int> on(kFlyers, -1);
        std::vector<Vec3> halfway(kFlyers);
        const int half = 18; // frames: 0.3 s of 0.6
        // 180 frames cover the whole sequence: object 9 comes on in frame 109 and lands 36 frames
        // later, in frame 145.
        for (int frame = 1; frame <= 180; ++frame) {
            h.f.run(1);
            for (int i = 0; i < kFlyers; ++i) {
                // Notes only the first frame in which the object is seen active; the halfway
                // position is taken 18 frames after that.
                if (on[i] < 0 && h.home->moveObjs[i]->activeSelf()) on[i] = frame;
                if (on[i] > 0 && frame == on[i] + half) halfway[i] = h.home->moveObjs[i]->position();
            }
        }
        for (int i = 0; i < kFlyers; ++i) {
            SCOPED_TRACE(i);
            // 0.2 s is 12 frames, so object 0 comes on in frame 1, object 1 in frame 13 and object
            // 9 in frame 109.
            EXPECT_EQ(on[i], 1 + 12 * i); // one every 0.2 s
            // With isMenu all ten share one curve. Without it object 2 has its own, objects 3 to 8
            // another, and 0, 1 and 9 keep the common one.
            EaseCurve want = EaseCurve::outCirc;
            if (!isMenu && i == 2) want = EaseCurve::outElastic;
            if (!isMenu && i > 2 && i < 9) want = EaseCurve::outBack;
            // 18 / (0.6 * 60) = 0.5, the share of the flight that has passed.
            float p = static_cast<float>(half) / (kFlight * 60);
            expectNear(halfway[i], froms[i] + (homes[i] - froms[i]) * ease(want, p), "halfway");
            // Landed: all float in phase by half a unit, except object 2 without isMenu.
            float t = h.f.runtime.clock().time();
            // The offset is taken from the scene clock, not from each object's landing, which is
            // what keeps objects that landed at different times in phase.
            bool floats = isMenu || i != 2;
            Vec3 now = h.home->moveObjs[i]->position();
            expectNear(now, homes[i] + Vec3{0, floats ? 0.5f * std::sin(2 * t) : 0, 0}, "landed");
        }
    }
}

TEST(HomeScreen, TheTermsPanelFliesInOncePerStoreAndAnAmbientEffectPlaysEveryFifthOfASecond) {
    Home h;
    SceneObject& terms = *h.home->termsPanel;
    // The panel's place in the scene, saved before the fly-in puts it on its start marker.
    const Vec3 rest = terms.position();
    h.f.run(1);
    EXPECT_FALSE(terms.activeSelf());
    h.untilFlyInEnds();
    EXPECT_TRUE(terms.activeSelf());
    // In the frame that stores "Term" the panel is already on but hasn't left its marker, and no
    // ambient effect has played.
    EXPECT_EQ(terms.position(), h.home->termsPanelStartPos->position());
    EXPECT_EQ(h.ambientPlays(), 0);
    // 0.45 s is enough for the panel to arrive and holds two steps of 0.2 s. The 0.6 s after it
    // make 1.05 s in all, so five steps.
    h.f.runSeconds(0.45);
    EXPECT_EQ(terms.position(), rest);
    EXPECT_EQ(h.ambientPlays(), 2);
    h.f.runSeconds(0.6);
    EXPECT_EQ(h.ambientPlays(), 5);

    Home again; // the same installation: "Term" is already 1
    again.f.runtime.keyStore().writeInt("Term", 1);
    again.f.runSeconds(3);
    EXPECT_FALSE(again.home->termsPanel->activeSelf());
    EXPECT_GT(again.ambientPlays(), 0);
}

TEST(HomeScreen, LocksFinishedLevelsAndUnlockEffectsFollowTheLevelStrings) {
    struct Row {
        const char* name;
        const char* level; // null: absent
        const char* levelFin;
        std::vector<bool> open, finished;
    };
    // Each character stands for the level at its index. In "1x01" the x opens level 1; in "111001"
    // only the first four count, so the last 1 opens nothing; in "01" the missing characters leave
    // levels 2 and 3 locked, and level 0 stays locked as well.
    const std::vector<Row> rows = {
        {"first start", nullptr, nullptr, {1, 0, 0, 0}, {0, 0, 0, 0}},
        {"two open, one finished", "1100", "1000", {1, 1, 0, 0}, {1, 0, 0, 0}},
        {"any character but 0 is set", "1x01", "0020", {1, 1, 0, 1}, {0, 0, 1, 0}},
        {"longer than the locks", "111001", "000011", {1, 1, 1, 0}, {0, 0, 0, 0}},
        {"shorter than the locks", "01", "1", {0, 1, 0, 0}, {1, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Home h(r.level, r.levelFin);
        h.f.runSeconds(3);
        int opened = 0;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(h.home->locks[i]->activeSelf(), !r.open[i]);
            EXPECT_EQ(h.home->btns[i]->requirePart<UiGroup>().interactable(), r.open[i]);
            // The unlock effect belongs to open levels, one play each, and so does the "reveal"
            // sound counted after the loop.
            EXPECT_EQ(h.home->rewParticles[i]->playCount(), r.open[i] ? 1 : 0);
            EXPECT_EQ(h.at("Canvas/level" + std::to_string(i) + "/done").activeSelf(), r.finished[i]);
            opened += r.open[i];
        }
        EXPECT_EQ(game::test::source("reveal").calls().size(), static_cast<size_t>(opened));
        // An absent key gives the defaults "1000" and "0000": the first level open and none
        // finished.
        EXPECT_EQ(h.home->levelStr, r.level ? r.level : "1000");
        EXPECT_EQ(h.home->levelFinishStr, r.levelFin ? r.levelFin : "0000");
    }
}

TEST(HomeScreen, IndexesOutsideItsArraysAreSkippedWithOneLineEach) {
    // Five characters, so that the fifth lock added below is an open and finished level too.
    Home h("11111", "11111");
    HomeManager& m = *h.home;
    // The arrays are cut before the first frame, so the whole start-up runs with the gaps in
    // place.
    m.startPoses.pop_back();       // object 9 has no marker
    m.btns.pop_back();             // level 3 has no button
    m.rewParticles.resize(2);      // levels 2 and 3 have no effect
    m.locks.push_back(m.locks[0]); // a fifth level: no button and no show group
    h.f.runSeconds(3);
    EXPECT_FALSE(m.moveObjs[9]->activeSelf());
    EXPECT_EQ(h.f.runtime.keyStore().readInt("Term", 0), 1); // the fly-in went on to its end
    EXPECT_EQ(h.f.logCount("Home HomeManager: fly-in object 9 has no entry in startPoses"), 1);
    EXPECT_EQ(h.f.logCount("Home HomeManager: level 2 has no entry in rewParticles"), 1);
    EXPECT_EQ(h.f.logCount("Home HomeManager: level 3 has no entry in btns"), 1);
    EXPECT_EQ(h.f.logCount("Home HomeManager: level 4 has no entry in btns"), 1);
    EXPECT_EQ(h.f.logCount("Home HomeManager: level 4 has no show group"), 1);
    // Level 3 has lost its button and its effect but still gets its finished mark: a missing entry
    // skips only the step that needs it.
    EXPECT_TRUE(h.at("Canvas/level3/done").activeSelf());
    EXPECT_FALSE(h.f.logHas("fault:"));
    m.EnableFloating(12);
    EXPECT_EQ(h.f.logCount("Home HomeManager: no fly-in object 12 to float"), 1);
}

TEST(HomeScreen, ALevelStoresItsGradeAndOpensL1TheResetErasesEveryKeyAndNothingElse) {
    Settings::current().set("privacyPage", "https://example.com/privacy");
    Home h("1100");
    h.f.runSeconds(3);
    // Level 1 is open in "1100", so its button answers. The index of the button goes into "Grade",
    // and the scene requested is L1.
    h.f.clickUi(h.at("Canvas/level1"));
    EXPECT_EQ(h.f.runtime.keyStore().readInt("Grade", -1), 1);
    EXPECT_EQ(h.f.runtime.lastSceneRequest(), "L1");

    // A second screen, since the first has already asked for L1 and the reset must be seen to
    // request no scene.
    Home r("1100");
    r.f.runSeconds(3);
    r.home->ResetAndLoadMenu();
    EXPECT_FALSE(r.f.runtime.keyStore().hasKey("level"));
    EXPECT_FALSE(r.f.runtime.keyStore().hasKey("Term"));
    // Gives a scene request two frames to show up; the empty name below means that none was made.
    r.f.run(2);
    EXPECT_EQ(r.f.runtime.lastSceneRequest(), "");
    EXPECT_FALSE(r.home->locks[1]->activeSelf()); // the screen keeps what it shows
    // Opens the address from the "privacyPage" setting made at the top of the test.
    r.home->LearnMore();
    EXPECT_EQ(r.f.runtime.service<Device>().openedLinks(),
              std::vector<std::string>{"https://example.com/privacy"});
}
