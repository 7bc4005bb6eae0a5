/*
 * Pours from the jug into the moulds of "level3" and "level5" and checks how many full moulds it
 * takes to ask for the oven scene. The Moulds helper sets up the pouring state and leaves the jug
 * pressed, so filling means moving the finger to a mould and waiting. The last test reaches that
 * state by playing the ingredient and mixer steps first.
 */
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "platform/physics/HitBox.h"
#include "platform/scene/SceneLoader.h"

using namespace game;
using namespace game::test;

namespace {

struct Moulds {
    Kitchen& k;
    // Ends with the finger down on the jug, which fill() relies on; letting go is up to the test.
    explicit Moulds(Kitchen& kitchen) : k(kitchen) {
        k.c->redBowl->setLocalPosition(k.f.runtime.activeSceneName() == "level5" ? rt::Vec3{2.56f, -1.44f, 0}
                                                                                 : rt::Vec3{0.8f, 0.3f, 0});
        rt::SceneObject& group = k.at("jugGroup");
        group.setActive(true);
        group.setLocalPosition({-3.6f, 0.14f, 0});
        k.armNow(*k.c->MachineJug);
        k.f.press(*k.c->MachineJug);
    }
    rt::SceneObject& mould(int i) { return k.c->redBowl->child(i); }
    // Returns the frames waited after the finger reached the mould.
    int fill(int i) {
        k.f.drag(mould(i), 1);
        return k.runUntil([&] { return !mould(i).requirePart<rt::HitBox>().enabled(); });
    }
};

} // namespace

TEST(MouldTest, TheThirdFullMouldOfLevel3AsksForItsOvenAndAFullMouldAddsNothing) {
    Kitchen k("level3");
    // With this empty scene known, the request really loads it and the kitchen goes away. The
    // "level5" tests add no such scene, so they can still read the controller afterwards.
    k.f.runtime.loader().addSceneText("CakeMaking55", R"({"objects": []})");
    Moulds m(k);
    EXPECT_EQ(m.fill(0), 238);
    const float bar = k.c->statusSlider->value();
    // 238 frames at 0.004 each.
    EXPECT_NEAR(bar, 0.952f, 1e-3);
    EXPECT_EQ(k.c->counter, 1);
    // Back over the full mould: nothing more.
    k.f.drag(m.mould(0), 1);
    k.f.run(20);
    EXPECT_EQ(k.c->statusSlider->value(), bar);
    EXPECT_EQ(k.c->counter, 1);
    EXPECT_GT(m.fill(1), 0);
    // Another 0.952 would pass the end of the slider, so the bar stops at 1. The third mould still
    // takes its full 238 frames.
    EXPECT_EQ(k.c->statusSlider->value(), 1);
    // The third mould ends the kitchen scene: only the runtime is read from here on.
    k.f.drag(m.mould(2), 1);
    EXPECT_EQ(k.runUntil([&] { return k.f.runtime.lastSceneRequest() == "CakeMaking55"; }), 238);
    EXPECT_TRUE(k.f.logHas("Level3N: RedBowlCollider done"));
}

TEST(MouldTest, Level5NeedsFourMouldsForItsOven) {
    Kitchen k("level5");
    Moulds m(k);
    for (int i = 0; i < 3; ++i) EXPECT_GT(m.fill(i), 0);
    EXPECT_FALSE(k.f.logHas("Level3N: open"));
    EXPECT_GT(m.fill(3), 0);
    EXPECT_TRUE(k.f.logHas("Level3N: open CakeMaking56"));
    // The fourth mould also sets the count back to 0.
    EXPECT_EQ(k.c->counter, 0);
}

// The whole first phase of "level5" as a player makes it, ending with every ingredient put away.
TEST(MouldTest, TheLevel5FirstPhaseEndsWithEverythingLockedAndTheBarHidden) {
    Kitchen k("level5");
    rt::SceneObject& bowl = *k.c->bowl;
    for (const char* name : {"powder", "jug", "powder2", "milk", "egg", "sugar"}) {
        rt::SceneObject& item = k.at(name);
        // An ingredient can't be dragged until it is armed, so each one is waited for; a negative
        // result means the wait ran out.
        ASSERT_GE(k.runUntil([&] { return k.armed(item); }), 0) << name;
        EXPECT_GE(k.holdOverUntilLocked(item, bowl), 0) << name;
        k.f.release();
    }
    rt::SceneObject& button = *k.c->MachineButton;
    ASSERT_GE(k.runUntil([&] { return button.activeInTree(); }), 0);
    k.holdUntil(button, [&] { return !k.c->isMixing; });
    k.f.release();
    // The helper places the moulds itself, so the routine that follows the mixer has to be over
    // first.
    ASSERT_GE(k.runUntil([&] { return k.f.logHas("Level3N: machineWait done"); }), 0);
    Moulds m(k);
    for (int i = 0; i < 4; ++i) EXPECT_GT(m.fill(i), 0);
    k.f.release();
    k.f.run(2);

    EXPECT_TRUE(k.f.logHas("Level3N: open CakeMaking56"));
    for (const char* name : {"powder", "jug", "powder2", "milk", "egg", "sugar"})
        EXPECT_TRUE(k.locked(k.at(name))) << name;
    EXPECT_TRUE(k.locked(*k.c->MachineJug));
    EXPECT_EQ(k.c->counter, 0);
    EXPECT_FALSE(k.c->statusSlider->object().activeSelf());
    EXPECT_EQ(k.c->statusSlider->value(), 0);
}
