/*
 * Follows one finger's nail through the close-up, from the tap that zooms in to the finish that
 * returns to the hand. A kind button picks a grid and arms that group's spots, an item gives the
 * group its sprite and brings the brush, and brushing enough spots fixes the sprite on the group's
 * child. The finish copies those children to the hand's finger. Much of this runs on timers, so
 * the tests step the clock to moments just before and after a change; tests with a case table
 * build a new scene per case to keep state from leaking.
 */
#include <gtest/gtest.h>

#include "NailArtFixture.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/draw/ViewCamera.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

rt::SpriteView& viewOf(const rt::SceneObject& o) {
    return o.requirePart<rt::SpriteView>();
}

// Armed takes the object, its mask and its hit box together; the tests switch parts off to see
// whether a pick puts them back.
bool spotArmed(const rt::SceneObject& spot) {
    return spot.activeSelf() && spot.requirePart<rt::MaskShape>().enabled() &&
           spot.requirePart<rt::HitBox>().enabled();
}

// Members initialise in declaration order, and this relies on it: the scene must exist before its
// manager is read and the main camera is looked up, and cam comes from camera.
struct NailArtCloseUp : ::testing::Test {
    NailArtScene s;
    Level2Manager& c = *s.c;
    rt::ViewCamera& camera = *rt::ViewCamera::main();
    rt::SceneObject& cam = camera.object();
};

} // namespace

TEST_F(NailArtCloseUp, AFingerTapZoomsInThenShowsTheCloseUpReset) {
    c.NailNumber = 4;
    c.toneCounter = 2;
    // Groups 1 to 4 are made to look painted beforehand, so the cleared sprites and disabled views
    // below can come only from the tap.
    for (int k = 1; k < 5; ++k) {
        viewOf(s.group(k)).setEnabled(true);
        viewOf(s.group(k).child(0)).setEnabled(true);
        viewOf(s.group(k).child(0)).setSprite(c.StonesSprites[0]);
    }
    rt::SceneObject& button = s.at("Canvas/FingerButtons/3");
    const rt::Vec3 b = button.position();
    s.click("Canvas/FingerButtons/3");
    EXPECT_EQ(c.FingerNumber, 3);
    // The camera aims at the button's x and y but keeps its own depth of -10.
    EXPECT_EQ(c.CamPos, (rt::Vec3{b.x, b.y, -10}));
    EXPECT_EQ(button.requirePart<rt::UiImage>().color().a, 0);
    EXPECT_FALSE(c.FingerButtons->activeSelf());
    EXPECT_FALSE(s.at("itemGrids").activeSelf());
    // Group 0 and its fixed child both start from the plain nail of the chosen shape, here index
    // 4.
    EXPECT_EQ(viewOf(s.group(0)).sprite(), c.DefaultNailSprite[4]);
    EXPECT_EQ(viewOf(s.group(0).child(0)).sprite(), c.DefaultNailSprite[4]);
    for (int k = 1; k < 5; ++k) {
        EXPECT_FALSE(viewOf(s.group(k)).enabled()) << k;
        EXPECT_FALSE(viewOf(s.group(k).child(0)).enabled()) << k;
        EXPECT_EQ(viewOf(s.group(k).child(0)).sprite(), nullptr) << k;
    }

    // Seconds from the tap: where the camera is and how wide it sees.
    struct Point {
        // Counted from the tap, not from the previous row. Zooming in takes one second from 6.4 to
        // 0.1: 0.5 s gives the midpoint 3.25, and 0.95 s gives 6.4 - 5.985 = 0.415. Zooming out
        // runs at the same rate, so 1.05 s is at 0.415 again.
        double at;
        float x, y, size;
        float near = 0.05f; // a frame of the move
    } timeline[] = {
        {0.5, b.x / 2, b.y / 2, 3.25f},
        {0.95, b.x * 0.95f, b.y * 0.95f, 6.4f - 0.95f * 6.3f},
        {1.05, b.x * 0.75f, b.y * 0.75f, 0.1f + 0.05f * 6.3f,
         0.4f}, // the close-up; the camera heads back fast
        {2.0, 0, 0, 6.4f},
    };
    double t = 0;
    for (const Point& p : timeline) {
        // Runs only the difference, as the rows hold times since the tap: 0.5, then 0.45, 0.1 and
        // 0.95 s.
        s.f.runSeconds(p.at - t);
        t = p.at;
        EXPECT_NEAR(cam.position().x, p.x, p.near) << p.at;
        EXPECT_NEAR(cam.position().y, p.y, p.near) << p.at;
        EXPECT_EQ(cam.position().z, -10);
        EXPECT_NEAR(camera.orthographicSize(), p.size, 0.12f) << p.at;
        // The close-up appears at the turn of the zoom, when the view is at its narrowest: off at
        // 0.95 s, on at 1.05 s.
        EXPECT_EQ(c.SecondWorking->activeSelf(), p.at > 1) << p.at;
    }
    // Two more frames let the moves end, after which the exact values are compared without a
    // tolerance.
    s.f.run(2);
    EXPECT_EQ(cam.position(), (rt::Vec3{0, 0, -10}));
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 6.4f);
    EXPECT_FALSE(c.DecoratedHand->activeSelf());
    EXPECT_TRUE(c.Grid2Parent->activeSelf());
    EXPECT_EQ(c.finger->sprite(), c.fingerSprite[2]);
    for (const auto& grid : c.DecoGrids) EXPECT_EQ(grid->localPosition(), (rt::Vec3{0, -570, 0}));
    EXPECT_EQ(c.TattoTool->localPosition(), Level2Manager::toolsPark);
}

