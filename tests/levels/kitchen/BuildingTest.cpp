/*
 * Checks the building stages, from the fridge through rolling, cutting, painting and the pop
 * machine to the ball on the cake. Many tests call the controller's collider handlers directly,
 * once per simulated contact, which makes the number of contacts exact; others place objects over
 * each other and let a physics step deliver the contact. Most stages end by locking their tool and
 * starting a delayed routine, so the tests check the immediate state first and then run the clock.
 * "level4" also needs a second controller, which a separate helper supplies.
 */
#include <gtest/gtest.h>

#include "KitchenCore.h"
#include "KitchenFixture.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

rt::SceneObject& tip(Kitchen& k) {
    return k.c->cutter->child(0);
}

// The shape is reached as the parent of its paint spots.
rt::SceneObject& shape(Kitchen& k) {
    return *k.c->shape1Masks->parent();
}

// Two levels below the tool; the paint handler receives this tip, and its ending locks both the
// tip and its parent.
rt::SceneObject& brushTip(Kitchen& k) {
    return k.c->ColorTool->child(0).child(0);
}

// The cutter armed over the dough with its cut line shown.
void cutterReady(Kitchen& k) {
    k.c->shapeDough->setLocalPosition({-0.962f, -1.54f, 0});
    k.c->shapeDough->child(3).setActive(true);
    k.armNow(*k.c->cutter);
}

// A "level4" whose second controller holds the cake, the fridge bowls and the flag.
struct Second {
    Core core{"level4", {{"Level2Cake", 1}}};
    Level4N* second = nullptr;
    // With withController false, second stays null and none of its objects exist, so callers must
    // not follow the pointer.
    explicit Second(bool isSecond, bool withController = true) {
        if (withController) {
            auto controller = core.f.object("second");
            second = &controller.with<Level4N>().part();
            second->isSecond = isSecond;
            second->FridgeBowl = &core.f.object("fridgeBowl").object();
            second->fridgeBowl2 = &core.f.object("fridgeBowl2").object();
            second->cake = &core.f.object("cake").object();
            auto topping = core.f.object("topping", second->fridgeBowl2.get());
            topping.with<rt::SpriteView>();
            // Starts hidden beneath the topping, unlike the topping itself.
            core.f.object("finished", &topping.object())->setActive(false);
            core.f.fillRefs(*second);
        }
        core.f.run(1);
        // Hidden by hand after the first step, so a later check tells whether the fridge routine
        // showed it.
        core.c->shakeButton->setActive(false);
    }
};

} // namespace

TEST(Fridge, TheFirstBowlGoesLeftTheSecondRightAndOnlyTheSecondShowsTheButton) {
    Kitchen k("level3");
    k.c->startFridgeWorking();
    EXPECT_TRUE(k.armed(*k.c->redBowl2));
    k.c->FridgeCollider(*k.c->redBowl2, *k.c->NewFridge);
    EXPECT_TRUE(k.f.logHas("0"));
    EXPECT_FALSE(k.c->NewFridgeButton->activeSelf());
    // The first bowl raises the counter to 1 and the second leaves it there, showing the button
    // instead.
    EXPECT_EQ(k.c->counter, 1);
    k.c->FridgeCollider(*k.c->redBowl3, *k.c->NewFridge);
    EXPECT_TRUE(k.c->NewFridgeButton->activeSelf());
    EXPECT_EQ(k.c->counter, 1);
    EXPECT_TRUE(k.locked(*k.c->redBowl3));
    // Lets both moves finish, since the places below are compared exactly.
    k.f.runSeconds(0.6);
    EXPECT_EQ(k.c->redBowl2->localPosition(), (rt::Vec3{2, -0.5f, 0}));
    EXPECT_EQ(k.c->redBowl3->localPosition(), (rt::Vec3{1.16f, -0.5f, 0}));
    EXPECT_EQ(k.c->redBowl3->localScale(), (rt::Vec3{0.43f, 0.43f, 0.43f}));
}

TEST(Fridge, InLevel3TheBowlsBecomePillarsOnTheBase) {
    Kitchen k("level3");
    k.c->startRoutine(k.c->fridgeWait());
    k.f.runSeconds(1.1);
    EXPECT_TRUE(k.c->shakeButton->activeSelf());
    k.f.runSeconds(2.6);
    // The bowls are now children of the cake, so the local position below is measured from the
    // cake.
    EXPECT_EQ(k.c->redBowl2->parent(), k.c->doughcake.get());
    EXPECT_EQ(k.c->redBowl3->localPosition(), (rt::Vec3{2.34f, -0.11f, 0}));
    EXPECT_TRUE(k.c->PillarParent->child(1).activeSelf());
    EXPECT_FALSE(k.c->PillarParent->child(2).activeSelf());
}

