#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"

using namespace game;
using namespace game::test;

namespace {

bool barShown(Cake& s) {
    return s.c->statusSlider->object().activeSelf();
}

} // namespace

// The step completes at n - 1 spots: 9 of 10, and a lone spot at its first touch.
TEST(Cream, TheCoatIsDoneAtAllSpotsButOneWithOneCoin) {
    for (int n : {10, 1}) {
        Cake s(std::nullopt);
        s.f.run(1);
        s.c->maskCream1 = s.spots(n);
        s.untilReady(*s.c->knife2);
        EXPECT_TRUE(s.c->creamOnDoll->activeSelf());
        for (int k = 1; k < n - 1; ++k) {
            s.c->creamApply1(*s.c->maskCream1[k - 1]);
            EXPECT_FLOAT_EQ(s.c->statusSlider->value(), 0.1f * static_cast<float>(k)) << k;
            EXPECT_TRUE(barShown(s));
            // A revealed spot never counts again.
            s.c->creamApply1(*s.c->maskCream1[k - 1]);
            EXPECT_EQ(s.c->MaskCounter, k);
        }
        EXPECT_EQ(s.stored("TotalCoins"), -1) << n;
        s.c->creamApply1(*s.c->maskCream1[std::max(n - 2, 0)]);
        EXPECT_EQ(s.stored("TotalCoins"), 1) << n;
        EXPECT_FALSE(barShown(s)) << "reset in the completing call";
        EXPECT_EQ(s.c->fillValue, 0);
        EXPECT_TRUE(s.dragOf(*s.c->knife2).isStop);
        EXPECT_FALSE(s.c->knife2->requirePart<rt::HitBox>().enabled());
        EXPECT_FALSE(s.c->knife2->child(0).requirePart<rt::HitBox>().enabled());
        EXPECT_EQ(s.c->creamOnDoll->requirePart<rt::SpriteView>().maskInteraction(),
                  rt::MaskInteraction::None);
        for (const auto& spot : s.c->maskCream1) EXPECT_FALSE(spot->activeSelf());
        EXPECT_FALSE(s.c->rubSound->isPlaying());
        // creamDone hands over 1.6 s later; the tray's items are ready 1 s after that.
        s.f.runSeconds(2.55);
        EXPECT_FALSE(s.f.logHas("tray 0 ready"));
        s.f.runSeconds(0.1);
        EXPECT_TRUE(s.f.logHas("level5: tray 0 ready")) << n;
    }
}

// Rubbed with the finger: after the coat the knife is locked, its release ignored, and it travels
// down out of view instead of gliding home.
TEST(Cream, TheKnifeIgnoresItsReleaseAfterTheCoat) {
    Cake s(std::nullopt);
    rt::SceneObject& knife = *s.c->knife2;
    s.untilReady(knife);
    s.f.press(knife);
    for (int i = 0; i < 3; ++i) s.f.drag(*s.c->maskCream1[i], 6);
    EXPECT_EQ(s.stored("TotalCoins"), 1);
    s.f.release();
    EXPECT_FALSE(s.dragOf(knife).isDone);
    s.f.runSeconds(0.8);
    EXPECT_NEAR(knife.position().y, -14.33f, 1e-3f);
}

// Every spot under the tip in one physics step: the contacts after the completing one find their
// spots off and count no more, so the coat completes and pays once.
TEST(Cream, SpotsTouchedInTheCompletingStepCompleteItOnce) {
    Cake s(std::nullopt);
    rt::SceneObject& knife = *s.c->knife2;
    s.untilReady(knife);
    rt::Vec3 where = s.c->maskCream1[0]->position();
    for (const auto& spot : s.c->maskCream1) spot->setPosition(where);
    s.f.press(knife);
    s.f.drag(*s.c->maskCream1[0], 3);
    s.f.release();
    s.f.runSeconds(3.0);
    EXPECT_EQ(s.stored("TotalCoins"), 1);
    EXPECT_EQ(s.f.logCount("level5: knife2 done"), 1);
    EXPECT_EQ(s.f.logCount("level5: tray 0 ready"), 1);
}

// The knife path, started directly: two cuts with their clips, then the cream step.
TEST(Cream, TheKnifePathCutsTwiceThenBringsTheCream) {
    Cake s(std::nullopt);
    s.quiet();
    rt::SceneObject& knife = *s.c->knife;
    s.c->startRoutine(s.c->knifeCome());
    s.f.runSeconds(1.45);
    EXPECT_FALSE(s.ready(knife));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.ready(knife));
    rt::ClipPlayer& table = s.c->tableItems->requirePart<rt::ClipPlayer>();
    for (int cut : {1, 2}) {
        s.c->dollCake->child(cut + 1).setActive(true); // the guide, as the press shows it
        s.c->knifeMoveFun();
        EXPECT_EQ(table.playCount("knifeMove" + rt::toText(cut)), 1);
        EXPECT_FALSE(s.ready(knife));
        s.f.runSeconds(0.55);
        EXPECT_FALSE(s.c->dollCake->child(cut + 1).activeSelf());
        s.f.runSeconds(2.5);
        EXPECT_EQ(s.c->knifeCount, cut);
        EXPECT_EQ(s.ready(knife), cut == 1) << cut;
    }
    EXPECT_EQ(s.stored("TotalCoins"), -1) << "a cut pays nothing";
    // 4.6 s after the second cut began, the cream step; armed 1.9 s later.
    s.f.runSeconds(1.5 + 1.85);
    EXPECT_FALSE(s.f.logHas("knife2 ready"));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.f.logHas("level5: knife2 ready"));
    EXPECT_NEAR(knife.localPosition().y, -13.86f, 1e-3f);
}