TEST_F(NailArtCloseUp, AFingerTapWithoutAPlainNailForTheShapeChangesNothing) {
    c.NailNumber = 6; // past the six plain nails
    s.click("Canvas/FingerButtons/1");
    // Past the one second at which a valid tap would have shown the close-up, so a delayed start
    // would be noticed too.
    s.f.runSeconds(1.2);
    EXPECT_TRUE(c.FingerButtons->activeSelf());
    EXPECT_FALSE(c.SecondWorking->activeSelf());
    EXPECT_EQ(cam.position(), (rt::Vec3{0, 0, -10}));
    EXPECT_EQ(s.f.logCount("no plain nail for shape 6"), 1);
}

TEST_F(NailArtCloseUp, AKindShowsItsGridArmsItsGroupAndPutsColourOrRainbowOnTop) {
    s.openCloseUp(0);
    const rt::Vec3 place = c.pos->localPosition();
    struct Case {
        int kind, limit;
        int colourOrder, rainbowOrder;
    } cases[] = {{2, 4, 2, 4}, {3, 4, 2, 4}, {0, 6, 4, 2}};
    // The cases share one scene and their order counts. Kind 2 puts the rainbow at 4 and colour at
    // 2, kind 3 still finds them so, and kind 0 then swaps them.
    for (const Case& k : cases) {
        s.click("SecondWorking/kinds/" + std::to_string(k.kind));
        EXPECT_EQ(c.currentGrid, k.kind);
        // limit follows the number of spots in the chosen group: the brush pass test adds four
        // spots to group 0 and gets 10 instead of 6.
        EXPECT_EQ(c.limit, k.limit);
        EXPECT_EQ(c.sb.get(), &c.DecoGrids[k.kind]->child(1).requirePart<rt::UiScrollbar>());
        EXPECT_EQ(c.sr.get(), &c.DecoGrids[k.kind]->requirePart<rt::UiScrollView>());
        // The bar slides from 1 to 0 in about a second, as the readings at 0.5 s and 1.05 s below
        // confirm; 0.04 allows for about two frames.
        EXPECT_NEAR(c.sb->value(), 1, 0.04f);
        for (int g = 0; g < 5; ++g) {
            EXPECT_EQ(viewOf(s.group(g)).enabled(), g == k.kind) << g;
            EXPECT_EQ(s.spotsOf(g).activeSelf(), g == k.kind) << g;
        }
        for (rt::SceneObject* spot : s.spotsOf(k.kind).children()) EXPECT_TRUE(spotArmed(*spot));
        EXPECT_EQ(viewOf(s.group(0)).sortingOrder(), k.colourOrder);
        EXPECT_EQ(viewOf(s.group(2)).sortingOrder(), k.rainbowOrder);

        s.f.runSeconds(0.5);
        EXPECT_NEAR(c.sb->value(), 0.5f, 0.04f);
        EXPECT_EQ(c.DecoGrids[k.kind]->localPosition(), place) << "the later move replaced the move aside";
        for (size_t g = 0; g < c.DecoGrids.size(); ++g)
            if (static_cast<int>(g) != k.kind) {
                // The parentheses around the braces are needed: a macro splits its arguments at
                // commas that only braces enclose.
                EXPECT_EQ(c.DecoGrids[g]->localPosition(), place + rt::Vec3({1900, 0, 0})) << g;
            }
        s.f.runSeconds(0.55);
        EXPECT_EQ(c.sb->value(), 0);
    }
}

