/*
 * Covers dragging in the nail level: tools that glide home after release, and grid items that stay
 * put while a shared preview sprite follows the finger. Pressing an item sets the preview's name
 * and sprite and shows the target slot. The preview touching that slot applies the item and tags
 * the slot "9", and the release hides the slot again unless it has that tag. The tests read the
 * result from flags, positions, sound counts and the log.
 */
#include <gtest/gtest.h>

#include "NailArtFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/draw/ViewCamera.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"

using namespace game;
using namespace game::test;

namespace {

struct NailArtDrag : ::testing::Test {
    NailArtScene s;
    Level2Manager& c = *s.c;
    rt::SceneObject& preview = *c.dummySprite;

    // Both parts count: without the sprite nothing is seen, and without the hit box the preview
    // could not touch a slot.
    bool previewShown() const {
        return preview.requirePart<rt::SpriteView>().enabled() && preview.requirePart<rt::HitBox>().enabled();
    }
    rt::SceneObject& item(const std::string& grid, const std::string& kind, int i) {
        return s.at("itemGrids/" + grid + "/" + kind + "/" + std::to_string(i));
    }
};

} // namespace

TEST_F(NailArtDrag, AReleasedToolGlidesHomeAt700UnitsASecondInItsParentsSpace) {
    rt::SceneObject& tool = *c.TattoTool;
    Drag2& drag = s.dragOf(tool);
    s.f.press(tool);
    s.f.release();
    // Home is the local position recorded for the tool; a press and release without movement
    // leaves the two equal.
    const rt::Vec3 home = drag.startPos;
    EXPECT_EQ(home, tool.localPosition());

    tool.setLocalPosition(home + rt::Vec3{1400, 0, 0});
    // Set by hand to start the glide; the flag stays true while the tool travels and drops on
    // arrival. At 700 units a second, 1400 units take 2 s, so 70 are left after 1.9 s.
    drag.isDone = true;
    s.f.runSeconds(1.9);
    EXPECT_TRUE(drag.isDone);
    EXPECT_NEAR(tool.localPosition().x - home.x, 70, 1);
    s.f.runSeconds(0.15);
    EXPECT_FALSE(drag.isDone);
    EXPECT_EQ(tool.localPosition(), home);

    // Closer than one frame's step: exactly home in the next frame.
    tool.setLocalPosition(home + rt::Vec3{0, 5, 0});
    drag.isDone = true;
    // One frame covers 700 / 60, about 11.7 units, more than the 5 left, so the step must stop at
    // home instead of overshooting.
    s.f.run(1);
    EXPECT_EQ(tool.localPosition(), home);
    EXPECT_FALSE(drag.isDone);

    // Frozen game time: the glide stands still.
    tool.setLocalPosition(home + rt::Vec3{0, 5, 0});
    drag.isDone = true;
    // Done last, because the clock stays frozen for the rest of the test.
    s.f.runtime.clock().setTimeScale(0);
    s.f.run(3);
    EXPECT_EQ(tool.localPosition(), home + rt::Vec3({0, 5, 0}));
    EXPECT_TRUE(drag.isDone);
}

TEST_F(NailArtDrag, ALockedToolNeitherFollowsTheFingerNorGlidesHome) {
    rt::SceneObject& brush = *c.MaskingTool; // locked until an item of the close-up is picked
    // The hit box is switched on so the press can reach the brush; what holds it back is then the
    // lock alone.
    brush.requirePart<rt::HitBox>().setEnabled(true);
    brush.setLocalPosition({-4, -4, 0}); // off the tattoo tool, which rests in front of it
    const rt::Vec3 at = brush.localPosition();
    s.f.press(brush);
    s.f.drag(rt::Vec2{900, 400}, 5);
    EXPECT_EQ(brush.localPosition(), at);
    s.f.release();
    s.f.run(2);
    // No glide begins either, although the release itself is noticed and plays its sound.
    EXPECT_FALSE(s.dragOf(brush).isDone);
    EXPECT_EQ(brush.localPosition(), at);
    EXPECT_EQ(s.plays(&SoundsManagerr::leaveSound), 1) << "the brush's release sound";
}

