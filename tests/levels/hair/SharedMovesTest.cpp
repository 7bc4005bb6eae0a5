/*
 * Tests the moves and pick effects that the levels share, on small scenes built object by object
 * without the salon. Objects are placed first and a frame is run before tweens or the stage act on
 * them. After that the tests run a little longer than a move should take and compare end positions
 * exactly. Log lines, play counts and tween counts show the rest.
 */
#include <gtest/gtest.h>

#include "levels/common/DecorationGrid.h"
#include "levels/common/LevelTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/GrowSelected.h"
#include "support/SceneFixture.h"

using namespace game;

TEST(SharedMoves, APickedItemGrowsOnceAndItsSiblingsTakeItsSize) {
    rt::test::SceneFixture f;
    rt::SceneObject& grid = f.object("grid");
    rt::SceneObject& a = f.object("a", &grid);
    rt::SceneObject& b = f.object("b", &grid);
    b.setLocalScale({1.1f, 1.1f, 1.1f}); // the item picked before
    rt::Vec3 tempSize{1.1f, 1.1f, 1.1f};

    // Item a goes from 1 to 1 + 0.1 = 1.1, while b, which was at 1.1, gets the size a had before.
    // Picking a again returns false and leaves 1.1, not 1.2.
    EXPECT_TRUE(growSelected(a, grid, tempSize, 0.1f));
    EXPECT_EQ(b.localScale(), (rt::Vec3{1, 1, 1}));
    EXPECT_EQ(a.localScale(), tempSize);
    EXPECT_FLOAT_EQ(a.localScale().x, 1.1f);
    EXPECT_FALSE(growSelected(a, grid, tempSize, 0.1f)) << "the picked item again: nothing";
    EXPECT_FLOAT_EQ(a.localScale().x, 1.1f);
}

TEST(SharedMoves, PlacedAtOnceEndsARunningMoveAndKeepsTheOtherKinds) {
    rt::test::SceneFixture f;
    // The parent stands off the origin so that local and world placement differ: world (4, 4, 0)
    // is local (3, 4, 0) for the item.
    rt::SceneObject& parent = f.object("parent").at({1, 0, 0});
    rt::SceneObject& item = f.object("item", &parent);
    f.run(1);
    moveLocal(item, {5, 5, 0}, 2);
    rt::tweenScale(item, {{"scale", rt::Vec3{2, 2, 2}}, {"time", 2.0f}});
    f.run(10);
    placeNow(item, {0, 3, 0}, Space::local);
    EXPECT_EQ(item.localPosition(), (rt::Vec3{0, 3, 0}));
    // Only 40 of the move's 120 frames have passed by the end of this run, so a move that had
    // survived would still be pulling the item away.
    f.run(30);
    EXPECT_EQ(item.localPosition(), (rt::Vec3{0, 3, 0})) << "the old move is gone";
    EXPECT_EQ(rt::countTweens(item), 1) << "the scale goes on";
    placeNow(item, {4, 4, 0}, Space::world);
    f.run(1);
    EXPECT_EQ(item.position(), (rt::Vec3{4, 4, 0}));
}

// Another level's numbers, passed in: grids parked to the right, the bar and the chosen grid on
// their anchors; and a slot that is a UI image.
TEST(SharedMoves, TheDecorationStageTakesItsLevelsOffsetsAndImageSlots) {
    rt::test::SceneFixture f;
    rt::SceneObject& bar = f.object("bar").at({-30, 5, 0});
    rt::SceneObject& barAnchor = f.object("gridPos1").at({-12, 5, 0});
    rt::SceneObject& gridAnchor = f.object("gridPos2").at({-8, 1, 0});
    std::vector<rt::Ref<rt::SceneObject>> grids{&f.object("g0").at({-30, 1, 0}).object(),
                                                &f.object("g1").at({-30, 1, 0}).object()};
    f.run(1);
    // Offsets are added to the anchors' x. Grids park at -8 + 10 = 2, the chosen grid stops at -8,
    // and the bar comes in at -12 and leaves to -12 - 10 = -22.
    DecorationGrid stage(bar, grids, barAnchor, gridAnchor,
                         {.parked = 10, .barIn = 0, .chosen = 0, .barOut = -10});
    stage.arrive();
    f.runSeconds(0.45);
    EXPECT_EQ(bar.position(), barAnchor.position());
    EXPECT_EQ(grids[0]->position(), (rt::Vec3{2, 1, 0}));
    stage.bringIn(1);
    f.runSeconds(0.55);
    EXPECT_EQ(grids[1]->position(), gridAnchor.position());
    // Bringing in one grid leaves the other parked.
    EXPECT_EQ(grids[0]->position(), (rt::Vec3{2, 1, 0}));
    EXPECT_TRUE(f.logHas("currentvalue1"));
    stage.close();
    f.runSeconds(0.45);
    EXPECT_EQ(bar.position(), (rt::Vec3{-22, 5, 0}));

    auto slot = f.object("slot").at({3, 2, 0}).with<rt::UiImage>();
    // Starts disabled, so the check below shows that filling the slot also makes it visible.
    slot->setEnabled(false);
    auto burst = f.object("burst").with<rt::EffectEmitter>();
    auto applied = f.object("applied").with<rt::SoundSource>();
    auto done = f.object("done").with<rt::SoundSource>();
    f.run(1);
    rt::SpritePtr picture = rt::makeRectSprite({1, 0, 0, 1}, 4, 4);
    putOnSlot(slot.object(), SlotKind::image, picture, burst, applied, done);
    EXPECT_EQ(slot->sprite(), picture);
    EXPECT_TRUE(slot->enabled());
    // The burst is moved to the slot before it can be seen there; it was created without a
    // position of its own.
    EXPECT_EQ(burst.object().position(), (rt::Vec3{3, 2, 0}));
    EXPECT_EQ(burst->playCount(), 1);
}