// The flag picks the branch: set, the second controller starts its own stage; clear, the first
// controller shows the dough once more.
TEST(Fridge, Level4HandsOverToTheSecondControllerOrTheDough) {
    for (bool isSecond : {true, false}) {
        Second s(isSecond);
        // The dough may already have been shown while the scene started, so only the increase is
        // compared.
        const int doughs = s.core.f.logCount("Level3N: showDogh done");
        s.core.c->startRoutine(s.core.c->fridgeWait());
        s.core.f.runSeconds(2.2);
        EXPECT_EQ(s.core.f.logHas("Level4N: startLipstick done"), isSecond);
        EXPECT_EQ(s.core.f.logCount("Level3N: showDogh done"), doughs + (isSecond ? 0 : 1));
        // The grid's move, requested after the fridge's, replaces it.
        if (isSecond)
            EXPECT_EQ(s.second->fridgeBowl2->localPosition(), (rt::Vec3{-2.77f, -1.76f, 0}));
        else
            EXPECT_EQ(s.second->FridgeBowl->localPosition(), (rt::Vec3{-2.66f, -15, 0}));
        EXPECT_FALSE(s.core.c->shakeButton->activeSelf());
    }
}

// Without its second controller "level4" skips the branch with one line.
TEST(Fridge, Level4WithoutItsSecondControllerSkipsTheBranch) {
    Second s(false, false);
    const int doughs = s.core.f.logCount("Level3N: showDogh done");
    s.core.c->startRoutine(s.core.c->fridgeWait());
    s.core.f.runSeconds(2.2);
    // The single line about the missing controller is the only one that names it.
    EXPECT_EQ(s.core.f.logCount("Level4N"), 1);
    EXPECT_EQ(s.core.f.logCount("Level3N: showDogh done"), doughs);
    EXPECT_FALSE(s.core.c->shakeButton->activeSelf());
}