TEST_F(NailArtDrag, AGridItemPressShowsThePreviewAndItsSlotAndTheReleaseUndoesItUnlessApplied) {
    struct Case {
        void (*tab)(Level2Manager&);
        const char* grid;
        const char* kind;
        rt::Ref<rt::SceneObject> Level2Manager::*slot;
        Level2Manager::Sprites Level2Manager::*sprites;
        // Puts the tag "9" on the slot first, as an earlier applied item would; only then does the
        // slot outlive the release.
        bool appliedBefore;
    } cases[] = {
        {[](Level2Manager& m) { m.ShowBraceletGrid(); }, "BracletGrid", "bracelet", &Level2Manager::braclet,
         &Level2Manager::BraceletSprite, false},
        {[](Level2Manager& m) { m.ShowTattoGrid(); }, "TattoGrid", "tatto", &Level2Manager::tatto,
         &Level2Manager::TattoSprite, false},
        {[](Level2Manager& m) { m.ShowRingsGrid(); }, "ringsGrid", "ringF", &Level2Manager::ringF,
         &Level2Manager::ringFSprite, true},
    };
    for (const Case& k : cases) {
        k.tab(c);
        s.f.runSeconds(0.55);
        rt::SceneObject& slot = *(c.*k.slot);
        if (k.appliedBefore) slot.setTag("9");
        rt::UiScrollView& scroll = *c.sr;
        // Turned on so that both directions can be seen going off at the press; the release
        // restores only the horizontal one.
        scroll.setVertical(true);
        s.f.press(item(k.grid, k.kind, 2));
        EXPECT_EQ(c.decoNUmber, 2) << k.kind;
        EXPECT_EQ(preview.name, k.kind);
        EXPECT_TRUE(previewShown()) << k.kind;
        EXPECT_EQ(preview.requirePart<rt::SpriteView>().sprite(), (c.*k.sprites)[2]) << k.kind;
        EXPECT_TRUE(slot.activeSelf()) << k.kind;
        EXPECT_FALSE(scroll.vertical());
        EXPECT_FALSE(scroll.horizontal());

        // Released away from the slots, so nothing is applied and the press alone decides what
        // must be undone.
        s.f.drag(rt::Vec2{640, 100}, 2); // away from every slot
        s.f.release();
        EXPECT_FALSE(previewShown()) << k.kind;
        EXPECT_EQ(slot.activeSelf(), k.appliedBefore) << k.kind;
        EXPECT_TRUE(scroll.horizontal());
        EXPECT_FALSE(scroll.vertical()) << "vertical scrolling stays off";
    }
    // Two touches per press (the press and the preview's sprite), one leave per release.
    EXPECT_EQ(s.plays(&SoundsManagerr::TouchSound), 6);
    EXPECT_EQ(s.plays(&SoundsManagerr::leaveSound), 3);
}

TEST_F(NailArtDrag, ThePreviewFollowsTheFingerForEveryGridItemAndHidesOnRelease) {
    for (int i : {0, 2}) {
        s.f.press(item("BracletGrid", "bracelet", i));
        for (rt::Vec2 p : {rt::Vec2{300, 300}, rt::Vec2{500, 200}}) {
            s.f.drag(p, 1);
            // The camera stands at z = -10, so a depth of 10 lands on the plane z = 0 where the
            // preview is kept.
            rt::Vec3 w = s.f.runtime.findFirstOfType<rt::ViewCamera>()->screenToWorld(p, 10);
            EXPECT_NEAR(preview.position().x, w.x, 1e-4f);
            EXPECT_NEAR(preview.position().y, w.y, 1e-4f);
            EXPECT_EQ(preview.position().z, 0);
        }
        s.f.release();
        EXPECT_FALSE(preview.requirePart<rt::SpriteView>().enabled());
        EXPECT_FALSE(preview.requirePart<rt::HitBox>().enabled());
        // The item itself is locked by the scene: it stays in its grid.
        EXPECT_EQ(item("BracletGrid", "bracelet", i).localPosition(), (rt::Vec3{0, 2.5f - 2.0f * i, 0}));
    }
}

TEST_F(NailArtDrag, OnlyThePreviewOnItsSlotAppliesAndOnlyOnce) {
    // Same-named items of two grids slide through each other: neither carries a body.
    c.TattoGrid->setLocalPosition({0, 0, 0});
    rt::SceneObject& a = item("BracletGrid", "bracelet", 0);
    rt::SceneObject& b = item("TattoGrid", "tatto", 0);
    // The overlap proves something only if the names match, since it is same-named contact that
    // must stay without effect here.
    ASSERT_EQ(a.name, b.name);
    s.f.runSeconds(0.1);
    EXPECT_EQ(a.position(), b.position());
    EXPECT_EQ(s.plays(&SoundsManagerr::ApplySound), 0);
    EXPECT_FALSE(c.done2->activeSelf());

    // Moved back out of the way, so the drag below meets the bracelet slot without the tattoo
    // items around.
    c.TattoGrid->setLocalPosition({0, -450, 0});
    s.f.press(item("BracletGrid", "bracelet", 1));
    s.f.drag(*c.braclet, 2);
    // The preview rests on the slot for ten more frames, and the count of one shows that lasting
    // contact doesn't apply it again.
    s.f.run(10);
    EXPECT_EQ(s.plays(&SoundsManagerr::ApplySound), 1);
    EXPECT_EQ(s.f.logCount("Level2Manager: bracelet applied 1"), 1);
    s.f.release();
    s.f.run(2);
    // The release two frames ago would have hidden an untagged slot.
    EXPECT_TRUE(c.braclet->activeSelf());
    EXPECT_TRUE(c.braclet->compareTag("9"));
    EXPECT_EQ(c.braclet->requirePart<rt::SpriteView>().sprite(), c.BraceletSprite[1]);
}

TEST_F(NailArtDrag, AGridItemNamedByNoIndexPicksNothing) {
    rt::SceneObject& odd = item("BracletGrid", "bracelet", 1);
    // Renamed after the lookup, because item() builds its path from the name and would no longer
    // find it.
    odd.name = "one";
    // A value other than the default makes it visible that the failed pick leaves the earlier
    // choice alone.
    c.decoNUmber = 2;
    s.f.press(odd);
    EXPECT_EQ(c.decoNUmber, 2);
    EXPECT_FALSE(previewShown());
    EXPECT_FALSE(c.braclet->activeSelf());
    EXPECT_EQ(s.plays(&SoundsManagerr::TouchSound), 1) << "the press's own sound still plays";
    EXPECT_EQ(s.f.logCount("grid item name \"one\" is no index"), 1);
    s.f.release();
}