// The sprite set depends on the nail shape and on the scene. Shape 3 takes PatternSprites4 in
// NailArt, yet PatternSprites in Level4. The parent's name decides whether the pick counts: under
// "elsewhere" the index is stored and the spots are armed, but the group keeps its sprite and the
// brush stays away.
TEST_F(NailArtCloseUp, APickedItemPaintsItsGroupFromTheSetOfItsKindAndBringsTheBrush) {
    struct Case {
        const char* scene;
        int nail, kind;
        const char* method;
        const char* grid;
        const char* parent;
        int item;
        // A function instead of a sprite, because the manager it reads from is created later, once
        // per case.
        rt::SpritePtr* (*expected)(Level2Manager&); // null: the group keeps its sprite
        bool rearmed, brushComes;
    } cases[] = {
        {"NailArt", 3, 0, "ChangeColor", "ColorGrid", "NailColor", 2,
         [](Level2Manager& m) { return &m.ColorSprites4[2]; }, true, true},
        {"NailArt", 3, 1, "ChangePatter", "PatternGrid", "NailPattern", 1,
         [](Level2Manager& m) { return &m.PatternSprites4[1]; }, true, true},
        {"Level4", 3, 1, "ChangePatter", "PatternGrid", "NailPattern", 1,
         [](Level2Manager& m) { return &m.PatternSprites[1]; }, true, true},
        {"NailArt", 1, 2, "ChangeRainbow", "RainbowGrid", "NailRainbow", 0,
         [](Level2Manager& m) { return &m.RainbowSprites2[0]; }, true, true},
        {"NailArt", 1, 2, "ChangeRainbow", "RainbowGrid", "elsewhere", 0, nullptr, true, false},
        {"NailArt", 0, 3, "Changestone", "StoneGrid", "NailStone", 2,
         [](Level2Manager& m) { return &m.StonesSprites[2]; }, false, true},
        {"NailArt", 0, 4, "ChangeRing", "RingGrid", "fingerring", 1,
         [](Level2Manager& m) { return &m.RingSprites[1]; }, true, true},
    };
    for (const auto& k : cases) {
        NailArtScene n(k.scene);
        Level2Manager& m = *n.c;
        m.NailNumber = k.nail;
        n.openCloseUp(1);
        n.chooseKind(k.kind);
        rt::SceneObject& spot = n.spotsOf(k.kind).child(0);
        // Disarmed by hand so that rearming can be seen. Stones are the exception in the table:
        // their pick leaves this spot off.
        spot.requirePart<rt::MaskShape>().setEnabled(false);
        spot.requirePart<rt::HitBox>().setEnabled(false);
        rt::SceneObject& holder = n.at(std::string("Grid2Parent/") + k.grid).child(0);
        // Set after the holder is found by its position in the grid, so the "elsewhere" case can
        // rename it without breaking the lookup.
        holder.name = k.parent;
        rt::SceneObject& b = holder.child(k.item);
        rt::SpritePtr groupBefore = viewOf(n.group(k.kind)).sprite();
        rt::SpritePtr brushBefore = viewOf(*m.MaskingTool).sprite();
        // Left over from an imagined earlier pass; the pick must start the count again at 0.
        m.StyleMaskCounter = 2;
        n.f.clickUi(b);
        std::string what = std::string(k.scene) + " " + k.method + " " + k.parent;
        EXPECT_EQ(m.decoNUmber, k.item) << what;
        EXPECT_EQ(m.StyleMaskCounter, 0) << what;
        EXPECT_EQ(viewOf(n.group(k.kind)).sprite(), k.expected ? *k.expected(m) : groupBefore) << what;
        EXPECT_EQ(spotArmed(spot), k.rearmed) << what;
        // Only a colour changes the brush's own picture, using the same index as the item.
        EXPECT_EQ(viewOf(*m.MaskingTool).sprite(),
                  std::string(k.method) == "ChangeColor" ? m.NailToolSprites[k.item] : brushBefore)
            << what;
        EXPECT_EQ(m.rays->parent(), &b) << what;
        EXPECT_EQ(m.rays->localScale(), (rt::Vec3{8, 8, 0}));
        EXPECT_EQ(m.hitEffect->object().position(), b.position());
        n.f.runSeconds(0.55);
        // Checked after the brush has had time to arrive: one that comes is unlocked, at its
        // working place and able to touch spots; one that doesn't fails all three.
        EXPECT_EQ(!n.dragOf(*m.MaskingTool).isStop, k.brushComes) << what;
        EXPECT_EQ(m.MaskingTool->localPosition() == rt::Vec3({-2.35f, -1, 0}), k.brushComes) << what;
        EXPECT_EQ(m.MaskingTool->child(0).requirePart<rt::HitBox>().enabled(), k.brushComes) << what;
    }
}

