#include <gtest/gtest.h>

#include "levels/common/GrowSelected.h"
#include "levels/common/LevelTweens.h"
#include "platform/tween/Tweens.h"
#include "support/SceneFixture.h"

using namespace game;

TEST(SharedMoves, APickedItemGrowsOnceAndItsSiblingsTakeItsSize) {
    rt::test::SceneFixture f;
    rt::SceneObject& grid = f.object("grid");
    rt::SceneObject& a = f.object("a", &grid);
    rt::SceneObject& b = f.object("b", &grid);
    b.setLocalScale({1.1f, 1.1f, 1.1f}); // the item picked before
    rt::Vec3 tempSize{1.1f, 1.1f, 1.1f};

    EXPECT_TRUE(growSelected(a, grid, tempSize, 0.1f));
    EXPECT_EQ(b.localScale(), (rt::Vec3{1, 1, 1}));
    EXPECT_EQ(a.localScale(), tempSize);
    EXPECT_FLOAT_EQ(a.localScale().x, 1.1f);
    EXPECT_FALSE(growSelected(a, grid, tempSize, 0.1f)) << "the picked item again: nothing";
    EXPECT_FLOAT_EQ(a.localScale().x, 1.1f);
}

TEST(SharedMoves, PlacedAtOnceEndsARunningMoveAndKeepsTheOtherKinds) {
    rt::test::SceneFixture f;
    rt::SceneObject& parent = f.object("parent").at({1, 0, 0});
    rt::SceneObject& item = f.object("item", &parent);
    f.run(1);
    moveLocal(item, {5, 5, 0}, 2);
    rt::tweenScale(item, {{"scale", rt::Vec3{2, 2, 2}}, {"time", 2.0f}});
    f.run(10);
    placeNow(item, {0, 3, 0}, Space::local);
    EXPECT_EQ(item.localPosition(), (rt::Vec3{0, 3, 0}));
    f.run(30);
    EXPECT_EQ(item.localPosition(), (rt::Vec3{0, 3, 0})) << "the old move is gone";
    EXPECT_EQ(rt::countTweens(item), 1) << "the scale goes on";
    placeNow(item, {4, 4, 0}, Space::world);
    f.run(1);
    EXPECT_EQ(item.position(), (rt::Vec3{4, 4, 0}));
}
