#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/physics/HitBox.h"

using namespace game;
using namespace game::test;

// The big bowl of the "level4" sample, from the burner's end: both pours held to the end, the
// colour, the bowl into the fridge and the fridge held, then the dough and the roller come in.
TEST(BigBowlChain, FromTheBurnersEndToTheDoughInTheLevel4Sample) {
    Kitchen k("level4");
    Level4N& second = *Level4N::instance;
    k.c->startRoutine(k.c->BurnerWait());
    k.f.runSeconds(1.6);
    EXPECT_TRUE(k.f.logHas("Level4N: startBigBowl done"));
    EXPECT_EQ(second.BigBowl->localPosition(), (rt::Vec3{0, 0, 0}));

    EXPECT_EQ(k.holdUntil(*second.FirstBowlButton, [&] { return !second.isPouring; }), 317);
    k.f.release();
    EXPECT_TRUE(second.SecondBowlButton->activeSelf());
    EXPECT_EQ(k.holdUntil(*second.SecondBowlButton, [&] { return !second.isPouring1; }), 317);
    k.f.release();
    EXPECT_FALSE(second.SecondBowlButton->activeSelf());
    EXPECT_EQ(second.BigBowl->child(3).localScale().x, 1.7f);

    k.f.runSeconds(0.6);
    EXPECT_GE(k.holdOverUntilLocked(*second.colorTool, *second.BigBowl), 0);
    k.f.release();
    k.f.runSeconds(5.6);
    EXPECT_TRUE(k.f.logHas("Level4N: colorWait done"));
    EXPECT_TRUE(k.armed(*second.FridgeBowl));

    EXPECT_GE(k.holdOverUntilLocked(*second.FridgeBowl, *k.c->NewFridge), 0);
    k.f.release();
    EXPECT_EQ(k.holdUntil(*k.c->NewFridgeButton, [&] { return !k.c->isFridge; }), 476);
    k.f.release();
    k.f.runSeconds(2.2);
    EXPECT_TRUE(k.f.logHas("Level3N: fridgeWait done"));
    EXPECT_TRUE(k.f.logHas("Level3N: showDogh done"));
    EXPECT_EQ(k.c->shapeDough->localPosition(), (rt::Vec3{2, 1.81f, 0}));
    EXPECT_TRUE(k.c->roller->requirePart<rt::HitBox>().enabled());
    EXPECT_EQ(second.FridgeBowl->localPosition(), (rt::Vec3{-2.66f, -15, 0}));
    EXPECT_EQ(k.f.logCount("fault:"), 0);
}
