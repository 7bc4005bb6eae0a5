#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "levels/common/ProgressRules.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiSlider.h"

using namespace game;
using namespace game::test;

// What each rule takes to complete, played through the frames and physics steps of the scene.
TEST(ProgressRules, EachRuleCompletesOnTheCountTheLevelIsMadeFor) {
    struct Case {
        const char* rule;
        std::function<int(Salon&)> play; // the frames or physics steps until the step completes
        int expected;
    } cases[] = {
        // RubFill, k 0.01: the towel over the head.
        {"rub k 0.01",
         [](Salon& s) {
             s.armNow(s.at("towel"));
             return s.rubUntilLocked(s.at("towel"), s.at("girl/head/headCollider"));
         },
         230},
        // RubFill, k 0.007: the first hand rub.
        {"rub k 0.007",
         [](Salon& s) {
             s.armNow(s.at("hands/handRub1"));
             return s.rubUntilLocked(s.at("hands/handRub1"), s.at("girl/head/headCollider"));
         },
         328},
        // HoldFill: the steamer button held; the press frame is the first held frame.
        {"hold",
         [](Salon& s) {
             rt::SceneObject& btn = s.at("steamer/steamerBtn");
             s.at("steamer").setLocalPosition({0.09f, 2.77f, 0});
             btn.requirePart<rt::HitBox>().setEnabled(true);
             s.f.press(btn);
             int held = 1 + s.runUntil([&] { return s.c->statusSlider->value() > 0.97f; });
             EXPECT_FALSE(s.dragOf(btn).isStop) << "completes on the frame after";
             s.f.run(1);
             EXPECT_TRUE(s.dragOf(btn).isStop);
             EXPECT_FALSE(s.c->isSteamerWorking);
             return held;
         },
         486},
        // MaskPoint: N - 1 distinct spots of four; a spot touched again counts nothing.
        {"spots",
         [](Salon& s) {
             rt::SceneObject& shampoo = s.at("shampoo");
             s.untilArmed(shampoo);
             s.pressAndVisit(shampoo, {&s.at("girl/head/spots/spot0"), &s.at("girl/head/spots/spot1"),
                                       &s.at("girl/head/spots/spot1"), &s.at("girl/head/spots/spot0")});
             EXPECT_EQ(s.c->MaskCounter, 2);
             EXPECT_FALSE(s.dragOf(shampoo).isStop);
             s.f.drag(s.at("girl/head/spots/spot3"), 1);
             s.f.run(1);
             return s.dragOf(shampoo).isStop ? s.c->MaskCounter : -1;
         },
         3},
    };
    for (const Case& k : cases) {
        Salon s;
        s.f.runSeconds(1); // the girl and the first tools in place
        EXPECT_EQ(k.play(s), k.expected) << k.rule;
    }
}

TEST(ProgressRules, RubbingProgressStaysWhenTheToolLeavesAndGoesOnWhenItComesBack) {
    Salon s;
    s.f.runSeconds(1);
    rt::SceneObject& towel = s.at("towel");
    rt::SceneObject& head = s.at("girl/head/headCollider");
    s.armNow(towel);
    s.f.press(towel);
    s.f.drag(head, 1);
    s.f.run(100);
    // The frame that moves it away still begins with an overlapping step: 101 so far.
    s.f.drag(rt::Vec2{100, 100}, 1);
    float kept = s.c->fillValue;
    s.f.run(30);
    EXPECT_EQ(s.c->fillValue, kept);
    EXPECT_FALSE(s.dragOf(towel).isStop);
    s.f.drag(head, 1);
    EXPECT_EQ(s.runUntil([&] { return s.dragOf(towel).isStop; }), 230 - 101);
}

// The additive fill and the spot rule counted on their own, in single precision.
TEST(ProgressRules, AdditiveFillAndSpotCountsAsTheLevelsUseThem) {
    struct Case {
        float amount;
        int steps;
    } cases[] = {{0.002f, 491}, {0.005f, 197}};
    for (const Case& k : cases) {
        rt::test::SceneFixture f;
        rt::UiSlider& bar = f.object("bar").with<rt::UiSlider>();
        int steps = 1;
        while (!addStep(bar, k.amount)) ++steps;
        EXPECT_EQ(steps, k.steps) << k.amount;
        EXPECT_GE(bar.value(), 0.98f) << "the bar shows the fill";
    }
    EXPECT_FALSE(spotsDone(1, 5, SpotsNeeded::allButThree));
    EXPECT_TRUE(spotsDone(2, 5, SpotsNeeded::allButThree));
    EXPECT_TRUE(spotsDone(1, 0, SpotsNeeded::allButThree)) << "no spots: the first touch completes";
    EXPECT_FALSE(spotsDone(2, 5, SpotsNeeded::allButTwo));
    EXPECT_TRUE(spotsDone(3, 5, SpotsNeeded::allButTwo));
    EXPECT_FALSE(spotsDone(3, 5, SpotsNeeded::allButOne));
    EXPECT_TRUE(spotsDone(5, 5, SpotsNeeded::all));
}
