// The braid salons' brushes and their tips' contact table.
#include <gtest/gtest.h>

#include "BraidFixture.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/BraidShared.h"
#include "levels/hair/level2/level2Collider.h"
#include "levels/hair/level2/level2DragTool.h"
#include "platform/draw/MaskShape.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/physics/PhysicsBody2D.h"

using namespace game;
using namespace game::test;

namespace {

// Each test gets a fresh level2 salon. s must stay declared before c, since members are
// initialised in order and c refers to the controller that s has found.
struct BraidBrushes : ::testing::Test {
    BraidScene s{"level2"};
    BraidSalonCore& c = *s.c;

    // The tip is the brush's first child, and its hit area decides whether the brush can paint.
    bool tipOn(int n) { return s.brush(n).child(0).requirePart<rt::HitBox>().enabled(); }
    // A drag needs an object to aim at, so this makes a bare one at the wanted place.
    rt::SceneObject& pointAt(rt::Vec3 world) { return s.f.object("point").at(world); }
    // Brush 1 armed and still at its working place.
    void brush1Ready() {
        // Picking a style calls brush 1 in; the wait outlasts its move, so position() then gives a
        // settled home.
        s.pickStyle(4);
        s.f.runSeconds(1.2);
    }
};

} // namespace

TEST_F(BraidBrushes, TheGlideOf03AFrameEndsExactlyAtHome) {
    brush1Ready();
    rt::SceneObject& b = s.brush(1);
    rt::Vec3 home = b.position();
    s.f.press(b);
    s.f.drag(pointAt(home + rt::Vec3{1, 0, 0}), 1);
    s.f.release();
    rt::Vec3 last = b.position();
    int frames = 0;
    // One unit at 0.3 a frame takes four steps: 0.3, 0.6, 0.9 and 1. The release frame makes the
    // first, so about three remain, and the bound of 20 only keeps a faulty glide from looping
    // forever.
    while (s.tool(1).isDone && frames < 20) {
        s.f.run(1);
        EXPECT_LE(rt::distance(last, b.position()), 0.3f + 1e-5f);
        last = b.position();
        ++frames;
    }
    EXPECT_EQ(b.position(), home);
    EXPECT_FALSE(tipOn(1));
    EXPECT_LE(frames, 4);
}

TEST_F(BraidBrushes, APressWhileGlidingMakesANewHome) {
    brush1Ready();
    rt::SceneObject& b = s.brush(1);
    rt::Vec3 home = b.position();
    s.f.press(b);
    // Two units away, so after the release frame and two more, 0.9 in all, the brush is still
    // between the spot and home.
    s.f.drag(pointAt(home + rt::Vec3{2, 0, 0}), 1);
    s.f.release();
    s.f.run(2);
    rt::Vec3 midway = b.position();
    ASSERT_NE(midway, home);
    s.f.press(b);
    EXPECT_FALSE(s.tool(1).isDone);
    EXPECT_EQ(s.tool(1).startPos, midway);
    s.f.release();
    // Enough frames to show any leftover glide towards the old home.
    s.f.run(10);
    EXPECT_EQ(b.position(), midway);
}

TEST_F(BraidBrushes, AStepCompletedWhileHeldMeansNoGlide) {
    s.pickStyle(4);
    // Held on purpose: the painted spot ends the step and locks the brush while the finger is
    // still down.
    s.paint(1, s.styleSpot(4), true);
    ASSERT_TRUE(s.tool(1).isStop);
    s.f.release();
    // A glide started here would pull the brush back to its working place, against the move that
    // takes it away.
    EXPECT_FALSE(s.tool(1).isDone);
    s.f.runSeconds(0.6);
    EXPECT_EQ(s.brush(1).localPosition(), kBrushAwayPlace) << "where the completion sent it";
}

