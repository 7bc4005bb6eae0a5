#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "levels/common/ProgressRules.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"

using namespace game;
using namespace game::test;

namespace {

float alpha(const level5::ObjectRef& o) {
    return o->requirePart<rt::SpriteView>().color().a;
}

int clipPlays(Cake& s, const std::string& clip) {
    return s.c->tableItems->requirePart<rt::ClipPlayer>().playCount(clip);
}

} // namespace

// A drop onto the bowl pours once: both hit areas are off in the contact's physics step. The
// milk arrives 3.2 s + 2.2 s later; no pour pays.
TEST(Batter, OneDropPoursOnceAndPaysNothing) {
    Cake s;
    s.quiet();
    s.c->startRoutine(s.c->powderCome());
    s.f.runSeconds(1.45);
    EXPECT_FALSE(s.ready(*s.c->powder));
    s.untilReady(*s.c->powder);
    s.f.press(*s.c->powder);
    s.f.drag(*s.c->bowl, 1);
    s.f.run(1);
    EXPECT_FALSE(s.c->bowl->requirePart<rt::HitBox>().enabled());
    EXPECT_TRUE(s.dragOf(*s.c->powder).isStop);
    s.f.drag(*s.c->milk, 2); // away and back: no second pour
    s.f.drag(*s.c->bowl, 2);
    s.f.release();
    s.f.runSeconds(0.2);
    EXPECT_EQ(clipPlays(s, "powderMove5"), 1);
    EXPECT_EQ(s.f.logCount("level5: powder done"), 1);
    s.f.runSeconds(3.0 + 2.2 - 0.1);
    EXPECT_FALSE(s.f.logHas("milk ready"));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.f.logHas("level5: milk ready"));
    EXPECT_EQ(s.stored("TotalCoins"), -1);
}

// The pours and the egg, started by their handlers: the clip, the timeline and the next tool.
TEST(Batter, EachPourHasItsClipAndTimeline) {
    struct Case {
        void (level5::*handler)();
        const char* clip;
        double time;
        const char* next;
    } cases[] = {{&level5::milkPourFun, "milkMove5", 3.2, "egg"},
                 {&level5::eggCrackFun, "eggMove5", 2.3, "sugar"},
                 {&level5::sugarPourFun, "sugarMove5", 3.2, "spoon"},
                 {&level5::powderPourFun2, "powderMove42", 3.2, "milk"}};
    for (const Case& k : cases) {
        Cake s;
        s.quiet();
        (s.c->*k.handler)();
        s.f.runSeconds(0.15);
        EXPECT_EQ(clipPlays(s, k.clip), 1) << k.clip;
        // The next arrival arms its tool 2.2 s after the pour.
        s.f.runSeconds(k.time + 2.2 - 0.2);
        EXPECT_FALSE(s.f.logHas(std::string(k.next) + " ready")) << k.clip;
        s.f.runSeconds(0.1);
        EXPECT_TRUE(s.f.logHas(std::string("level5: ") + k.next + " ready")) << k.clip;
    }
    Cake milk;
    milk.quiet();
    milk.c->milkPourFun();
    milk.f.runSeconds(2.6);
    EXPECT_EQ(milk.c->bowl->child(2).localScale(), (rt::Vec3{1, 1, 1}));
}

// The spoon's sound and sorting order are set by the first contact only, while the sound plays;
// the fill survives a release with the bar shown; the items fade by the fill.
TEST(Batter, TheSpoonStirsFromItsFirstContactAndKeepsTheFillAcrossARelease) {
    Cake s;
    s.quiet();
    s.c->startRoutine(s.c->spoonCome());
    rt::SceneObject& spoon = *s.c->spoon;
    s.untilReady(spoon);
    s.c->spoonRub();
    EXPECT_EQ(s.c->mixSound->calls().size(), 1u);
    EXPECT_EQ(spoon.requirePart<rt::SpriteView>().sortingOrder(), 47);
    spoon.requirePart<rt::SpriteView>().setSortingOrder(10);
    s.c->spoonRub();
    EXPECT_EQ(s.c->mixSound->calls().size(), 1u);
    EXPECT_EQ(spoon.requirePart<rt::SpriteView>().sortingOrder(), 10);

    s.f.press(spoon);
    s.f.drag(s.at("bowl/bowlCollider"), 1);
    ASSERT_GE(s.runUntil([&] { return s.c->fillValue >= 0.5f; }), 0);
    s.f.release();
    float kept = s.c->fillValue;
    s.f.runSeconds(1);
    EXPECT_EQ(s.c->fillValue, kept);
    EXPECT_TRUE(s.c->statusSlider->object().activeSelf());
    EXPECT_FALSE(s.c->mixSound->isPlaying());
    EXPECT_FALSE(s.c->mixParticle->isPlaying());
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(alpha(s.c->bowlItems[i]), 1 - kept) << i;
    EXPECT_FLOAT_EQ(alpha(s.c->bowlItems[3]), kept);
}

