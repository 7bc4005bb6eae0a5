/*
 * Plays the washing part of the hair level as a chain in which completing one tool arms the next
 * after a delay. Some steps count entries on the four head spots, others fill the bar while the
 * tool stays on the head, and the fixture has a helper for each kind. The first test looks closely
 * at one completion and its handover. The second walks from the shampoo to the first hand of the
 * repair chain, so each of its steps depends on all those before it.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSlider.h"

using namespace game;
using namespace game::test;

namespace {

// The spot list and the head are looked up in s while the members are initialised, so s has to
// stay the first member.
struct WashChain : ::testing::Test {
    Salon s;
    std::vector<rt::SceneObject*> spots{&s.at("girl/head/spots/spot0"), &s.at("girl/head/spots/spot1"),
                                        &s.at("girl/head/spots/spot2"), &s.at("girl/head/spots/spot3")};
    rt::SceneObject& head = s.at("girl/head/headCollider");

    // A MaskPoint step: the tool over the first three of the four spots, then let go.
    void washThreeSpots(rt::SceneObject& tool) {
        // A tool takes no press before its step is armed, so the wait comes first. Three of the
        // four spots are enough to complete the step.
        s.untilArmed(tool);
        s.pressAndVisit(tool, {spots[0], spots[1], spots[2]});
        s.f.release();
    }
    // A RubFill step: the tool over the head until its step completes, then let go.
    void rub(rt::SceneObject& tool) {
        s.untilArmed(tool);
        // Rubs until the tool locks itself. The result must be above 0, so a tool that was locked
        // from the start fails here by name.
        EXPECT_GT(s.rubUntilLocked(tool, head), 0) << tool.name;
        s.f.release();
    }
    float wetAlpha() { return s.at("girl/head/foam/wet").requirePart<rt::SpriteView>().color().a; }
    // The three flags are compared one by one because steps change them separately: after the
    // shampoo a spot is active and masked but cannot be hit, after the shower all three are off.
    bool spotIs(const rt::SceneObject& spot, bool active, bool mask, bool hit) {
        return spot.activeSelf() == active && spot.requirePart<rt::MaskShape>().enabled() == mask &&
               spot.requirePart<rt::HitCircle>().enabled() == hit;
    }
};

} // namespace

TEST_F(WashChain, ACompletionLocksTheToolSendsItHomeResetsTheBarPaysAndArmsTheNextStep) {
    rt::SceneObject& shampoo = s.at("shampoo");
    rt::SceneObject& shower = s.at("shower");
    s.untilArmed(shampoo);
    s.pressAndVisit(shampoo, {spots[0], spots[1]});
    EXPECT_TRUE(s.c->statusSlider->object().activeSelf());
    // Two of four spots fill half the bar, yet the third completes the step, so the bar is never
    // seen at 0.75.
    EXPECT_FLOAT_EQ(s.c->statusSlider->value(), 0.5f);
    EXPECT_TRUE(s.c->eyeBlink2->activeSelf());
    s.f.drag(*spots[2], 1);
    s.f.run(1);

    level1DragTool& drag = s.dragOf(shampoo);
    EXPECT_TRUE(drag.isStop);
    EXPECT_FALSE(shampoo.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(shampoo.child(0).requirePart<rt::HitBox>().enabled());
    // All four spots show foam, including the one the tool did not visit. Their hit circles stay
    // off until the next step is armed.
    for (rt::SceneObject* spot : spots) EXPECT_TRUE(spotIs(*spot, true, true, false)) << spot->name;
    EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
    EXPECT_EQ(s.c->statusSlider->value(), 0);
    EXPECT_EQ(s.c->fillValue, 0);
    EXPECT_EQ(s.storedCoins(), 1);
    EXPECT_EQ(s.c->completion->calls().back(), "play completion");
    EXPECT_EQ(s.c->dropSound->calls().back(), "stop");
    EXPECT_FALSE(s.c->eyeBlink2->activeSelf());

    s.f.release();
    // 0.9 s is long enough for the way home and still short of the 1.0 s after which the shower is
    // armed; the 0.15 s further down crosses that mark.
    s.f.runSeconds(0.9);
    EXPECT_EQ(shampoo.localPosition(), (rt::Vec3{-2.22f, -4.2f, 0}));
    EXPECT_EQ(shampoo.localScale(), (rt::Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(shampoo.requirePart<rt::SpriteView>().sortingOrder(), 50);
    // The next step arms 1.0 s after the completion.
    EXPECT_FALSE(shower.requirePart<rt::HitBox>().enabled());
    s.f.runSeconds(0.15);
    EXPECT_TRUE(shower.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(s.dragOf(shower).isStop);
    for (rt::SceneObject* spot : spots) EXPECT_TRUE(spotIs(*spot, true, true, true)) << spot->name;
}

TEST_F(WashChain, ShowerAndTowelRunTwiceAroundTheMaskBrushThenTheDryerAndConditionerFollow) {
    washThreeSpots(s.at("shampoo"));

    // Shower: the wet overlay follows the bar and ends opaque; the foam is washed away.
    rt::SceneObject& shower = s.at("shower");
    s.untilArmed(shower);
    s.pressAndVisit(shower, {spots[0], spots[1]});
    EXPECT_FLOAT_EQ(wetAlpha(), 0.5f);
    // Each shower contact also takes the mask off its spot, which undoes what the shampoo did
    // there.
    EXPECT_FALSE(spots[0]->requirePart<rt::MaskShape>().enabled());
    s.f.drag(*spots[2], 1);
    s.f.run(1);
    s.f.release();
    EXPECT_EQ(wetAlpha(), 1);
    EXPECT_FALSE(s.at("girl/head/foam").requirePart<rt::SpriteView>().enabled());
    for (rt::SceneObject* spot : spots) EXPECT_TRUE(spotIs(*spot, false, false, false)) << spot->name;
    EXPECT_EQ(s.storedCoins(), 2);

    // Towel: fades the overlay; the first towel leads to the mask brush.
    rub(s.at("towel"));
    EXPECT_EQ(wetAlpha(), 0);
    rt::SceneObject& brush = s.at("maskBrushHolder/maskBrush");
    washThreeSpots(brush);
    // Set by the brush to tell the next shower that it is the second one: that shower removes the
    // hair mask and sets towelTurn2, which in turn sends the second towel on to the dryer.
    EXPECT_TRUE(s.c->showerTurn2);
    EXPECT_TRUE(s.at("girl/head/maskHair").activeSelf());
    s.f.runSeconds(0.5);
    EXPECT_EQ(brush.localPosition(), (rt::Vec3{0, 1.3f, 0})) << "home in its holder";

    // The second shower takes the hair mask away; its towel leads to the dryer.
    washThreeSpots(shower);
    EXPECT_FALSE(s.at("girl/head/maskHair").requirePart<rt::SpriteView>().enabled());
    EXPECT_TRUE(s.c->towelTurn2);
    rub(s.at("towel"));
    // The second towel clears its flag again.
    EXPECT_FALSE(s.c->towelTurn2);
    // One coin per completed step so far: shampoo, shower, towel, brush, shower, towel. The dryer
    // and the conditioner bring it to 8.
    EXPECT_EQ(s.storedCoins(), 6);

    rt::SceneObject& dryer = s.at("dryer");
    s.untilArmed(dryer);
    // Done by hand instead of with rub(), because hairDryer is on only during the step and has to
    // be seen before the tool locks.
    s.f.press(dryer);
    s.f.drag(head, 1);
    s.f.run(1);
    EXPECT_TRUE(s.c->hairDryer->activeSelf());
    // The tool is held still over the head; contact alone keeps the bar filling until the step
    // completes.
    s.runUntil([&] { return s.dragOf(dryer).isStop; });
    EXPECT_FALSE(s.c->hairDryer->activeSelf());
    s.f.release();

    // Conditioner: its layer comes in with the bar and stays opaque.
    rt::SceneObject& conditioner = s.at("conditioner");
    s.untilArmed(conditioner);
    s.f.press(conditioner);
    s.f.drag(head, 1);
    // Stops part of the way, while the bar is still filling, to compare the layer and one of its
    // children with the fill value of that moment.
    s.f.run(50);
    EXPECT_FLOAT_EQ(s.c->foam2->requirePart<rt::SpriteView>().color().a, s.c->fillValue);
    EXPECT_FLOAT_EQ(s.c->foam2->child(1).requirePart<rt::SpriteView>().color().a, s.c->fillValue);
    s.runUntil([&] { return s.dragOf(conditioner).isStop; });
    s.f.release();
    // The layer keeps its full opacity after the step instead of following the bar back down.
    EXPECT_EQ(s.c->foam2->child(0).requirePart<rt::SpriteView>().color().a, 1);
    EXPECT_EQ(s.storedCoins(), 8);

    // The repair chain starts with the first hand, 0.8 s later.
    s.untilArmed(s.at("hands/handRub1"));
    EXPECT_TRUE(s.at("hands/handRub1").activeSelf());
}