TEST_F(BraidBrushes, Brush3BeforeTheBraidStepFollowsButKeepsItsTipOff) {
    s.pickStyle(4);
    s.f.runSeconds(0.6);
    s.f.press(s.brush(3));
    EXPECT_FALSE(tipOn(3));
    s.f.drag(s.styleSpot(4), 1);
    s.f.run(1);
    EXPECT_FALSE(tipOn(3));
    // The brush stood on a spot for a physics step, yet with its tip off nothing is counted.
    EXPECT_EQ(c.maskCounter, 0);
    s.f.release();
    EXPECT_FALSE(tipOn(3));
}

TEST_F(BraidBrushes, TheBrush1PressPlacesTheHintAboveTheHairHidden) {
    brush1Ready();
    s.f.press(s.brush(1));
    EXPECT_TRUE(tipOn(1));
    EXPECT_FALSE(c.handIndi->activeSelf());
    // The hint is placed while hidden, so it is already in position when it is shown later.
    EXPECT_EQ(c.handIndi->position(), (c.lowerStyle->position() + rt::Vec3{0, 3.5f, 0}));
    s.f.release();
}

TEST_F(BraidBrushes, TwoTipsOnOneSpotInOneStepGiveTwoCalls) {
    s.pickStyle(4);
    rt::SceneObject& group = *c.styleMasks[4];
    // With the group's own two spots, a single contact would end the step. Three more, set 3 units
    // higher, make it five, so the step stays open while both contacts are counted.
    for (int k = 0; k < 3; ++k) {
        rt::SceneObject& spot = s.f.object("more", &group).at(s.styleSpot(4).position() + rt::Vec3{0, 3, 0});
        spot.setTag("mask");
        spot.addPart<rt::MaskShape>();
        spot.addPart<rt::HitCircle>().setRadius(0.35f);
    }
    s.f.runSeconds(0.6);
    // One finger can hold only one brush, so both are put on the spot directly and their tips
    // switched on by hand.
    for (int n : {1, 2}) {
        s.brush(n).setPosition(s.styleSpot(4).position());
        setTip(s.brush(n), true);
    }
    s.f.run(1);
    EXPECT_EQ(c.maskCounter, 2) << "brush 2 counts style spots toward its own step";
}

// A bare scene with a brush, its tip and one spot, but no controller for either script to find.
TEST(BraidBrushAlone, WithoutALiveControllerAToolAndARowLogOneLineAndDoNothingElse) {
    rt::test::SceneFixture f;
    f.tags({"mask"});
    auto brush = f.object("brush1").at({0, 0, 0});
    brush.with<rt::HitBox>()->setSize({1, 1});
    brush.with<rt::PhysicsBody2D>()->setSimulated(false);
    auto& drag = brush.with<level2DragTool>().part();
    rt::SceneObject& tip = f.object("brushCollider1", &brush.object());
    auto& tipArea = tip.addPart<rt::HitBox>();
    tipArea.setSize({0.4f, 0.4f});
    // Off at first, so the press and the drag over the spot are tested without a contact from the
    // tip.
    tipArea.setEnabled(false);
    tip.addPart<level2Collider>();
    rt::SceneObject& spot = f.object("spot").at({3, 0, 0});
    spot.setTag("mask");
    spot.addPart<rt::HitCircle>().setRadius(0.3f);

    f.press(brush.object());
    EXPECT_EQ(f.logCount("brush1 level2DragTool: no level2 in this scene"), 1);
    f.drag(spot, 1);
    EXPECT_NEAR(brush->position().x, spot.position().x, 1e-4) << "it follows the finger all the same";
    f.release();
    EXPECT_TRUE(drag.isDone);

    tipArea.setEnabled(true);
    brush->setPosition(spot.position());
    // Ends the glide begun by the release; otherwise it could carry the brush off the spot before
    // the physics step.
    drag.isDone = false;
    f.run(1);
    EXPECT_EQ(f.logCount("brushCollider1 level2Collider: no level2 in this scene"), 1) << "one physics step";
}
