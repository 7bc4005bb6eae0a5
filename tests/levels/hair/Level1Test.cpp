/*
 * Checks the level's frame around the tools: the coin store, the first arming, the level-up panel,
 * the sound button, and how tools behave when the controller or the sound holder is gone. Most
 * timing tests look just before and just after the expected moment, so a change of a delay in the
 * level shows up here. Scene changes are read from the log, and stored values from the runtime's
 * key store. Cases in a table each get a new Salon, so no coins or open panel carry over.
 */
#include <gtest/gtest.h>

#include <climits>

#include "SalonFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "shell/sound/SoundsManagerr.h"

using namespace game;
using namespace game::test;

TEST(Level1, BeginShowsTheStoredCoinsAndEachGainAddsOneToTheStore) {
    struct Case {
        std::optional<int> stored;
        // With no stored value the text is "0" and the first gain stores 1. At INT_MAX the gain
        // leaves the total as it is instead of overflowing.
        const char* shown;
        int afterGain;
    } cases[] = {{std::nullopt, "0", 1}, {41, "41", 42}, {INT_MAX, "2147483647", INT_MAX}};
    for (const Case& k : cases) {
        Salon s;
        // Written before the first frame is run, and left out entirely for the empty case, so that
        // the level meets a store without the key.
        if (k.stored) s.f.runtime.keyStore().writeInt("TotalCoins", *k.stored);
        s.f.run(1);
        EXPECT_EQ(s.c->TotalCoins->text(), k.shown);
        EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
        EXPECT_EQ(s.c->statusSlider->value(), 0);

        // The count is taken before the gain, so the check below asks for one more play, whatever
        // was played at the start.
        int clips = s.c->coin->requirePart<rt::ClipPlayer>().playCount();
        s.c->CoinMove();
        EXPECT_EQ(s.storedCoins(), k.afterGain);
        EXPECT_EQ(s.c->tempCoins, k.afterGain);
        EXPECT_EQ(s.c->TotalCoins->text(), rt::toText(k.afterGain));
        EXPECT_EQ(s.c->coin->requirePart<rt::ClipPlayer>().playCount(), clips + 1);
        EXPECT_EQ(s.c->coinsSound->calls().back(), "play coinsSound");
    }
}