// A pass ends at limit - 3 spots: 6 spots need 3, and 10 need 7.
TEST_F(NailArtCloseUp, ABrushPassCompletesThreeSpotsShortFixesTheLayerAndRestsTheBrush) {
    struct Case {
        int extraSpots, completesAt;
    } cases[] = {{0, 3}, {4, 7}};
    for (const Case& k : cases) {
        NailArtScene n;
        Level2Manager& m = *n.c;
        n.openCloseUp(2);
        rt::SceneObject& spots = n.spotsOf(0);
        // The spots must be added before the kind is chosen, since the assertion after that choice
        // expects limit to include them. Their y values run -0.8, -0.3, 0.2 and 0.7.
        for (int i = 0; i < k.extraSpots; ++i) n.addSpot(spots, {1.2f, -0.8f + 0.5f * i, 0});
        n.chooseKind(0);
        ASSERT_EQ(m.limit, 6 + k.extraSpots);
        n.click("Grid2Parent/ColorGrid/NailColor/1");
        n.f.runSeconds(0.55);
        rt::SceneObject& brush = *m.MaskingTool;
        // Stops one spot short, so the single drag below is the contact that completes the pass.
        n.brushOver(brush, spots, k.completesAt - 1);
        EXPECT_EQ(m.StyleMaskCounter, k.completesAt - 1);
        EXPECT_FALSE(spots.child(0).requirePart<rt::MaskShape>().enabled()) << "the new item shows there";
        EXPECT_FALSE(n.f.logHas("brush pass done"));
        n.f.drag(spots.child(k.completesAt - 1), 1);
        n.f.run(1);
        EXPECT_TRUE(n.f.logHas("Level2Manager: brush pass done"));
        EXPECT_EQ(m.StyleMaskCounter, 0);
        EXPECT_TRUE(n.dragOf(brush).isStop);
        EXPECT_FALSE(brush.requirePart<rt::HitBox>().enabled());
        EXPECT_FALSE(brush.child(0).requirePart<rt::HitBox>().enabled());

        // The layer is fixed on top of the rainbow group.
        rt::SpriteView& fixed = viewOf(n.group(0).child(0));
        EXPECT_EQ(fixed.sprite(), m.ColorSprites[1]);
        EXPECT_TRUE(fixed.enabled());
        // From the top: the colour group being painted at 4, its fixed layer at 3, the rainbow
        // group at 2 and the rainbow's fixed layer at 1. A new pass can thus cover the old colour
        // while the rainbow stays beneath both.
        EXPECT_EQ(fixed.sortingOrder(), 3);
        EXPECT_EQ(viewOf(n.group(0)).sortingOrder(), 4);
        EXPECT_EQ(viewOf(n.group(2)).sortingOrder(), 2);
        EXPECT_EQ(viewOf(n.group(2).child(0)).sortingOrder(), 1);
        // Armed again at once, ready for another pass over the same nail.
        for (rt::SceneObject* spot : spots.children()) EXPECT_TRUE(spotArmed(*spot));

        n.f.release();
        n.f.runSeconds(0.95);
        // Ten units to the left of the working place at x = -2.35. The done button follows about a
        // second after the pass, hence the checks on both sides of that moment.
        EXPECT_EQ(brush.localPosition(), (rt::Vec3{-12.35f, -1, 0}));
        EXPECT_FALSE(m.done2->activeSelf());
        n.f.runSeconds(0.1);
        EXPECT_TRUE(m.done2->activeSelf());
        // A stray count set during the rest; unlocking the brush must also clear it, or the next
        // pass would end early.
        m.StyleMaskCounter = 4;
        n.f.runSeconds(1.0);
        EXPECT_FALSE(n.dragOf(brush).isStop);
        EXPECT_TRUE(brush.requirePart<rt::HitBox>().enabled());
        EXPECT_TRUE(brush.child(0).requirePart<rt::HitBox>().enabled());
        EXPECT_EQ(m.StyleMaskCounter, 0);
    }
}

