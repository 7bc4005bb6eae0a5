/*
 * Plays the batter stage through simulated touches: an item is armed, pressed and dragged over a
 * target, and the test steps the scene until the item's handler locks it. Progress is read from
 * the controller's fillValue, which a running pour also writes to the alpha of its bowl layer, and
 * endings are counted in the log. The two last tests set up the later passes of "level4" and
 * "level5", where flags and extra objects must be in place before the final item completes.
 */
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/behaviours/ShakePosition.h"

using namespace game;
using namespace game::test;

namespace {

struct Batter : ::testing::Test {
    // Must stay declared before bowl, whose initialiser looks the object up through it.
    Kitchen k{"level3"};
    rt::SceneObject& bowl = k.at("bowl");

    // A layer that is being filled reads between 0 and 1 here, and a finished one reads 255, so
    // the tests can tell an ending from a nearly full pour.
    float layerAlpha(int i) { return k.c->bowlItems[i]->requirePart<rt::SpriteView>().color().a; }
    // Puts the item where its entrance would leave it and arms it at once, so a test can start
    // with any item without playing the ones before it.
    rt::SceneObject& ready(const char* name) {
        rt::SceneObject& item = k.at(name);
        item.setPosition({1.4f, -0.5f, 0});
        k.armNow(item);
        return item;
    }
    // A second target named as the row wants, over the bowl.
    rt::SceneObject& targetOverBowl(const char* name) {
        auto t = k.f.object(name).at(bowl.position());
        t.with<rt::HitBox>()->setSize({1.6f, 1.0f});
        return t;
    }
};

} // namespace

// Each step closes a hundredth of the gap to 1, so n steps give 1 - 0.99^n: about 0.8999 after 229
// steps and 0.9009 after 230, which is the first value past 0.9.
TEST_F(Batter, APourCompletesOnThe230thStepThenLocksItsItemAndBringsTheNext) {
    rt::SceneObject& powder = ready("powder");
    k.f.press(powder);
    k.f.drag(bowl, 1);
    float lastFill = 0;
    int steps = k.runUntil([&] {
        // The completing step sets fillValue back to 0, so zero is skipped and lastFill keeps the
        // value from the step before the ending.
        if (k.c->fillValue > 0) {
            EXPECT_FLOAT_EQ(layerAlpha(0), k.c->fillValue);
            lastFill = k.c->fillValue;
        }
        return k.dragOf(powder).isStop;
    });
    EXPECT_EQ(steps, 230);
    EXPECT_LT(lastFill, 0.9f);
    EXPECT_TRUE(k.locked(powder));
    EXPECT_FALSE(powder.requirePart<ShakePosition>().enabled());
    EXPECT_EQ(layerAlpha(0), 255);
    EXPECT_EQ(k.c->fillValue, 0);
    EXPECT_EQ(k.c->statusSlider->value(), 0);
    EXPECT_FALSE(k.c->statusSlider->object().activeSelf());
    EXPECT_TRUE(k.c->Dialogue->activeSelf());
    EXPECT_EQ(k.c->powderound->calls().back(), "stop");
    EXPECT_EQ(k.f.logCount("Level3N: powderPourFun done"), 1);
    k.f.release();
    // On its way back to (4, -1).
    k.f.runSeconds(0.3);
    EXPECT_GT(powder.position().x, 1.0f);
    EXPECT_LT(powder.position().y, -0.9f);
    EXPECT_EQ(powder.eulerAngles().z, 0);
    k.f.runSeconds(0.3);
    // The jug: 0.5 s, the powder away, 0.8 s, the jug in, armed 1 s later.
    rt::SceneObject& jug = k.at("jug");
    // The jug is due 0.5 + 0.8 + 1 = 2.3 s after the pour. The two checks stand on either side of
    // that, at about 1.9 s and 2.95 s.
    k.f.runSeconds(1.3);
    EXPECT_FALSE(k.armed(jug));
    k.f.runSeconds(1.05);
    EXPECT_TRUE(k.armed(jug));
    EXPECT_TRUE(jug.requirePart<ShakePosition>().enabled());
    EXPECT_FLOAT_EQ(jug.localPosition().x, 1.4f);
}