// Each mixer completes on its 460th call from 0 with one coin; the items end at 0 and 255. The
// mixer's first call gives 0.995 and 0.005, and 0.9 s after it completes the oven scene is asked
// for, with no key written.
TEST(Batter, TheSpoonAndTheMixerTake460CallsAndThenTheOvenSceneIsAskedFor) {
    Cake s;
    s.quiet();
    s.f.runtime.keyStore().writeInt("cakeBaked", 5);
    struct Case {
        void (level5::*rub)();
        rt::SceneObject* tool;
        int first, incoming;
    } cases[] = {{&level5::spoonRub, &*s.c->spoon, 0, 3}, {&level5::granderRub, &*s.c->grander, 3, 4}};
    int coins = 0;
    for (const Case& k : cases) {
        int calls = 0;
        while (!s.dragOf(*k.tool).isStop && calls < 1000) {
            (s.c->*k.rub)();
            ++calls;
            if (calls == 1 && k.first == 3) {
                EXPECT_FLOAT_EQ(alpha(s.c->bowlItems[3]), 0.995f);
                EXPECT_FLOAT_EQ(alpha(s.c->bowlItems[4]), 0.005f);
            }
        }
        EXPECT_EQ(calls, 460) << k.tool->name;
        EXPECT_EQ(s.stored("TotalCoins"), ++coins);
        for (int i = k.first; i < k.incoming; ++i) EXPECT_EQ(alpha(s.c->bowlItems[i]), 0) << i;
        EXPECT_EQ(alpha(s.c->bowlItems[k.incoming]), 255);
        EXPECT_EQ(k.tool->requirePart<rt::SpriteView>().sortingOrder(), 51);
        EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
        EXPECT_EQ(s.c->fillValue, 0);
    }
    s.f.runSeconds(0.85);
    EXPECT_FALSE(s.f.logHas("scene not found: CakeMaking5"));
    s.f.runSeconds(0.1);
    EXPECT_EQ(s.f.logCount("scene not found: CakeMaking5"), 1);
    EXPECT_EQ(s.stored("cakeBaked"), 5);
}

// The second powder and the second bowl, started directly.
TEST(Batter, TheSecondPowderAndTheSecondBowl) {
    Cake s;
    s.quiet();
    s.c->startRoutine(s.c->powderCome2());
    s.f.runSeconds(1.15);
    EXPECT_FALSE(s.ready(*s.c->powder2));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.ready(*s.c->powder2));
    EXPECT_NEAR(s.c->jug->localPosition().y, -13.6f, 1e-3f);

    s.c->startRoutine(s.c->bowlCome2());
    s.f.runSeconds(0.95);
    EXPECT_TRUE(s.c->handIndi->activeSelf());
    EXPECT_EQ(s.c->handIndi->requirePart<rt::ClipPlayer>().playingClip(), "handIndiBowlShape");
    EXPECT_TRUE(s.c->bowl->requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(s.dragOf(*s.c->bowl).isStop);
    s.c->putDoughInBowl2Fun();
    EXPECT_FALSE(s.c->handIndi->activeSelf());
    EXPECT_TRUE(s.dragOf(*s.c->bowl).isStop);
    EXPECT_EQ(clipPlays(s, "putInShapeBowl"), 1);
    s.f.runSeconds(1.85);
    EXPECT_FALSE(s.c->explosion->isPlaying());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->explosion->isPlaying());
}