TEST(Roller, Level4LeavesTheDoughArmedForTheCakeCutting) {
    Second s(false);
    auto dough = s.core.f.object("shapeDough");
    dough.with<rt::HitBox>();
    dough.with<rt::ClipPlayer>();
    // Locked beforehand, so the check for false below proves that the handler released it.
    dough.with<Drage3>()->isStop = true;
    s.core.f.object("crumbs", &dough.object()).with<rt::EffectEmitter>();
    auto roller = s.core.f.object("roller");
    roller.with<rt::HitBox>();
    roller.with<Drage3>();
    s.core.f.run(1);
    // Just short of the end, so the single call below finishes the rolling instead of hundreds of
    // them.
    s.core.c->statusSlider->setValue(0.969f);
    s.core.c->shapedoughCollider(roller, dough);
    EXPECT_TRUE(dough->requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(dough->requirePart<Drage3>().isStop);
    EXPECT_FALSE(roller->requirePart<rt::HitBox>().enabled());
    EXPECT_TRUE(s.core.f.logHas("Level4N: startCakeCutting done"));
}

TEST(Roller, Level3TakesFourHundredEightySixStepsThenBringsTheCutter) {
    Kitchen k("level3");
    int steps = 0;
    // The limit of 1000 keeps the test from hanging if the ending is never logged.
    while (!k.f.logHas("shapedoughCollider done") && steps < 1000) {
        k.c->shapedoughCollider(*k.c->roller, *k.c->shapeDough);
        ++steps;
    }
    EXPECT_EQ(steps, 486);
    EXPECT_TRUE(k.c->shapeDough->child(3).activeSelf());
    EXPECT_TRUE(k.c->cutter->requirePart<rt::HitBox>().enabled());
    EXPECT_TRUE(k.c->cutter->requirePart<ScaleHelper2>().enabled());
}

// Each spot adds 0.1 to the bar, so eight give 0.8 and the ninth, at 0.9, ends the cut with the
// tenth never touched.
TEST(Cutter, TenSpotsEndOnTheNinthThenAllAreHidden) {
    Kitchen k("level3");
    cutterReady(k);
    ASSERT_EQ(k.c->maskCutter.size(), 10u);
    for (int i = 0; i < 8; ++i) k.c->cutterRub(*k.c->maskCutter[i]);
    EXPECT_NEAR(k.c->statusSlider->value(), 0.8f, 1e-6f);
    EXPECT_TRUE(k.c->maskCutter[0]->requirePart<rt::MaskShape>().enabled());
    // A rubbed spot shows its mask but loses its hit area, so the cutter cannot count it twice.
    EXPECT_FALSE(k.c->maskCutter[0]->requirePart<rt::HitBox>().enabled());
    k.c->cutterRub(*k.c->maskCutter[8]);
    EXPECT_TRUE(k.locked(*k.c->cutter));
    for (const auto& spot : k.c->maskCutter) EXPECT_FALSE(spot->activeSelf());
    EXPECT_FALSE(k.c->shapeDough->requirePart<rt::SpriteView>().enabled());
    EXPECT_EQ(k.c->statusSlider->value(), 0);
    k.f.runSeconds(0.6);
    EXPECT_TRUE(k.c->ColorTool->activeSelf());
    EXPECT_TRUE(k.c->shape1Masks->activeSelf());
    // The paint stage counts its spots with the same counter, so it has to begin at 0.
    EXPECT_EQ(k.c->counter, 0);
}

// Two spots under the tip in the step that completes the cut: one ending.
TEST(Cutter, TwoSpotsInTheCompletingStepEndTheCutOnce) {
    Kitchen k("level3");
    cutterReady(k);
    // Seven spots leave the bar at 0.7. The step below then meets the eighth and the ninth
    // together, and the ninth is the one that completes.
    for (int i = 0; i < 7; ++i) k.c->cutterRub(*k.c->maskCutter[i]);
    // Widened so that the tip, placed midway between two spots, reaches both at once.
    tip(k).requirePart<rt::HitBox>().setSize({0.4f, 0.12f});
    const rt::Vec3 between = (k.c->maskCutter[7]->position() + k.c->maskCutter[8]->position()) * 0.5f;
    k.c->cutter->setPosition(between);
    const int applied = static_cast<int>(SoundManager23::instance->ApplySound->calls().size());
    k.f.run(1);
    EXPECT_EQ(k.f.logCount("Level3N: cutterRub done"), 1);
    EXPECT_EQ(static_cast<int>(SoundManager23::instance->ApplySound->calls().size()), applied + 1);
    // The delayed part of the ending must also have been started only once.
    k.f.runSeconds(0.6);
    EXPECT_EQ(k.f.logCount("Level3N: cutterDone2 done"), 1);
}

TEST(Paint, EighteenSpotsEndItAndTheBarNeverMoves) {
    Kitchen k("level3");
    k.c->shape1Masks->setActive(true);
    rt::SceneObject& brush = brushTip(k);
    // An arbitrary value that is neither empty nor full, so that either a step or a reset of the
    // bar would show.
    k.c->statusSlider->setValue(0.3f);
    for (int i = 0; i < 17; ++i) k.c->showColor(brush, k.c->shape1Masks->child(i));
    EXPECT_FALSE(k.f.logHas("showColor done"));
    EXPECT_TRUE(brush.child(0).activeSelf());
    k.c->showColor(brush, k.c->shape1Masks->child(17));
    EXPECT_TRUE(k.locked(brush));
    EXPECT_TRUE(k.locked(*brush.parent()));
    // The finished shape becomes touchable and starts to beat, while its own sprite is hidden.
    EXPECT_TRUE(shape(k).requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(shape(k).requirePart<rt::SpriteView>().enabled());
    EXPECT_TRUE(shape(k).requirePart<HeartBeatAnimationEffect>().enabled());
    EXPECT_EQ(k.c->statusSlider->value(), 0.3f);
    EXPECT_EQ(k.c->counter, 0);
    k.f.runSeconds(1.1);
    EXPECT_FALSE(k.c->ColorTool->activeSelf());
}

// The button ends the paint early and leaves the brush armed; the 18th spot ends it again.
TEST(Paint, TheButtonBeforeTheEighteenthSpotLeavesTheBrushArmed) {
    Kitchen k("level3");
    k.c->shape1Masks->setActive(true);
    rt::SceneObject& brush = brushTip(k);
    for (int i = 0; i < 10; ++i) k.c->showColor(brush, k.c->shape1Masks->child(i));
    // Ends the paint without resetting the counter: it stays at 10, so the eight spots that follow
    // bring it to 18 and trigger the normal ending.
    k.c->colorDone2();
    EXPECT_FALSE(k.dragOf(*brush.parent()).isStop);
    EXPECT_TRUE(shape(k).requirePart<rt::HitBox>().enabled());
    EXPECT_EQ(k.c->counter, 10);
    for (int i = 10; i < 18; ++i) k.c->showColor(brush, k.c->shape1Masks->child(i));
    EXPECT_EQ(k.f.logCount("Level3N: showColor done"), 1);
    EXPECT_TRUE(k.locked(brush));
}

TEST(Shape, OnTheBaseItNeitherDragsNorGlides) {
    Kitchen k("level3");
    rt::SceneObject& s = shape(k);
    rt::SceneObject& base = *k.c->doughcake;
    k.c->applyShape(s, base);
    EXPECT_EQ(s.parent(), &base);
    EXPECT_FALSE(s.requirePart<Drage3>().enabled());
    rt::SpriteView& top = s.child(0).requirePart<rt::SpriteView>();
    EXPECT_EQ(top.maskInteraction(), rt::MaskInteraction::None);
    EXPECT_EQ(top.sortingOrder(), 60);
    k.f.runSeconds(0.6);
    // Sets what would send an enabled Drage3 gliding to (5, 5). The shape staying at the base's
    // origin shows that the disabled part does not run.
    s.requirePart<Drage3>().isDone = true;
    s.requirePart<Drage3>().startPos = {5, 5, 0};
    k.f.run(10);
    EXPECT_EQ(s.localPosition(), (rt::Vec3{0, 0, 0}));
}

// The first-phase bowl comes back under the name the pop machine's row tests.
TEST(PopMachine, TheRenamedBowlStartsThePopMachine) {
    Kitchen k("level3");
    k.c->startRoutine(k.c->Mwait(&shape(k)));
    k.f.runSeconds(3.05);
    rt::SceneObject& bowl = *k.c->Bowl;
    // The row matches by object name, so without the renaming the machine would never start.
    EXPECT_EQ(bowl.name, "Bowl3");
    EXPECT_TRUE(k.armed(bowl));
    EXPECT_FALSE(bowl.child(1).activeSelf());
    EXPECT_EQ(bowl.child(2).requirePart<rt::SpriteView>().color().a, 255);
    k.f.runSeconds(1.1);
    // Put straight onto the machine without a press; the overlap alone is enough to fire the row.
    bowl.setPosition(k.c->PopMachine->position());
    k.f.run(2);
    EXPECT_TRUE(k.locked(bowl));
    EXPECT_TRUE(k.c->PopMachine->child(3).requirePart<ScaleHelper2>().enabled());
    EXPECT_EQ(bowl.requirePart<rt::ClipPlayer>().playCount(), 1);
    k.f.runSeconds(4.1);
    EXPECT_TRUE(k.c->popButton->activeSelf());
}

TEST(Ball, TwoHundredFortyFiveStirsThenItSitsOnTheCake) {
    Kitchen k("level3");
    // The stirring spoon hangs below the bowl's fourth child, which the ending hides along with
    // it.
    rt::SceneObject& spoon = k.c->BallBowl->child(3).child(0);
    rt::SceneObject& ball = *k.c->ball;
    int steps = 0;
    while (!k.f.logHas("ballCollider done") && steps < 1000) {
        k.c->ballCollider(spoon, ball);
        ++steps;
    }
    EXPECT_EQ(steps, 245);
    // The ball can be dragged only now, and the bowl's hit area is switched off in the same
    // ending.
    EXPECT_TRUE(k.armed(ball));
    EXPECT_FALSE(k.c->BallBowl->child(3).activeSelf());
    EXPECT_FALSE(k.c->BallBowl->requirePart<rt::HitBox>().enabled());
    k.c->ApplyBall(ball, *k.c->doughcake);
    EXPECT_EQ(ball.parent(), k.c->doughcake.get());
    EXPECT_TRUE(ball.child(0).activeSelf());
    // Covers the glide to the final place and the hand-over to the decoration, which is logged by
    // then.
    k.f.runSeconds(2.6);
    EXPECT_EQ(ball.localPosition(), (rt::Vec3{-0.64f, 2.32f, 0}));
    EXPECT_EQ(ball.localScale(), (rt::Vec3{0.46f, 0.46f, 0.46f}));
    EXPECT_TRUE(k.f.logHas("Level3N: startDecoration done"));
}
