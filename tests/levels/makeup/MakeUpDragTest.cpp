/*
 * Checks how a brush in the second make-up scene follows the pointer and finds its way back. A
 * press turns the tip's box on and the pulse off; a release reverses both and starts the glide
 * home. The other tests take cases that depart from this cycle: a locked brush, a brush named
 * oxyBtn, and a scene that has lost its controller and sound holder.
 */
#include <gtest/gtest.h>

#include "SecondMakeUpFixture.h"
#include "levels/common/ToolArm.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

using namespace game;
using namespace game::test;

namespace {

struct MakeUpDrag : ::testing::Test {
    SecondMakeUp m;
    rt::SceneObject& brush = m.brush("blush");
    const rt::Vec3 home{-6, -4, 0};
    bool tipOn() const { return brush.child(0).requirePart<rt::HitBox>().enabled(); }
    bool pulseOn() const { return brush.requirePart<ScaleHelper2>().enabled(); }
    void armAtHome() {
        // Placed before arming, because the brush must hold this point as its startPos once
        // pressed.
        brush.setPosition(home);
        armTool<makeUpDrag>(brush);
    }
};

} // namespace

TEST_F(MakeUpDrag, AReleasedBrushGlides0_2AFrameAndLandsExactlyHome) {
    armAtHome();
    m.f.press(brush);
    EXPECT_TRUE(tipOn());
    EXPECT_FALSE(pulseOn());
    EXPECT_EQ(m.dragOf(brush).startPos, home);
    m.f.drag(rt::Vec2{900, 200}, 3);
    const float away = rt::distance(brush.position(), home);
    ASSERT_GT(away, 1);
    m.f.release();
    EXPECT_FALSE(tipOn());
    EXPECT_TRUE(pulseOn());
    EXPECT_TRUE(m.dragOf(brush).isDone);
    m.f.run(4);
    // Five steps after four frames, since the release runs a frame of its own in which the glide
    // already moves.
    EXPECT_NEAR(rt::distance(brush.position(), home), away - 5 * 0.2f, 1e-3f);
    m.f.run(static_cast<int>(away / 0.2f));
    EXPECT_EQ(brush.position(), home);
    EXPECT_FALSE(m.dragOf(brush).isDone);
}

TEST_F(MakeUpDrag, ALockedBrushTakesThePressButNeitherFollowsNorUndoesIt) {
    armAtHome();
    m.dragOf(brush).isStop = true;
    m.f.press(brush);
    EXPECT_TRUE(tipOn());
    m.f.drag(rt::Vec2{900, 200}, 2);
    m.f.release();
    EXPECT_EQ(brush.position(), home);
    // The lock makes the release skip its undo, so the tip that the press switched on stays on.
    EXPECT_TRUE(tipOn());
    EXPECT_FALSE(m.dragOf(brush).isDone);
}

TEST_F(MakeUpDrag, AnOxyButtonKeepsItsPlaceAndSwitchesNothing) {
    brush.name = "oxyBtn";
    armAtHome();
    m.f.press(brush);
    m.f.drag(rt::Vec2{900, 200}, 2);
    EXPECT_EQ(brush.position(), home);
    EXPECT_FALSE(tipOn());
    m.f.release();
    m.f.run(2);
    EXPECT_EQ(brush.position(), home);
}

TEST_F(MakeUpDrag, WithTheControllerAndTheSoundHolderGoneTheBrushStillMovesAndSaysSo) {
    m.readyToPaint(1, 0);
    m.f.runtime.destroyPart(*SoundsManagerr::instance);
    m.f.runtime.destroyPart(*m.c);
    // Gives the destroyed parts a frame to go before the brush touches a spot.
    m.f.run(1);
    m.paint(brush, {&m.spot(1, 0, 0)});
    EXPECT_EQ(m.f.logCount("brushes/blush/brush makeUpDrag: no SoundsManagerr in this scene"), 1);
    EXPECT_EQ(m.f.logCount("brushes/blush/brush/brushCollider makeUpDrag: no levelMakeUp in this scene"), 1);
    EXPECT_TRUE(tipOn());
    EXPECT_NE(brush.position(), (rt::Vec3{-1.74f, -1.91f, 0}));
}
