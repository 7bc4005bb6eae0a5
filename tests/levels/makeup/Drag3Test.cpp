/*
 * Drives the items of the dress-up grids through press, hold and release. Pressing a tool item
 * shows a ghost with its picture, stops the grid's vertical scrolling and zooms the girl; the
 * release hides the ghost, frees the grid and zooms back. The zoom tests run over scene and
 * category pairs, and the others cover the ghost, items that follow the finger, and the loss of
 * single parts. The grid has to be opened before an item is pressed.
 */
#include <gtest/gtest.h>

#include "DressUpFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiImage.h"
#include "shell/sound/SoundsManagerr.h"

using namespace game;
using namespace game::test;

namespace {

// Used for positions and scales alike. The tolerance allows for rounding at the end of a tween.
bool near(rt::Vec3 a, rt::Vec3 b) {
    return rt::distance(a, b) < 1e-4f;
}

struct Pose {
    rt::Vec3 position;
    rt::Vec3 scale;
};

// The pose after a release in both "Level 4" and "DressUp2"; "Level 3" goes back to the whole view
// instead.
constexpr Pose kLevel4Rest{{0.37f, -1.71f, 0}, {0.94f, 0.94f, 0.94f}};
constexpr Pose kWhole{{0.37f, -2.0f, 0}, {1, 1, 1}};
constexpr Pose kClose{{0.95f, -9.45f, 0}, {2, 2, 2}};
constexpr Pose kFeet{{0.37f, -8.0f, 0}, {1.46f, 1.46f, 1.46f}};
// The z scale is half of x and y, unlike the other poses, whose scale is uniform.
constexpr Pose kFace{{0.37f, 0, 0}, {1.2f, 1.2f, 0.6f}};

struct Zoom {
    const char* scene;
    int category;
    Pose pressed;
    Pose released;
};

void PrintTo(const Zoom& z, std::ostream* os) {
    *os << z.scene << " category " << z.category;
}

class Drag3Zoom : public ::testing::TestWithParam<Zoom> {};

// Demands that all three parts are on, as its counterpart below demands that all are off. A ghost
// with only some of them on fails both, so neither can be replaced by negating the other.
bool ghostShown(const rt::SceneObject& ghost) {
    return ghost.requirePart<rt::HitBox>().enabled() && ghost.requirePart<rt::SpriteView>().enabled() &&
           ghost.requirePart<rt::UiImage>().enabled();
}

bool ghostHidden(const rt::SceneObject& ghost) {
    return !ghost.requirePart<rt::HitBox>().enabled() && !ghost.requirePart<rt::SpriteView>().enabled() &&
           !ghost.requirePart<rt::UiImage>().enabled();
}

} // namespace

TEST_P(Drag3Zoom, ThePressZoomsByTheSceneAndCategoryAndTheReleaseBySceneOnly) {
    const Zoom& z = GetParam();
    DressUp d(z.scene);
    d.openCategory(0);
    d.f.runSeconds(1.1);
    // The number is overwritten after grid 0 has been opened, so the same item can be pressed for
    // every category. This also allows -1, for which there is no grid to open.
    d.c->GridNumber = z.category;
    d.f.press(d.item(0, 0));
    // The pose is read only after the zoom has had time to end; the release gets the same time.
    d.f.runSeconds(1.05);
    EXPECT_TRUE(near(d.girl().localPosition(), z.pressed.position));
    EXPECT_TRUE(near(d.girl().localScale(), z.pressed.scale));
    d.f.release();
    d.f.runSeconds(1.05);
    EXPECT_TRUE(near(d.girl().localPosition(), z.released.position));
    EXPECT_TRUE(near(d.girl().localScale(), z.released.scale));
}

// In "Level 4" category 1 shows the face, 4 and 5 the feet, and 0, 3, 7 and -1 keep the rest pose.
// In the other two scenes category 0 gives the whole view, and 3 or 6 the close one.
INSTANTIATE_TEST_SUITE_P(
    Scenes, Drag3Zoom,
    ::testing::Values(Zoom{"Level 4", 0, kLevel4Rest, kLevel4Rest}, Zoom{"Level 4", 1, kFace, kLevel4Rest},
                      Zoom{"Level 4", 3, kLevel4Rest, kLevel4Rest}, Zoom{"Level 4", 4, kFeet, kLevel4Rest},
                      Zoom{"Level 4", 5, kFeet, kLevel4Rest}, Zoom{"Level 4", 7, kLevel4Rest, kLevel4Rest},
                      Zoom{"Level 4", -1, kLevel4Rest, kLevel4Rest}, Zoom{"DressUp2", 0, kWhole, kLevel4Rest},
                      Zoom{"DressUp2", 3, kClose, kLevel4Rest}, Zoom{"Level 3", 0, kWhole, kWhole},
                      Zoom{"Level 3", 6, kClose, kWhole}));