TEST_F(NailArtCloseUp, WithNoKindChosenTheFirstBrushContactCompletesAPass) {
    EXPECT_EQ(c.limit, 0);
    // Calls the contact handler directly. With limit still 0, the first contact already exceeds
    // limit - 3.
    c.StyleMaskCollider2(s.spotsOf(0).child(0));
    EXPECT_TRUE(s.f.logHas("Level2Manager: brush pass done"));
}

// The hand's finger has room for two orders, 2 above 1, so the close-up's orders are reduced to
// which layer was on top: fixed colour at 3 gives colour 2 and rainbow 1, at 1 the reverse.
TEST_F(NailArtCloseUp, TheFinishCopiesTheLayersToTheHandsFingerAndZoomsBack) {
    struct Case {
        int colourFixedOrder; // as the passes left it
        int handColour, handRainbow;
    } cases[] = {{3, 2, 1}, {1, 1, 2}};
    for (const Case& k : cases) {
        NailArtScene n;
        Level2Manager& m = *n.c;
        // Looked up again after the case's scene is built, because the fixture's camera reference
        // was taken with the fixture's own scene.
        rt::ViewCamera& cameraNow = *rt::ViewCamera::main();
        rt::SceneObject& camObject = cameraNow.object();
        n.openCloseUp(4);
        viewOf(n.group(0).child(0)).setSortingOrder(k.colourFixedOrder);
        viewOf(n.group(3).child(0)).setSprite(m.StonesSprites[1]);
        // Copied before the click, as the target the camera must still be at halfway through the
        // return.
        const rt::Vec3 camPos = m.CamPos;
        n.click("SecondWorking/finish");
        rt::SceneObject& hand = *m.DFingers[4];
        EXPECT_EQ(viewOf(hand.child(0)).sprite(), m.DefaultNailSprite[0]) << "the plain nail at least";
        EXPECT_EQ(viewOf(hand.child(1)).sprite(), nullptr) << "never painted";
        EXPECT_EQ(viewOf(hand.child(3)).sprite(), m.StonesSprites[1]);
        EXPECT_EQ(viewOf(hand.child(0)).sortingOrder(), k.handColour);
        EXPECT_EQ(viewOf(hand.child(2)).sortingOrder(), k.handRainbow);
        // Shown by hand so that its hiding, between 0.5 and 0.75 s, can be observed.
        m.done2->setActive(true);

        // Seconds from the finish button.
        n.f.runSeconds(0.15);
        EXPECT_FALSE(m.DecoratedHand->activeSelf());
        n.f.runSeconds(0.1); // 0.25: the hand view with the decorated finger
        EXPECT_TRUE(m.DecoratedHand->activeSelf() && m.FingerButtons->activeSelf() && hand.activeSelf());
        EXPECT_FALSE(m.Grid2Parent->activeSelf() || m.SecondWorking->activeSelf());
        EXPECT_TRUE(n.at("itemGrids").activeSelf());
        n.f.runSeconds(0.25); // 0.5: the zoom out started at 0.2 is the one drawn
        // 0.3 s into a zoom of 6.3 units a second: 0.1 + 1.89 = 1.99. A zoom counted from the
        // click would be at 3.25, far outside the tolerance.
        EXPECT_NEAR(cameraNow.orthographicSize(), 0.1f + 0.3f * 6.3f, 0.12f);
        EXPECT_NEAR(camObject.position().x, camPos.x, 1e-4f);
        EXPECT_NEAR(camObject.position().y, camPos.y, 1e-4f);
        EXPECT_TRUE(m.done2->activeSelf());
        n.f.runSeconds(0.25); // 0.75
        EXPECT_FALSE(m.done2->activeSelf());
        n.f.runSeconds(0.5); // 1.25
        // The zoom is over by 1.25 s, but the finger is reported done only later, by 1.75 s, when
        // the camera is back at the origin.
        EXPECT_FLOAT_EQ(cameraNow.orthographicSize(), 6.4f);
        EXPECT_FALSE(n.f.logHas("finger 4 done"));
        n.f.runSeconds(0.5); // 1.75
        EXPECT_EQ(camObject.position(), (rt::Vec3{0, 0, -10}));
        EXPECT_EQ(n.f.logCount("Level2Manager: finger 4 done"), 1);
    }
}

TEST_F(NailArtCloseUp, TheDecoratedHandAloneHidesTheFingerButtonsAndTheGrids) {
    s.click("Canvas/handDeco");
    EXPECT_TRUE(c.DecoratedHand->activeSelf());
    EXPECT_FALSE(c.FingerButtons->activeSelf());
    EXPECT_FALSE(c.Grid2Parent->activeSelf());
}
