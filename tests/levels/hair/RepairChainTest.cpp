/*
 * Follows the repair part of the level: the magnifier finds a damaged spot, the oil covers it, the
 * hand rubs it away, and after the last spot the steamer takes over and leads to the comb. Tests
 * enter the chain in the middle by placing and arming tools themselves and by setting
 * magnifierCount, which picks the current spot. From there the level's own routines arm the next
 * tool, so the tests wait for that state or run a known time. Coins are read from the store, where
 * -1 means that none was ever paid.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSlider.h"

using namespace game;
using namespace game::test;

namespace {

// The references are taken before any frame runs; the second that follows lets the girl and the
// first tools reach their places.
struct RepairChain : ::testing::Test {
    Salon s;
    rt::SceneObject& magnifier = s.at("megnifier");
    rt::SceneObject& oil = s.at("oil");
    rt::SceneObject& hand = s.at("hands/handRub");

    RepairChain() { s.f.runSeconds(1); }
    rt::SceneObject& spot(int i) { return s.at("girl/head/damage/damage" + std::to_string(i)); }
    // The tools on the table, as the repair chain's entrance leaves them.
    void toolsOnTable() {
        magnifier.setLocalPosition({1, -4.78f, 0});
        oil.setLocalPosition({-2.22f, -4.2f, 0});
    }
};

} // namespace

TEST_F(RepairChain, TheMagnifierLocksOnTheSpotShowsTheDamageAndReturnsForTheOil) {
    toolsOnTable();
    // Arming alone does not place the tool, which is why the table positions are set first.
    s.armNow(magnifier);
    s.f.press(magnifier);
    EXPECT_TRUE(s.c->handIndi->activeSelf());
    EXPECT_EQ(s.c->handIndi->position(), (spot(0).position() + rt::Vec3{-1.2f, 0.8f, 0}));
    EXPECT_TRUE(spot(0).requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(spot(1).requirePart<rt::HitBox>().enabled()) << "only the current spot";

    s.f.drag(spot(0), 1);
    s.f.run(1);
    EXPECT_TRUE(s.dragOf(magnifier).isStop);
    EXPECT_FALSE(magnifier.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(spot(0).requirePart<rt::HitBox>().enabled());
    EXPECT_EQ(s.c->dragSound->calls().size(), 1u);
    // 0.3 s: the finger moves on, the glass moves by itself.
    s.f.drag(rt::Vec2{900, 100}, 18);
    // Counted from the check that found the glass locked, this is 0.3 s and the damage must still
    // be hidden; 0.1 s later it must show.
    EXPECT_FALSE(spot(0).requirePart<rt::SpriteView>().enabled());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(spot(0).requirePart<rt::SpriteView>().enabled());
    // Brings the time since the lock to 2.75 s: the glass has arrived but the spot's first child
    // is still off. It is on at 2.85 s.
    s.f.runSeconds(2.35);
    EXPECT_EQ(magnifier.localPosition(), s.c->magPositions.at(0));
    EXPECT_FALSE(spot(0).child(0).activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(spot(0).child(0).activeSelf());
    EXPECT_EQ(magnifier.eulerAngles().z, 310);
    s.f.release();
    s.untilArmed(oil);
    // The glass does not move the count on; the hand does so at the end of a pass, as the next
    // test shows with 2 becoming 3.
    EXPECT_EQ(s.c->magnifierCount, 0);
    EXPECT_EQ(s.storedCoins(), -1) << "the magnifier pays nothing";
}

TEST_F(RepairChain, OilAndHandPayEachPassAndTheLastPassBringsTheSteamer) {
    toolsOnTable();
    // Must be set before the tools are used, so that they work on spot 2, the last one. The
    // magnifier is skipped, so the damage sprite it would have revealed is enabled by hand.
    s.c->magnifierCount = 2;
    rt::SceneObject& damage = spot(2);
    rt::SpriteView& oilLayer = damage.child(1).requirePart<rt::SpriteView>();
    damage.requirePart<rt::SpriteView>().setEnabled(true);

    s.armNow(oil);
    EXPECT_GT(s.rubUntilLocked(oil, damage), 0);
    EXPECT_EQ(oilLayer.color().a, 1);
    EXPECT_FALSE(damage.requirePart<rt::HitBox>().enabled());
    EXPECT_EQ(s.storedCoins(), 1);
    s.f.release();

    s.untilArmed(hand);
    EXPECT_TRUE(hand.activeSelf());
    s.f.press(hand);
    s.f.drag(damage, 1);
    s.f.run(100);
    // Damage and oil fade together.
    EXPECT_FLOAT_EQ(oilLayer.color().a, 1 - s.c->fillValue);
    EXPECT_FLOAT_EQ(damage.requirePart<rt::SpriteView>().color().a, 1 - s.c->fillValue);
    s.runUntil([&] { return s.dragOf(hand).isStop; });
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_FALSE(damage.activeSelf());
    EXPECT_EQ(s.c->magnifierCount, 3);
    EXPECT_EQ(s.storedCoins(), 2);
    s.f.release();

    // The glass and the oil leave, the steamer comes in and its button takes the hint.
    rt::SceneObject& btn = s.at("steamer/steamerBtn");
    // The wait returns -1 when its limit of 2000 frames runs out, so zero or more means that the
    // button was armed.
    ASSERT_GE(s.runUntil([&] { return btn.requirePart<rt::HitBox>().enabled(); }), 0);
    EXPECT_EQ(s.at("steamer").localPosition(), (rt::Vec3{0.09f, 2.77f, 0}));
    // The oil leaves straight down by 10, from -4.2 to -14.2.
    EXPECT_EQ(oil.localPosition(), (rt::Vec3{-2.22f, -14.2f, 0}));
    EXPECT_TRUE(s.c->handIndi->activeSelf());
    EXPECT_EQ(s.c->handIndi->position(), (s.at("steamer").child(2).position() + rt::Vec3{-0.3f, 2, 0}));
}

TEST_F(RepairChain, TheSteamerWorksWhileHeldKeepsItsBarWhenLetGoAndCompletesOnce) {
    rt::SceneObject& steamer = s.at("steamer");
    rt::SceneObject& btn = s.at("steamer/steamerBtn");
    steamer.setLocalPosition({0.09f, 2.77f, 0});
    btn.requirePart<rt::HitBox>().setEnabled(true);

    s.f.press(btn);
    // The press frame counts as held too, so this makes 100 frames. At 0.002 a frame the bar
    // stands at 0.2.
    s.f.run(99);
    float held = s.c->statusSlider->value();
    EXPECT_NEAR(held, 0.2f, 1e-4f);
    EXPECT_TRUE(s.c->steamerSound->isPlaying());
    EXPECT_TRUE(s.c->steamerParticle->isPlaying());
    EXPECT_EQ(rt::countTweens(steamer), 1) << "the shake";
    EXPECT_TRUE(s.c->eyeBlink2->activeSelf());

    s.f.release();
    EXPECT_FALSE(s.c->isSteamerWorking);
    EXPECT_FALSE(s.c->steamerSound->isPlaying());
    EXPECT_FALSE(s.c->steamerParticle->isPlaying());
    EXPECT_EQ(rt::countTweens(steamer), 0);
    EXPECT_TRUE(s.c->handIndi->activeSelf());
    s.f.run(30);
    EXPECT_EQ(s.c->statusSlider->value(), held);

    s.f.press(btn);
    // The bar needs 486 held frames to pass 0.97 and the lock comes one frame later, at 487. With
    // 100 already done, 387 remain, the press frame included.
    EXPECT_EQ(1 + s.runUntil([&] { return s.dragOf(btn).isStop; }), 387) << "the 486 frames go on from 100";
    EXPECT_FALSE(btn.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
    EXPECT_EQ(s.c->statusSlider->value(), 0);
    EXPECT_FALSE(s.c->steamerSound->isPlaying());
    s.f.release();
    // The earlier release brought the hint back because the button was not yet locked.
    EXPECT_FALSE(s.c->handIndi->activeSelf()) << "a locked button's release does nothing";
    s.f.runSeconds(2.3);
    EXPECT_EQ(steamer.localPosition(), (rt::Vec3{0.09f, 15.77f, 0}));
    EXPECT_EQ(s.f.logCount("level1: steamer done"), 1);
    // The comb step began 2.2 s after the completion; its comb is armed 0.9 s into it.
    s.f.runSeconds(0.75);
    EXPECT_EQ(s.f.logCount("level1: comb ready"), 0);
    s.f.runSeconds(0.1);
    EXPECT_EQ(s.f.logCount("level1: comb ready"), 1);
    EXPECT_EQ(s.storedCoins(), -1) << "the steamer pays nothing";
}