TEST_F(Batter, ALiftedPourKeepsItsValueAndContinuesFromIt) {
    rt::SceneObject& powder = ready("powder");
    k.f.press(powder);
    k.f.drag(bowl, 1);
    ASSERT_GE(k.runUntil([&] { return k.c->fillValue >= 0.5f; }), 0);
    k.f.drag(rt::Vec2{1100, 600}, 1);
    // Read after the item has left the bowl, so a last filling step during the drag cannot upset
    // the exact comparison below.
    const float kept = k.c->fillValue;
    k.f.run(30);
    EXPECT_EQ(k.c->fillValue, kept);
    EXPECT_EQ(layerAlpha(0), kept);
    k.f.drag(bowl, 1);
    k.f.run(1);
    // From 0.5 one more step gives 0.505, while a pour that began again would give 0.01.
    EXPECT_FLOAT_EQ(k.c->fillValue, kept + (1 - kept) * 0.01f);
}

TEST_F(Batter, TheJugTiltsTo75TheOthersTo85AndEachEndsUpright) {
    const std::pair<const char*, float> tilts[] = {
        {"powder", 85}, {"jug", 75}, {"powder2", 85}, {"milk", 85}, {"sugar", 85}};
    // All five items share one scene, so each is released and given a step before the next is
    // readied.
    for (auto [name, tilt] : tilts) {
        rt::SceneObject& item = ready(name);
        k.f.press(item);
        k.f.drag(bowl, 1);
        k.f.run(1);
        EXPECT_NEAR(item.eulerAngles().z, tilt, 1e-3) << name;
        EXPECT_GT(k.runUntil([&] { return k.dragOf(item).isStop; }), 0) << name;
        EXPECT_NEAR(item.eulerAngles().z, 0, 1e-3) << name;
        k.f.release();
        k.f.run(1);
    }
}

TEST_F(Batter, MilkAndSugarFillOverTheJuicerAsOverTheBowl) {
    // Stands well away from the bowl, so only the juicer can be what the item fills over.
    rt::SceneObject& juicer = k.f.object("jugJuicer").at({-5, 2, 0});
    juicer.addPart<rt::HitBox>().setSize({1, 1});
    for (const char* name : {"milk", "sugar"}) {
        rt::SceneObject& item = ready(name);
        EXPECT_EQ(k.holdOverUntilLocked(item, juicer), 230) << name;
        k.f.release();
    }
    EXPECT_EQ(layerAlpha(3), 255);
    EXPECT_EQ(layerAlpha(5), 255);
}

TEST_F(Batter, TheSecondPowderIsArmedWhileItStillGlidesIn) {
    rt::SceneObject& powder2 = k.at("powder2");
    k.c->startRoutine(k.c->powderCome2());
    // Falls between the arming and the end of the glide; a longer wait would find the item already
    // at its place.
    k.f.runSeconds(1.32);
    EXPECT_TRUE(k.armed(powder2));
    EXPECT_NE(powder2.localPosition(), (rt::Vec3{1.4f, -0.5f, 0}));
}

// The overlap pass delivers the pairs it collected even after a handler has switched a hit area
// off: a pour or crack finished in that step must not run again.
TEST_F(Batter, AnItemOverTwoTargetsInItsCompletingStepCompletesOnce) {
    // Shares the bowl's position, so the milk overlaps both targets in the same step.
    targetOverBowl("jugJuicer");
    rt::SceneObject& milk = ready("milk");
    EXPECT_GT(k.holdOverUntilLocked(milk, bowl), 0);
    k.f.run(3);
    EXPECT_EQ(k.f.logCount("Level3N: milkPourFun done"), 1);
    EXPECT_EQ(layerAlpha(3), 255);
    // A second run of the pour would start filling from 0 again and leave a value here.
    EXPECT_EQ(k.c->fillValue, 0);

    k.f.release();
    rt::SceneObject& secondBowl = targetOverBowl("bowl");
    (void)secondBowl;
    // The egg as the milk's end brings it in.
    rt::SceneObject& egg = k.at("egg");
    ASSERT_GE(k.runUntil([&] { return k.armed(egg); }), 0);
    // Counted from here, because only the plays caused by the crack matter.
    const int played = egg.requirePart<rt::ClipPlayer>().playCount();
    k.f.press(egg);
    k.f.drag(bowl, 1);
    k.f.runSeconds(2.5);
    EXPECT_EQ(k.f.logCount("Level3N: eggCrack done"), 1);
    EXPECT_EQ(egg.requirePart<rt::ClipPlayer>().playCount(), played + 1);
    EXPECT_TRUE(bowl.child(4).activeSelf());
}