TEST(Drag3, TheGhostTakesTheItemsPictureAndParentsNameAndFollowsAtDepthZeroWhileHeld) {
    DressUp d;
    d.openCategory(0);
    rt::SceneObject& item = d.item(0, 0);
    rt::SceneObject& ghost = *d.dragOf(item).dragged;
    // Starts the ghost at depth 3, so that the 0 found during the drag must have been set by the
    // drag.
    ghost.setPosition({0, 0, 3});
    auto* sounds = SoundsManagerr::instance.get();
    d.f.press(item);
    EXPECT_EQ(ghost.name, "Dress");
    EXPECT_TRUE(ghostShown(ghost));
    EXPECT_EQ(ghost.requirePart<rt::SpriteView>().sprite(), item.requirePart<rt::UiImage>().sprite());
    // Scrolling is off while the item is held, as the drag would otherwise move the grid too; the
    // release turns it on again.
    EXPECT_FALSE(d.c->CurrentGrid->vertical());
    EXPECT_TRUE(d.c->magicShine->isPlaying());
    EXPECT_EQ(sounds->DropSound->calls().back(), "play DropSound");
    EXPECT_EQ(sounds->dragSound->calls().back(), "play dragSound");
    d.f.drag(rt::Vec2{400, 300}, 3);
    const rt::Vec3 pointer = rt::pointerInput().worldPosition();
    EXPECT_EQ(ghost.position(), (rt::Vec3{pointer.x, pointer.y, 0}));
    // Locked: the item stays in its grid.
    EXPECT_EQ(item.localPosition(), d.dragOf(item).startPos);
    d.f.release();
    EXPECT_TRUE(ghostHidden(ghost));
    EXPECT_TRUE(d.c->CurrentGrid->vertical());
    EXPECT_EQ(sounds->leaveSound->calls().back(), "play leaveSound");
    // The item never left its place, so there is no glide to run.
    EXPECT_FALSE(d.dragOf(item).isDone);
}

TEST(Drag3, AnItemThatFollowsTheFingerGlidesHome700LocalUnitsASecond) {
    DressUp d;
    d.openCategory(0);
    rt::SceneObject& item = d.item(0, 1);
    const rt::Vec3 home = item.localPosition();
    d.f.press(item);
    d.f.drag(rt::Vec2{50, 100}, 2);
    const rt::Vec3 pointer = rt::pointerInput().worldPosition();
    EXPECT_NEAR(item.position().x, pointer.x, 1e-4f);
    EXPECT_NEAR(item.position().y, pointer.y, 1e-4f);
    const float away = rt::distance(item.localPosition(), home);
    d.f.release();
    // The release already takes the first step of the glide: 700 units a second at 60 steps a
    // second is about 11.7 units.
    EXPECT_NEAR(rt::distance(item.localPosition(), home), away - 700.0f / 60, 1e-3f);
    // The time for the full distance, on top of that first step, so the item must be exactly home
    // with its glide ended.
    d.f.runSeconds(away / 700);
    EXPECT_EQ(item.localPosition(), home);
    EXPECT_FALSE(d.dragOf(item).isDone);
    // Let go over itself, it also clicked.
    EXPECT_EQ(d.spriteOf(*d.c->Dress), d.c->LowerDress[1]);
}

TEST(Drag3, AnItemNotTaggedToolOnlySparklesAndSounds) {
    DressUp d;
    d.openCategory(1);
    // Leaves the opening time to end, so that the girl's position is read at rest and any later
    // change would come from the press.
    d.f.runSeconds(1.1);
    rt::SceneObject& ghost = *d.dragOf(d.item(0, 0)).dragged;
    const rt::Vec3 girlAt = d.girl().localPosition();
    d.f.press(d.item(1, 0));
    EXPECT_TRUE(d.c->magicShine->isPlaying());
    EXPECT_TRUE(ghostHidden(ghost));
    EXPECT_TRUE(d.c->CurrentGrid->vertical());
    d.f.release();
    d.f.runSeconds(0.6);
    EXPECT_EQ(d.girl().localPosition(), girlAt);
}

TEST(Drag3, ADummyGhostLosesItsHitAreaAtAnyReleaseAndInLevel5TheGridScrollsSideways) {
    for (const char* scene : {"level5", "DressUp2"}) {
        DressUp d(scene);
        d.openCategory(0);
        rt::SceneObject& ghost = *d.dragOf(d.item(0, 0)).dragged;
        ghost.setTag("dummy");
        ghost.requirePart<rt::HitBox>().setEnabled(true);
        // Switched off first, so that sideways scrolling found after the release must have been
        // turned on by it, which happens in "level5" alone.
        d.c->CurrentGrid->setHorizontal(false);
        // A press on nothing, then its release.
        d.f.press(rt::Vec2{640, 100});
        EXPECT_TRUE(ghost.requirePart<rt::HitBox>().enabled()) << scene;
        d.f.release();
        EXPECT_FALSE(ghost.requirePart<rt::HitBox>().enabled()) << scene;
        EXPECT_EQ(d.c->CurrentGrid->horizontal(), std::string(scene) == "level5") << scene;
    }
}