TEST(Level1, TheFirstToolIsArmedHalfASecondAfterTheAdLoadWait) {
    Salon s;
    rt::SceneObject& shampoo = s.at("shampoo");
    // The two checks bracket the arming between 0.68 s and 0.73 s after the start.
    s.f.runSeconds(0.68);
    EXPECT_FALSE(shampoo.requirePart<rt::HitBox>().enabled());
    s.f.runSeconds(0.05);
    EXPECT_TRUE(shampoo.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(s.dragOf(shampoo).isStop);
    EXPECT_EQ(shampoo.localPosition(), (rt::Vec3{-2.22f, -4.2f, 0}));
}

TEST(Level1, TheLevelUpPanelOpensOneAndAHalfSecondsAfterEachLevelUpCal) {
    Salon s;
    s.f.run(1);
    // Times from here: the first call at 0 s and the second at 0.5 s, so they are due at 1.5 s and
    // 2.0 s. The checks fall at 1.45 s, 1.55 s and 2.05 s. The second call runs beside the first
    // and neither restarts nor replaces it, hence two congratulation sounds.
    s.c->startRoutineByName("levelUpCal");
    s.f.runSeconds(0.5);
    s.c->startRoutineByName("levelUpCal");
    s.f.runSeconds(0.95);
    EXPECT_FALSE(s.c->levelUp->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->levelUp->activeSelf());
    EXPECT_EQ(s.c->congratzSound->calls().size(), 1u);
    s.f.runSeconds(0.5);
    EXPECT_EQ(s.c->congratzSound->calls().size(), 2u);
    EXPECT_EQ(s.c->levelUpSound->calls().size(), 2u);
    // The second call finds the effect still playing, and that does not count as another play.
    EXPECT_EQ(s.c->explosion1->playCount(), 1) << "still flowing from the first";
}

TEST(Level1, ThePanelButtonsOpenTheirScenesAndHideThePanel) {
    struct Case {
        const char* button;
        const char* scene;
    } cases[] = {{"Canvas/levelUp/replay", "level1"},
                 {"Canvas/levelUp/next", "level2"},
                 {"Canvas/levelUp/home", "Selection1"}};
    for (const Case& k : cases) {
        Salon s;
        s.f.run(1);
        s.c->levelUpCall();
        s.f.run(1); // the panel laid out
        s.f.clickUi(s.at(k.button));
        // The salon is the only scene the fixture knows, so the request is logged and it goes on.
        EXPECT_EQ(s.f.logCount(std::string("scene not found: ") + k.scene), 1);
        EXPECT_FALSE(s.c->levelUp->activeSelf());
    }
}

TEST(Level1, TheSoundButtonSwapsItsIconAndStoresTheChoiceAndMutesNothing) {
    Salon s;
    s.f.run(1);
    rt::SceneObject& button = s.at("Canvas/soundBtn");
    s.f.clickUi(button);
    EXPECT_EQ(button.requirePart<rt::UiImage>().sprite(), s.c->SoundOff);
    // The default of -1 tells a missing key from a stored 0. The store holds 1 while the off icon
    // is shown and 0 while the on icon is shown.
    EXPECT_EQ(s.f.runtime.keyStore().readInt("bgsound", -1), 1);
    s.f.clickUi(button);
    EXPECT_EQ(button.requirePart<rt::UiImage>().sprite(), s.c->SoundOn);
    EXPECT_EQ(s.f.runtime.keyStore().readInt("bgsound", -1), 0);
    // Goes through all sound sources of the scene: the button changes its icon and the stored
    // value, but mutes no source and makes none play.
    for (rt::SoundSource* sound : s.f.runtime.findAllOfType<rt::SoundSource>()) {
        EXPECT_FALSE(sound->mute());
        EXPECT_TRUE(sound->calls().empty()) << sound->object().name;
    }
}

// After its controller is gone, a tool's press and its contacts log one line each and go on.
TEST(Level1, ToolsWithoutTheirControllerSayOnceAndGoWithout) {
    Salon s;
    rt::SceneObject& shampoo = s.at("shampoo");
    s.untilArmed(shampoo);
    s.f.runtime.destroy(s.at("controller"));
    s.f.run(1);
    ASSERT_FALSE(level1::instance);
    s.f.press(shampoo);
    EXPECT_EQ(s.f.logCount("shampoo level1DragTool: no level1 in this scene"), 1);
    // The collider child is switched on by hand so that the spot can be touched with no controller
    // there.
    shampoo.child(0).requirePart<rt::HitBox>().setEnabled(true);
    s.f.drag(s.at("girl/head/spots/spot0"), 1);
    s.f.run(1);
    EXPECT_EQ(s.f.logCount("shampooCollider level1Collider: no level1 in this scene"), 1);
    s.f.release();
    // The shorter text matches the two lines above as well, so just one further line may have been
    // logged.
    EXPECT_EQ(s.f.logCount("no level1 in this scene"), 3);
}

TEST(Level1, AStepCompletesWithoutTheSoundHolderAndSaysSoOnce) {
    Salon s;
    rt::SceneObject& shampoo = s.at("shampoo");
    s.untilArmed(shampoo);
    s.f.runtime.destroy(s.at("sounds"));
    s.f.run(1);
    ASSERT_FALSE(SoundsManagerr::instance);
    s.f.fillRefs(*s.c); // the sources went with the holder's object
    s.pressAndVisit(shampoo, {&s.at("girl/head/spots/spot0"), &s.at("girl/head/spots/spot1"),
                              &s.at("girl/head/spots/spot2")});
    EXPECT_TRUE(s.dragOf(shampoo).isStop);
    // Three spots are touched and the step completes, yet the missing holder is reported a single
    // time.
    EXPECT_EQ(s.f.logCount("no SoundsManagerr in this scene"), 1);
    // The coin is still paid: a store without the key counts as zero and goes to 1.
    EXPECT_EQ(s.storedCoins(), 1);
}
