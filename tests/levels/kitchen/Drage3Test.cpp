#include <gtest/gtest.h>

#include "platform/anim/ClipPlayer.h"

#include "KitchenFixture.h"
#include "game/Registry.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/scene/SceneLoader.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"

using namespace game;
using namespace game::test;

namespace {

// A kitchen item of the test's own: a Drage3 with a hit area and a body that does not fall.
rt::SceneObject& item(Kitchen& k, const char* name, rt::Vec3 at, const char* tag = nullptr) {
    auto o = k.f.object(name).at(at);
    if (tag) o->setTag(tag);
    o.with<rt::HitBox>()->setSize({1, 1});
    o.with<rt::PhysicsBody2D>()->setSimulated(false);
    o.with<Drage3>();
    return o;
}

rt::SceneObject& target(Kitchen& k, const char* name, rt::Vec3 at, const char* tag = nullptr) {
    auto o = k.f.object(name).at(at);
    if (tag) o->setTag(tag);
    o.with<rt::HitBox>()->setSize({1, 1});
    return o;
}

} // namespace

TEST(Drage3Item, ALockedItemRunsItsSetUpsButNeitherMovesNorGlides) {
    Kitchen k("level3");
    rt::SceneObject& bowl1 = k.at("Bowl1");
    k.armNow(bowl1);
    k.dragOf(bowl1).isStop = true;
    const rt::Vec3 home = bowl1.position();
    k.f.press(bowl1);
    EXPECT_NEAR(bowl1.localEulerAngles().z, 315, 1e-3);
    EXPECT_TRUE(bowl1.child(3).activeSelf());
    k.f.drag(rt::Vec2{900, 500}, 5);
    EXPECT_EQ(bowl1.position(), home);
    k.f.release();
    EXPECT_EQ(bowl1.localEulerAngles().z, 0);
    EXPECT_FALSE(bowl1.child(3).activeSelf());
    EXPECT_FALSE(k.dragOf(bowl1).isDone);
}

TEST(Drage3Item, APressWhileGlidingMakesTheCurrentPlaceHome) {
    Kitchen k("level3");
    rt::SceneObject& powder = k.at("powder");
    powder.setPosition({-5, 3, 0});
    k.armNow(powder);
    k.f.press(powder);
    k.f.drag(rt::Vec2{900, 500}, 1);
    k.f.release();
    EXPECT_TRUE(k.dragOf(powder).isDone);
    k.f.run(3);
    const rt::Vec3 midway = powder.position();
    k.f.press(powder);
    EXPECT_FALSE(k.dragOf(powder).isDone);
    k.f.release();
    k.f.run(10);
    EXPECT_EQ(powder.position(), midway);
}

TEST(Drage3Item, EveryMatchingRowFiresOnBothSides) {
    Kitchen k("level3");
    // "bowl" meets "eyeshadow"; the eyeshadow, tagged "CombMask", meets "bowl".
    rt::SceneObject& bowl = item(k, "bowl", {-6, 4, 0});
    bowl.addPart<rt::ClipPlayer>();
    rt::SceneObject& shadow = item(k, "eyeshadow", {-6, 4, 0}, "CombMask");
    // One item that matches two rows: by the other's name and by its tag.
    rt::SceneObject& fruit = item(k, "fruit", {6, 4, 0}, "dummy4");
    fruit.addPart<HeartBeatAnimationEffect>();
    fruit.addPart<rt::SpriteView>();
    rt::SceneObject& jug = target(k, "MachineJug", {6, 4, 0}, "hairColor13");
    k.f.run(2);
    EXPECT_TRUE(k.dragOf(bowl).isStop);
    EXPECT_EQ(shadow.parent(), &bowl);
    EXPECT_EQ(fruit.parent(), &jug);
    // The tag's row counts the piece into the ice-cream machine.
    k.f.runSeconds(0.4);
    EXPECT_EQ(k.c->sliceCounter, 1);
}

// The knife's row cuts with the ice-cream handler in "level5" and with the juice one elsewhere; a
// "level5" without its fruit logs one line and steps nothing.
TEST(Drage3Item, TheKnifeCutsTheIceCreamFruitOnlyInLevel5) {
    struct Case {
        const char* scene;
        bool fruits;
        const char* line;
        float bar;
    };
    const Case cases[] = {
        {"level5", true, "Level3N: fruitCollider2 done", 0},
        {"level3", true, "Level3N: fruitCollider done", 0},
        {"level5", false, "fruit 0 has no entry in FruitList", 0.979f},
    };
    for (const Case& c : cases) {
        Kitchen k(c.scene);
        if (!c.fruits) k.c->FruitList.clear();
        item(k, "knifeTool", {6, 4, 0});
        target(k, "fruit", {6, 4, 0}, "Finish");
        // One more step of the knife cuts.
        k.c->statusSlider->setValue(0.979f);
        k.f.run(1);
        EXPECT_TRUE(k.f.logHas(c.line)) << c.scene << " " << c.line;
        EXPECT_EQ(k.c->statusSlider->value(), c.bar) << c.scene << " " << c.line;
    }
}

TEST(Drage3Item, EachReleaseStopsThePourSoundsAgainOneSecondLater) {
    Kitchen k("level3");
    rt::SceneObject& knife = item(k, "spatula", {-6, 4, 0}, "Finish");
    k.f.object("stream", &knife).with<rt::EffectEmitter>();
    auto stops = [&] {
        const auto& calls = k.c->powderound->calls();
        return std::count(calls.begin(), calls.end(), "stop");
    };
    k.f.press(knife);
    k.f.release();
    EXPECT_EQ(stops(), 1);
    k.f.runSeconds(0.5);
    knife.child(0).requirePart<rt::EffectEmitter>().play();
    k.f.press(knife);
    k.f.release();
    EXPECT_EQ(stops(), 2);
    k.f.runSeconds(0.5);
    EXPECT_EQ(stops(), 3);
    EXPECT_FALSE(knife.child(0).requirePart<rt::EffectEmitter>().isPlaying());
    k.f.runSeconds(0.5);
    EXPECT_EQ(stops(), 4);
}

// A row that locks an item while it glides home: the item stays where the row's handler left it.
TEST(Drage3Item, ALockThatComesWhileGlidingEndsTheGlide) {
    Kitchen k("level3");
    k.c->stove->setLocalPosition({0.98f, -1.19f, 0});
    k.c->ChoclateCone->setActive(true);
    k.c->ChoclateCone->setLocalPosition({-3.14f, -0.9f, 0});
    rt::SceneObject& pan = *k.c->pan;
    k.armNow(pan);
    k.f.press(pan);
    k.f.drag(rt::Vec2{100, 300}, 1);
    k.f.release();
    ASSERT_GE(k.runUntil([&] { return k.dragOf(pan).isStop; }, 200), 0);
    const rt::Vec3 lockedAt = pan.position();
    k.f.run(30);
    EXPECT_FALSE(k.dragOf(pan).isDone);
    EXPECT_EQ(pan.position(), lockedAt);
    EXPECT_LT(lockedAt.x, -1.5f);
}

TEST(Drage3Item, ARowWithItsControllerGoneLogsOnceAndCallsNothing) {
    rt::test::SceneFixture f;
    registerGameClasses();
    auto powder = f.object("powder");
    powder.with<rt::HitBox>()->setSize({1, 1});
    powder.with<rt::PhysicsBody2D>()->setSimulated(false);
    powder.with<Drage3>();
    f.object("bowl").with<rt::HitBox>()->setSize({1, 1});
    f.run(1);
    EXPECT_EQ(f.logCount("no Level3N in this scene"), 1);
}
