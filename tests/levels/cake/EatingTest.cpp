#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"

using namespace game;
using namespace game::test;

namespace {

// The tick pressed; the cake to eat shows 0.9 s later.
void closed(Cake& s) {
    s.quiet();
    s.c->tickPress1();
    s.f.runSeconds(1.0);
}

bool biteable(Cake& s) {
    return s.c->cakeEat->requirePart<rt::HitBox>().enabled();
}

} // namespace

// Bites 0, 1 and 2 go in that order; the cake ignores presses for 1.9 s after each; the panel
// shows 1.9 + 2.5 s after the third press.
TEST(Eating, ThreeBitesThenTheLevelUpPanel) {
    Cake s(std::nullopt);
    closed(s);
    rt::SceneObject& cake = *s.c->cakeEat;
    EXPECT_TRUE(cake.activeSelf());
    EXPECT_FALSE(s.c->dollCake->activeSelf());
    EXPECT_TRUE(s.c->texteat->activeSelf());
    EXPECT_FALSE(s.c->tickBtnDec->activeSelf());
    for (int bite = 0; bite < 3; ++bite) {
        ASSERT_TRUE(biteable(s)) << bite;
        s.f.press(cake);
        s.f.release();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cake.child(i).activeSelf(), i > bite) << bite;
        s.f.runSeconds(1.0);
        s.f.press(cake); // ignored
        s.f.release();
        EXPECT_EQ(s.c->eatCount, bite);
        s.f.runSeconds(0.9);
    }
    EXPECT_EQ(s.c->eatCount, 3);
    EXPECT_FALSE(biteable(s));
    s.f.runSeconds(2.4);
    EXPECT_FALSE(s.c->levelUp->activeSelf());
    s.f.runSeconds(0.2);
    EXPECT_TRUE(s.c->levelUp->activeSelf());
    EXPECT_EQ(s.c->levelUpSound->calls().size(), 1u);
}

// Two tick presses run two closings; the third bite still shows the panel once.
TEST(Eating, ASecondTickStillEndsInOnePanel) {
    Cake s(std::nullopt);
    s.quiet();
    s.c->tickPress1();
    s.f.runSeconds(0.2);
    s.c->tickPress1();
    s.f.runSeconds(1.0);
    for (int bite = 0; bite < 3; ++bite) {
        s.f.press(*s.c->cakeEat);
        s.f.release();
        s.f.runSeconds(2.0);
    }
    s.f.runSeconds(3.0);
    EXPECT_TRUE(s.c->levelUp->activeSelf());
    EXPECT_EQ(s.c->levelUpSound->calls().size(), 1u);
    EXPECT_EQ(s.c->congratzSound->calls().size(), 1u);
}

// The bomb blows the cake away 2 s after its button and keeps shaking; retry brings the cake back.
TEST(Eating, TheBombAndRetry) {
    Cake s(std::nullopt);
    s.quiet();
    s.f.clickUi(s.at("Canvas/bombBtn"));
    EXPECT_TRUE(s.c->bomb->requirePart<rt::SpriteView>().enabled());
    EXPECT_TRUE(s.c->bomb->child(0).activeSelf());
    s.f.runSeconds(1.35);
    EXPECT_FALSE(s.c->bomb->requirePart<rt::SpriteView>().enabled());
    EXPECT_FALSE(s.c->dollCake->activeSelf());
    EXPECT_FALSE(s.c->bgBlast->activeSelf());
    s.f.runSeconds(0.7);
    EXPECT_TRUE(s.c->bgBlast->activeSelf());
    EXPECT_GT(rt::countTweens(*s.c->bomb), 0) << "the shake is never stopped";
    s.f.clickUi(s.at("Canvas/bgBlast/retry"));
    EXPECT_FALSE(s.c->bgBlast->activeSelf());
    EXPECT_TRUE(s.c->dollCake->activeSelf());
}

// The way back from the oven, with a stand-in oven scene: the request, then what the oven does
// after a good bake ("cakeBaked" 1, the cake scene again), and the finishing pass follows.
TEST(OvenRoundTrip, TheCakeSceneFinishesAfterTheOven) {
    Cake s(8, "level5");
    s.quiet();
    s.f.runtime.loader().addSceneText("CakeMaking5", R"({"objects": [{"name": "oven"}]})", ".");
    s.c->startRoutine(s.c->ovenSceneCome());
    s.f.runSeconds(1.0);
    ASSERT_EQ(s.f.runtime.activeSceneName(), "CakeMaking5");
    EXPECT_EQ(s.stored("cakeBaked"), 8) << "the cake scene writes no key on its way out";
    s.f.runtime.keyStore().writeInt("cakeBaked", 1);
    s.f.runtime.openScene("level5");
    s.f.runSeconds(0.6);
    ASSERT_EQ(s.f.runtime.activeSceneName(), "level5");
    EXPECT_EQ(s.f.logCount("level5: making pass"), 1);
    EXPECT_EQ(s.f.logCount("level5: finishing pass"), 1);
    EXPECT_EQ(s.stored("cakeBaked"), 8);
    s.f.runSeconds(2.0);
    EXPECT_TRUE(s.f.logHas("level5: knife2 ready"));
}
