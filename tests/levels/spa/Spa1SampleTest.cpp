/*
 * Checks the Level1Part1 scene as a whole: the state after the face and hand chains, and what its
 * buttons do. The chains must run in that order, since the hand tools follow the face tools. Scene
 * changes are read from the log, while replay really reloads the scene and so needs fresh lookups.
 */
#include <gtest/gtest.h>

#include "Spa1Fixture.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

// The moves of scenes/Level1Part1.input leave the scene as the chains end it.
TEST(Spa1Sample, TheFaceAndHandChainsLeaveEveryToolDoneAndTheHandsShown) {
    Spa1 s;
    s.playFaceChain();
    s.playHandChain();
    s.f.runSeconds(1.5);
    for (const char* tool :
         {"Girl/soap2", "Girl/shower2", "Girl/towel2", "Girl/cRemover", "Girl/hRemover", "Girl/lotion",
          "Girl/lotion2", "Girl/perfume2", "part2/Soap", "part2/shower", "part2/towel", "part2/maskTool"})
        EXPECT_TRUE(s.at(tool).compareTag("done")) << tool;
    EXPECT_FALSE(s.c->isShowerTurn2);
    EXPECT_FALSE(s.barShown());
    EXPECT_FALSE(s.at("Girl").activeSelf());
    EXPECT_TRUE(s.at("bgSpa").activeSelf());
    EXPECT_TRUE(s.at("handsSpa").activeSelf());
}

TEST(Spa1Sample, TheSceneButtonsOpenTheirScenes) {
    Spa1 s;
    struct Case {
        void (Level1Manager::*button)();
        const char* scene;
    };
    // None of these scenes is loaded in the fixture, so the line for the refused request shows
    // which name each button asked for.
    for (const Case& c :
         {Case{&Level1Manager::Home, "SelectioN"}, Case{&Level1Manager::GoTolevel5, "Level 2"},
          Case{&Level1Manager::GoToSelection, "Selection1"}}) {
        (s.c->*c.button)();
        EXPECT_TRUE(s.f.logHas(std::string("scene not found: ") + c.scene)) << c.scene;
    }
    s.c->LoadNextScene("Level1Part2");
    EXPECT_TRUE(s.f.logHas("scene not found: Level1Part2"));
}

// Clicks the button in the scene, so its link to the handler is tested too, unlike the direct
// calls above.
TEST(Spa1Sample, HomeIsPressedThroughItsButton) {
    Spa1 s;
    s.f.clickUi(s.at("Canvas/home"));
    EXPECT_TRUE(s.f.logHas("scene not found: SelectioN"));
}

TEST(Spa1Sample, ReplayStartsTheChainAgainFromTheSoap) {
    Spa1 s;
    rt::SceneObject& soap = s.at("Girl/soap2");
    s.untilArmed(soap);
    s.pressAndVisit(soap, {"Girl/foam/spot0", "Girl/foam/spot1", "Girl/foam/spot2", "Girl/foam/spot3"});
    s.f.release();
    ASSERT_TRUE(soap.compareTag("done"));
    s.f.clickUi(s.at("Canvas/replay"));
    s.f.run(1);
    Level1Manager* again = s.f.runtime.findFirstOfType<Level1Manager>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, s.c);
    // Until this line c points at the manager of the replaced scene; the soap is looked up again
    // for the same reason.
    s.c = again;
    rt::SceneObject& freshSoap = s.at("Girl/soap2");
    EXPECT_TRUE(freshSoap.compareTag("Untagged"));
    s.untilArmed(freshSoap);
    // The log carries on across the reload, so each of the two loads adds one line.
    EXPECT_EQ(s.f.logCount("Level1Manager: soap2 ready"), 2);
}

TEST(Spa1Sample, TheSoundButtonSwapsItsIconAndStoresTheChoiceTwice) {
    Spa1 s;
    rt::SceneObject& btn = s.at("Canvas/soundBtn");
    s.f.clickUi(btn);
    // The default of -1 keeps a missing key apart from the stored 0, which goes with the sound-on
    // icon.
    EXPECT_EQ(s.f.runtime.keyStore().readInt("bgsound", -1), 1);
    EXPECT_EQ(btn.requirePart<rt::UiImage>().sprite(), s.c->SoundOff);
    s.f.clickUi(btn);
    EXPECT_EQ(s.f.runtime.keyStore().readInt("bgsound", -1), 0);
    EXPECT_EQ(btn.requirePart<rt::UiImage>().sprite(), s.c->SoundOn);
}