TEST(Drag3, MissingGhostHolderOrPictureSkipOnlyTheirOwnSteps) {
    DressUp d;
    d.openCategory(0);
    d.f.runSeconds(1.1);
    rt::SceneObject& item = d.item(0, 0);
    rt::SceneObject& ghost = *d.dragOf(item).dragged;

    // No picture: the ghost keeps its sprite, the rest of the set-up goes on.
    const rt::SpritePtr before = ghost.requirePart<rt::SpriteView>().sprite();
    // The picture is taken from the item and not from the ghost, whose own image is still needed
    // to show it.
    d.f.runtime.destroyPart(item.requirePart<rt::UiImage>());
    d.f.run(1);
    d.f.press(item);
    EXPECT_EQ(ghost.requirePart<rt::SpriteView>().sprite(), before);
    EXPECT_TRUE(ghostShown(ghost));
    d.f.release();
    // Lets the girl finish her way back before the next part places her by hand.
    d.f.runSeconds(1.05);

    // No ghost: no zoom at the press; the release still brings the girl back.
    d.dragOf(item).dragged = nullptr;
    // A place that belongs to none of the poses, so even the start of a zoom at the press would be
    // noticed.
    d.girl().setLocalPosition({4, 4, 0});
    d.f.press(item);
    d.f.runSeconds(0.6);
    EXPECT_EQ(d.girl().localPosition(), (rt::Vec3{4, 4, 0}));
    d.f.release();
    d.f.runSeconds(0.6);
    EXPECT_TRUE(near(d.girl().localPosition(), kLevel4Rest.position));

    // No sound holder: silence, and the press goes on.
    d.f.runtime.destroyPart(*SoundsManagerr::instance);
    d.f.run(1);
    // The ghost is given back, so that the sound holder is the only thing lacking in this part.
    d.dragOf(item).dragged = &ghost;
    d.f.press(item);
    EXPECT_TRUE(ghostShown(ghost));
    d.f.release();
    // Unlike the finish of the lashes, a press without the sound holder leaves no line in the log.
    EXPECT_EQ(d.f.logCount("no SoundsManagerr"), 0);
}

TEST(Drag3, WithTheControllerGoneThePressAndReleaseSayItOnceEachAndShowTheGhost) {
    DressUp d;
    d.openCategory(0);
    rt::SceneObject& item = d.item(0, 0);
    rt::SceneObject& ghost = *d.dragOf(item).dragged;
    d.f.runtime.destroyPart(*d.c);
    d.f.run(1);
    d.f.press(item);
    EXPECT_TRUE(ghostShown(ghost));
    d.f.release();
    EXPECT_TRUE(ghostHidden(ghost));
    // One line comes from the press and one from the release. The ghost does not depend on the
    // controller, so it is still shown and hidden.
    EXPECT_EQ(d.f.logCount("Canvas/grids/grid0/Dress/0 Drag3: no DressUpManager in this scene"), 2);
}

TEST(Drag3, TheSampleStepsLeaveTheDressTheGhostTheGirlAndTheBar) {
    DressUp d;
    d.f.runSeconds(1.5);
    d.openCategory(0);
    d.f.runSeconds(0.45);
    d.f.clickUi(d.item(0, 0));
    EXPECT_EQ(d.spriteOf(*d.c->Dress), d.c->LowerDress[0]);
    d.f.runSeconds(1);
    rt::SceneObject& ghost = *d.dragOf(d.item(0, 0)).dragged;
    d.f.press(d.item(0, 1));
    // Dragging item 1 onto the girl must replace the dress put on by the click, so the sprite
    // changes from entry 0 to entry 1.
    d.f.drag(d.girl(), 12);
    d.f.release();
    d.f.runSeconds(1.1);
    EXPECT_EQ(d.spriteOf(*d.c->Dress), d.c->LowerDress[1]);
    EXPECT_TRUE(ghostHidden(ghost));
    // Hiding the ghost does not clear the name it took at the press.
    EXPECT_EQ(ghost.name, "Dress");
    EXPECT_TRUE(near(d.girl().localPosition(), kLevel4Rest.position));
    EXPECT_TRUE(near(d.girl().localScale(), kLevel4Rest.scale));
    // Past the grid's hint the bar stands at 1; two steps down.
    ASSERT_EQ(d.barOf(0).value(), 1);
    // Each click lowers the bar by 0.1, so two take it from 1 to 0.8.
    d.f.clickUi(d.grid(0).child(3));
    d.f.clickUi(d.grid(0).child(3));
    EXPECT_FLOAT_EQ(d.barOf(0).value(), 0.8f);
}
