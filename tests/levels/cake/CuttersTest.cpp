#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

bool hit(const rt::SceneObject& o) {
    return o.requirePart<rt::HitBox>().enabled();
}

rt::Color colour(const rt::SceneObject& o) {
    return o.requirePart<rt::SpriteView>().color();
}

// The cutters armed on the rolled sheet, as the roller's end leaves them.
void cuttersReady(Cake& s) {
    s.quiet();
    s.c->doughcake2->setActive(true);
    s.c->startRoutine(s.c->itemsPlaceBlinkCome());
    s.f.runSeconds(1.05);
}

void trayReady(Cake& s) {
    s.quiet();
    s.c->startRoutine(s.c->itemsPlaceBlinkCome2());
    s.f.runSeconds(1.05);
}

} // namespace

// Only the cutter at itemDropCount (the first) is activated, however many there are, and every
// cutter is armed: the others keep the state scene data gave them.
TEST(Cutters, TheLoopShowsTheFirstCutterAndArmsThemAll) {
    Cake s;
    s.quiet();
    rt::SceneObject& third = s.f.object("2", &s.at("cutters")).object();
    third.addPart<rt::SpriteView>();
    third.addPart<rt::HitBox>().setEnabled(false);
    third.addPart<ScaleHelper2>().setEnabled(false);
    third.addPart<level5DragTool>();
    third.setActive(false);
    s.c->itemP.push_back(&third);
    s.c->itemP[1]->setActive(false);
    s.c->itemP[0]->setActive(false);
    s.c->startRoutine(s.c->itemsPlaceBlinkCome());
    s.f.runSeconds(1.05);
    EXPECT_TRUE(s.c->itemP[0]->activeSelf());
    EXPECT_FALSE(s.c->itemP[1]->activeSelf());
    EXPECT_FALSE(third.activeSelf());
    for (const auto& cutter : s.c->itemP) {
        EXPECT_TRUE(hit(*cutter)) << cutter->name;
        EXPECT_TRUE(cutter->requirePart<ScaleHelper2>().enabled()) << cutter->name;
    }
}

// The drop snaps the cutter in 0.6 s: a release meanwhile is ignored, the cutter is hidden at the
// end and its shadow shows untinted; one coin, and the cut hands over 6 s later.
TEST(Cutters, OneDropSnapsTheCutterPaysOnceAndCutsInSixSeconds) {
    Cake s;
    cuttersReady(s);
    rt::SceneObject& cutter = *s.c->itemP[0];
    rt::SceneObject& shadow = *s.c->itemsShadow[0];
    float alpha = colour(shadow).a;
    s.f.press(cutter);
    s.f.drag(shadow, 2);
    s.f.run(1); // the physics step that finds the overlap
    EXPECT_TRUE(s.dragOf(cutter).isStop);
    EXPECT_FALSE(hit(*s.c->itemP[1])) << "the other cutters are not pressable during the snap";
    s.f.release();
    EXPECT_FALSE(s.dragOf(cutter).isDone) << "the release is ignored";
    s.f.runSeconds(0.55);
    EXPECT_TRUE(cutter.activeSelf());
    s.f.runSeconds(0.05);
    EXPECT_FALSE(cutter.activeSelf());
    EXPECT_TRUE(shadow.activeSelf());
    EXPECT_EQ(colour(shadow), (rt::Color{255, 255, 255, alpha}));
    EXPECT_EQ(s.stored("TotalCoins"), 1);
    for (const auto& c : s.c->itemP) EXPECT_FALSE(hit(*c));
    EXPECT_EQ(s.c->itemCount, 0);
    EXPECT_EQ(s.c->itemDropCount, 0);

    // cutShape: 1.5 + 2.5 + 2 x (0.4 + 0.4) + 0.4 = 6 s, then the jar's first colour, ready
    // 1.8 s after that.
    rt::Vec3 shadowStart = shadow.position();
    s.f.runSeconds(6 + 1.8 - 0.05);
    EXPECT_FALSE(s.f.logHas("glitter ready"));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.f.logHas("level5: glitter ready"));
    EXPECT_FALSE(s.c->doughcake2->requirePart<rt::SpriteView>().enabled());
    for (const auto& shape : s.c->shapes) EXPECT_TRUE(shape->requirePart<rt::SpriteView>().enabled());
    // Lifted 2, then dropped 12 from where it stands when the wait ends, a frame before the lift's.
    EXPECT_NEAR(shadow.position().y, shadowStart.y - 10, 0.1f);
    EXPECT_EQ(s.stored("TotalCoins"), 1);
}

// The tray item's shadow and its children all show untinted, each with its own alpha; tryGo
// follows 0.6 s after the drop and the decoration 1 s after that.
TEST(Cutters, TheTrayItemShowsItsWholeShadowAndTheCakeGoesToItsStand) {
    Cake s(std::nullopt);
    trayReady(s);
    rt::SceneObject& shadow = *s.c->itemsShadow2[0];
    ASSERT_EQ(shadow.childCount(), 2);
    std::vector<float> alphas{colour(shadow).a, colour(shadow.child(0)).a, colour(shadow.child(1)).a};
    s.dropOn(*s.c->itemP2[0], shadow);
    s.f.runSeconds(0.6);
    std::vector<rt::SceneObject*> parts{&shadow, &shadow.child(0), &shadow.child(1)};
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(colour(*parts[i]), (rt::Color{255, 255, 255, alphas[i]})) << parts[i]->name;
    EXPECT_EQ(s.stored("TotalCoins"), 1);
    // tryGo shows the stand after its first 0.5 s, the decoration background 0.5 s later.
    s.f.runSeconds(0.45);
    EXPECT_FALSE(s.c->stand->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->stand->activeSelf());
    s.f.runSeconds(0.4);
    EXPECT_FALSE(s.c->bgDeco->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->bgDeco->activeSelf());
    EXPECT_EQ(s.c->dollCake->localScale(), (rt::Vec3{1, 1, 0}));
}

// A held item whose index has no item or shadow changes nothing and says so.
TEST(Cutters, AnItemOutsideItsArraysIsNotPlaced) {
    Cake s;
    cuttersReady(s);
    s.c->itemCount = 2; // two cutters, two shadows
    s.c->itemPlaceFun();
    EXPECT_EQ(s.f.logCount("level5: cutter 2 is not an item with a shadow"), 1);
    for (const auto& c : s.c->itemP) EXPECT_TRUE(hit(*c));
    s.f.runSeconds(1.0);
    EXPECT_EQ(s.stored("TotalCoins"), -1);
}
