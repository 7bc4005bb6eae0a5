#include <gtest/gtest.h>

#include <functional>

#include "OvenFixture.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

using namespace game;
using namespace game::test;

namespace {

// Ticks of 0.05 s until the condition holds, or -1.
int ticksUntil(OvenScene& o, const std::function<bool()>& done, int limit = 200) {
    for (int frames = 0; frames <= 3 * limit; ++frames) {
        if (done()) return (frames + 2) / 3;
        o.f.run(1);
    }
    return -1;
}

// A burst: the knob held for n ticks from the start heat, then released; the tick after the
// release runs too. The progress rises by n + 1 ticks.
void burst(OvenScene& o, int n) {
    o.c->NewBar->setValue(0.5f);
    o.holdTicks(n);
    o.ticks(1);
}

} // namespace

// Counted in single precision, ticks of 0.05 s of game time.
TEST(OvenHeat, TheMetersTakeTheirTicks) {
    {
        OvenScene o("CakeMaking55");
        o.heatGameOn();
        rt::SceneObject& cold = o.c->OvenButton->child(1);
        EXPECT_EQ(ticksUntil(o, [&] { return cold.activeSelf(); }), 61);
        EXPECT_EQ(ticksUntil(o, [&] { return o.f.logHas("CakeMakingManager4: unbaked"); }), 99 - 61);
        EXPECT_FALSE(o.c->NewBar->object().activeSelf());
        EXPECT_TRUE(o.c->isBurning);
    }
    {
        OvenScene o("CakeMaking55");
        o.heatGameOn();
        o.c->TurnOnStove();
        rt::SceneObject& hot = o.c->OvenButton->child(0);
        EXPECT_EQ(ticksUntil(o, [&] { return hot.activeSelf(); }), 11);
        EXPECT_EQ(ticksUntil(o, [&] { return o.f.logHas("CakeMakingManager4: burnt"); }), 21 - 11);
        EXPECT_NEAR(o.c->statusSlider->value(), 0.21f, 1e-5f);
        EXPECT_FALSE(o.c->isBurning);
    }
    {
        // 40 progress ticks: the first star only, and the game goes on.
        OvenScene o("CakeMaking55");
        o.heatGameOn();
        for (int i = 0; i < 4; ++i) burst(o, 9);
        EXPECT_TRUE(o.c->barExplosion->object().activeSelf());
        EXPECT_FALSE(o.c->barExplosion1->object().activeSelf());
        EXPECT_FALSE(o.c->isDone);
        const float heat = o.c->NewBar->value();
        o.ticks(2);
        EXPECT_LT(o.c->NewBar->value(), heat);
        // Stars stay once lit.
        o.c->statusSlider->setValue(0);
        burst(o, 0);
        EXPECT_TRUE(o.c->barExplosion->object().activeSelf());
    }
    {
        // 90 progress ticks are one short of 0.9: the release judges no bake, the tick after it does.
        OvenScene o("CakeMaking55");
        o.heatGameOn();
        for (int i = 0; i < 9; ++i) burst(o, 9);
        EXPECT_TRUE(o.c->barExplosion1->object().activeSelf());
        EXPECT_FALSE(o.c->isDone);
        o.c->TurnOnStove();
        o.c->TurnOffStove();
        EXPECT_FALSE(o.c->isDone);
        o.ticks(1);
        EXPECT_TRUE(o.c->isDone);
        EXPECT_TRUE(o.f.logHas("CakeMakingManager4: good bake"));
        EXPECT_EQ(o.c->statusSlider->value(), 0);
        EXPECT_FALSE(o.c->NewBar->object().activeSelf());
        EXPECT_FALSE(o.c->OvenButton->activeSelf());
    }
}

// A tick that burns with the bake at 0.9 or more: the stars light, but the cake is burnt, at
// the tick and at the release; a retry judges normally again.
TEST(OvenHeat, ABurnWinsOverAGoodBakeInTheSameTick) {
    OvenScene o("CakeMaking55");
    o.heatGameOn();
    o.c->statusSlider->setValue(0.95f);
    o.c->NewBar->setValue(0.89f);
    o.c->TurnOnStove();
    o.ticks(1);
    EXPECT_TRUE(o.f.logHas("CakeMakingManager4: burnt"));
    EXPECT_TRUE(o.c->barExplosion1->object().activeSelf());
    o.c->TurnOffStove();
    o.ticks(2);
    o.f.runSeconds(3);
    EXPECT_FALSE(o.f.logHas("CakeMakingManager4: good bake"));
    EXPECT_FALSE(o.c->isDone);
    EXPECT_EQ(rt::gameClock().timeScale(), 0);

    o.c->Replayyyy();
    o.f.run(1);
    o.c->statusSlider->setValue(0.95f);
    o.c->TurnOnStove();
    o.c->TurnOffStove();
    EXPECT_TRUE(o.f.logHas("CakeMakingManager4: good bake"));
    EXPECT_TRUE(o.c->isDone);
}

TEST(OvenHeat, AFailingVibratorCostsTheTickNothing) {
    OvenScene o("CakeMaking55");
    o.heatGameOn();
    rt::vibrator().failWith("no vibrator");
    o.c->TurnOnStove();
    o.ticks(3);
    EXPECT_NEAR(o.c->statusSlider->value(), 0.03f, 1e-6f);
    // The cooling loop's pending tick still runs once.
    EXPECT_NEAR(o.c->NewBar->value(), 0.555f, 1e-5f);
    rt::vibrator().failWith("");
}

// The timer again while one cools: the count rises and the heat falls twice as fast.
TEST(OvenHeat, ASecondTimerStartRunsASecondCoolingLoop) {
    OvenScene o("CakeMaking55");
    o.heatGameOn();
    const int count = o.c->BowlCount;
    o.c->timerTouch();
    o.f.runSeconds(0.5);
    EXPECT_EQ(o.c->BowlCount, count + 1);
    EXPECT_EQ(o.c->NewBar->value(), 0.5f);
    o.f.runSeconds(1);
    const float before = o.c->NewBar->value();
    o.ticks(10);
    EXPECT_NEAR(before - o.c->NewBar->value(), 0.1f, 1e-4f);
}
