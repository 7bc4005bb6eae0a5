/*
 * Checks the parts of the Level3N controller that need no full kitchen: the choice of phase, the
 * entry of each level, the praise, the stars on the bar and the replay, and also the sound
 * manager's shared instance. Tests build a Core under the scene name they need, run a frame so
 * that the begin takes effect, and then read logs, object states and stored keys. Cores named
 * "kitchen" match no level, so no level's steps interfere with what is tested.
 */
#include <gtest/gtest.h>

#include "KitchenCore.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/physics/HitBox.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiSlider.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "support/SceneFixture.h"

using namespace game;
using namespace game::test;

TEST(Level3NCore, TheBeginChoosesThePhaseByTheSceneAndItsKey) {
    struct Case {
        const char* scene;
        const char* key;
        int value;
        const char* phase;
    };
    // On level3 only the value 1 gives the second phase and 2 falls back to the first, while on
    // level4 and level5 both 1 and 2 give the second. Level4 goes by the key Level2Cake. A null
    // phase means that neither line may be logged.
    const Case cases[] = {
        {"level3", "Level3Cake", 0, "first"},  {"level3", "Level3Cake", 1, "second"},
        {"level3", "Level3Cake", 2, "first"},  {"level4", "Level2Cake", 0, "first"},
        {"level4", "Level2Cake", 1, "second"}, {"level4", "Level2Cake", 2, "second"},
        {"level5", "Level5Cake", 0, "first"},  {"level5", "Level5Cake", 1, "second"},
        {"level5", "Level5Cake", 2, "second"}, {"kitchen", "Level3Cake", 0, nullptr},
    };
    for (const Case& x : cases) {
        Core k(x.scene, {{x.key, x.value}});
        // The clock is slowed on purpose, so that reading 1 afterwards shows the begin has reset
        // it.
        rt::gameClock().setTimeScale(0.5f);
        k.f.run(2);
        const std::string what = std::string(x.scene) + " " + x.key + "=" + std::to_string(x.value);
        EXPECT_EQ(rt::gameClock().timeScale(), 1) << what;
        // The null test comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(k.f.logHas("Level3N: first phase"), x.phase && std::string(x.phase) == "first") << what;
        EXPECT_EQ(k.f.logHas("Level3N: second phase"), x.phase && std::string(x.phase) == "second") << what;
    }
}

TEST(Level3NCore, EachScenesEntryStartsItsSteps) {
    // No key is stored here, and the level takes its first phase.
    Core three("level3");
    three.f.run(1);
    EXPECT_TRUE(three.c->Bowl->activeSelf());
    EXPECT_EQ(three.c->Bowl->position(), (rt::Vec3{-4, -1.54f, 0}));
    EXPECT_EQ(three.sounds->putAllAccessry->calls().back(), "play");

    Core five("level5");
    five.f.run(1);
    EXPECT_FALSE(five.c->Bowl->activeSelf());
    EXPECT_TRUE(five.c->MachineJug->parent()->activeSelf());

    // With its key at 1, level4 enters at the dough, and the roller is already armed after one
    // frame.
    Core secondFour("level4", {{"Level2Cake", 1}});
    secondFour.f.run(1);
    EXPECT_TRUE(secondFour.f.logHas("Level3N: showDogh done"));
    EXPECT_TRUE(secondFour.c->roller->requirePart<rt::HitBox>().enabled());
}

// Times from the first completion: its praise shows by 1.02 s, the second completion starts at
// 1.52 s and hides it, and the new praise shows by 2.54 s. At 3.04 s the first timeline has ended
// and closed the dialogue under the second. At 4.54 s the second has ended too, and the dialogue
// is still closed.
TEST(Level3NCore, PraiseTimelinesOverlapAndAreNeverCancelled) {
    Core k("kitchen");
    k.f.run(1);
    k.c->completion();
    EXPECT_TRUE(k.c->Dialogue->activeSelf());
    k.f.runSeconds(1.02);
    EXPECT_TRUE(k.praiseShown());
    k.f.runSeconds(0.5);
    k.c->completion();
    EXPECT_FALSE(k.praiseShown());
    k.f.runSeconds(1.02);
    EXPECT_TRUE(k.praiseShown());
    // The first timeline ends at 3 s and hides the second one's bubble.
    k.f.runSeconds(0.5);
    EXPECT_FALSE(k.c->Dialogue->activeSelf());
    EXPECT_FALSE(k.praiseShown());
    k.f.runSeconds(1.5);
    EXPECT_FALSE(k.c->Dialogue->activeSelf());
    // Both completions played their sound, though the second one's bubble was cut short.
    EXPECT_EQ(k.sounds->ApplySound->calls().size(), 2u);
}

TEST(Level3NCore, TheStarsSurviveABarResetAndGoOutWithTheBar) {
    Core k("kitchen");
    rt::UiSlider& bar = *k.c->statusSlider;
    rt::SceneObject& first = bar.object().child(3).child(0);
    rt::SceneObject& second = bar.object().child(4).child(0);
    // The first star is lit at 0.38 while the second is still dark, and 0.72 lights the second. A
    // frame runs after each change because the controller updates the stars per frame.
    bar.setValue(0.38f);
    k.f.run(1);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    bar.setValue(0.72f);
    k.f.run(1);
    EXPECT_TRUE(second.activeSelf());
    // Emptying the bar keeps both stars lit; they go out when the bar object itself is hidden.
    bar.setValue(0);
    k.f.run(1);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    bar.object().setActive(false);
    k.f.run(1);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
}

TEST(Level3NCore, ReplyClearsTheTenKeysAndOpensTheSceneAgain) {
    const char* keys[] = {"Level2",   "OvenDone",  "OvenDone4",  "Level5",     "Level6",
                          "Level6NN", "cakeBaked", "Level2Cake", "Level3Cake", "Level5Cake"};
    Core k("level4");
    // A value other than 0 is stored first, so that a 0 read later must come from Reply. The
    // fallback of -1 tells a key that was written as 0 from one that is absent.
    for (const char* key : keys) k.f.runtime.keyStore().writeInt(key, 3);
    // The coins are not part of the level's progress and must survive the replay.
    k.f.runtime.keyStore().writeInt("TotalCoins", 7);
    k.f.run(1);
    k.c->Reply();
    k.f.run(1);
    for (const char* key : keys) EXPECT_EQ(k.f.runtime.keyStore().readInt(key, -1), 0) << key;
    EXPECT_EQ(k.f.runtime.keyStore().readInt("TotalCoins", -1), 7);
    EXPECT_EQ(k.f.runtime.lastSceneRequest(), "level4");
    EXPECT_TRUE(k.f.logHas("Level3N: open level4"));
}

TEST(SoundManager23Holder, TheLastHolderIsTheInstanceAndSpeaksAClipOfItsList) {
    Core k("kitchen");
    k.f.run(1);
    auto& second = k.f.object("sounds2").with<SoundManager23>().part();
    k.f.run(1);
    EXPECT_EQ(SoundManager23::instance.get(), &second);
    // The first holder is no longer the instance but still speaks through its own source, choosing
    // from the two clips Core gave it.
    k.sounds->RandomSpeakingSound();
    const std::string clip = k.sounds->SpeakingSound->clip()->name;
    EXPECT_TRUE(clip == "a" || clip == "b");
    EXPECT_TRUE(k.sounds->SpeakingSound->isPlaying());
}