TEST(BatterPasses, TheSecondLevel4PassLeavesTheBowlAndEndsAtTheSecondCrusher) {
    Kitchen k("level4");
    k.f.run(60);
    Level3N& c = *k.c;
    c.isThird = true;
    auto newBowl = k.f.object("newBowl");
    // The fifth layer starts hidden, so the egg's effect on the new bowl can be seen later.
    for (int i = 0; i < 5; ++i) k.f.object("layer", &newBowl.object())->setActive(i != 4);
    newBowl.with<rt::HitBox>();
    c.newBowl = &newBowl.object();
    c.M2Button = &k.at("Canvas/machineButton");
    const rt::Vec3 bowlAt = c.bowl->localPosition();
    c.startRoutine(c.bowlCome2());
    k.f.runSeconds(1);
    // On this pass the old bowl has to stay exactly where it was.
    EXPECT_EQ(c.bowl->localPosition(), bowlAt);

    rt::SceneObject& egg = k.at("egg");
    egg.setPosition({4, 2, 0});
    k.armNow(egg);
    k.f.press(egg);
    k.f.drag(*c.bowl, 1);
    k.f.runSeconds(2.5);
    k.f.release();
    EXPECT_TRUE(c.bowl->child(4).activeSelf());
    // One crack shows the egg layer in both bowls.
    EXPECT_TRUE(newBowl->child(4).activeSelf());

    rt::SceneObject& sugar = k.at("sugar");
    ASSERT_GE(k.runUntil([&] { return k.armed(sugar); }), 0);
    EXPECT_GT(k.holdOverUntilLocked(sugar, *c.bowl), 0);
    EXPECT_TRUE(k.f.logHas("Level3N: EyeshadowCome done"));
    // This pass ends at the second button; the first machine's button and the blender flag must
    // stay off.
    EXPECT_TRUE(c.M2Button->activeSelf());
    EXPECT_FALSE(c.startBlender);
    EXPECT_FALSE(c.MachineButton->activeSelf());
    k.f.runSeconds(1.1);
    EXPECT_EQ(sugar.localPosition(), (rt::Vec3{4, -10, 0}));
}

TEST(BatterPasses, TheSecondLevel5PassEndsAtTheSandwichMachine) {
    Kitchen k("level5");
    Level3N& c = *k.c;
    c.isFive = true;
    auto machine = k.f.object("SandwitchMachine");
    machine->setActive(false);
    auto bowl3 = k.f.object("bowl3");
    // The third bowl starts locked and hidden, so the checks below show that the sugar's ending
    // undoes both.
    bowl3.with<Drage3>()->isStop = true;
    bowl3.with<ScaleHelper2>()->setEnabled(false);
    bowl3->setActive(false);
    c.sandwitchMachine = &machine.object();
    c.bowl3 = &bowl3.object();
    rt::SceneObject& sugar = k.at("sugar");
    sugar.setPosition({1.4f, -0.5f, 0});
    k.armNow(sugar);
    EXPECT_GT(k.holdOverUntilLocked(sugar, *c.bowl), 0);
    EXPECT_TRUE(machine->activeSelf());
    EXPECT_TRUE(bowl3->activeSelf());
    EXPECT_FALSE(bowl3->requirePart<Drage3>().isStop);
    EXPECT_FALSE(c.MachineButton->activeSelf());
    k.f.runSeconds(1.1);
    EXPECT_EQ(sugar.localPosition(), (rt::Vec3{4, -10, 0}));
}
