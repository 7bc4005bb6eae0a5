/*
 * Checks how a brush answers press, drag and release, apart from the painting itself. A press
 * turns the tip on and the pulse off, a drag moves the brush, and a release undoes the switches
 * and starts the glide home, unless the brush is locked. Most tests arm the blush brush directly
 * at a free place; the last one takes the full path to painting because it needs a spot to touch.
 */
#include <gtest/gtest.h>

#include "MakeUpFixture.h"
#include "levels/common/ToolArm.h"
#include "levels/makeup/level4/level4Collider.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

struct BrushDrag : ::testing::Test {
    MakeUp m;
    rt::SceneObject& blush = m.brush("brushBlush");
    bool tipOn(const rt::SceneObject& b) { return b.child(0).requirePart<rt::HitBox>().enabled(); }
    bool pulseOn(const rt::SceneObject& b) { return b.requirePart<ScaleHelper2>().enabled(); }
    // A brush armed where it stands, away from the girls.
    void armAt(rt::SceneObject& b, rt::Vec3 at) {
        // The brush is moved before it is armed, since the place where it is armed is the home it
        // later glides back to.
        b.setPosition(at);
        armTool<level4DragTool>(b);
    }
};

} // namespace

TEST_F(BrushDrag, AReleasedBrushGlidesHomeAtSevenUnitsASecondAndStandsStillAtTimeScaleZero) {
    armAt(blush, {-8, -3, 0});
    m.f.press(blush);
    EXPECT_TRUE(tipOn(blush));
    EXPECT_FALSE(pulseOn(blush));
    m.f.drag(rt::Vec2{640, 100}, 1);
    const rt::Vec3 away = blush.position();
    m.c->rubParticle->play();
    m.f.release();
    EXPECT_FALSE(tipOn(blush));
    EXPECT_TRUE(pulseOn(blush));
    EXPECT_FALSE(m.c->rubParticle->isPlaying());
    EXPECT_TRUE(m.dragOf(blush).isDone);

    // At scale 0 ten steps must not move the brush. The scale goes back to 1 before the glide is
    // measured.
    rt::gameClock().setTimeScale(0);
    const rt::Vec3 frozen = blush.position();
    m.f.run(10);
    EXPECT_EQ(blush.position(), frozen);
    rt::gameClock().setTimeScale(1);
    const float distance = rt::distance(away, m.dragOf(blush).startPos);
    m.f.run(6);
    // Seven steps count, not six, as the release already took one: 7 units a second over 7/60 s is
    // about 0.82 units.
    EXPECT_NEAR(rt::distance(blush.position(), m.dragOf(blush).startPos), distance - 7.0f * 7 / 60, 0.02f);
    // This is the time for the whole distance on top of the steps already run, so the brush must
    // have landed exactly and ended its glide.
    m.f.runSeconds(distance / 7);
    EXPECT_EQ(blush.position(), (rt::Vec3{-8, -3, 0}));
    EXPECT_FALSE(m.dragOf(blush).isDone);
}

TEST_F(BrushDrag, APressWithoutADragSwitchesTipAndPulseAndGlidesNowhere) {
    armAt(blush, {-8, -3, 0});
    m.f.press(blush);
    EXPECT_TRUE(tipOn(blush));
    m.f.release();
    m.f.run(5);
    EXPECT_FALSE(tipOn(blush));
    EXPECT_TRUE(pulseOn(blush));
    EXPECT_EQ(blush.position(), (rt::Vec3{-8, -3, 0}));
    EXPECT_FALSE(m.dragOf(blush).isDone);
}

TEST_F(BrushDrag, ALockedBrushTakesThePressButNeitherMovesNorUndoesOnRelease) {
    armAt(blush, {-8, -3, 0});
    // Set after arming, so that the brush is a working tool whose lock alone stops the drag and
    // the release.
    m.dragOf(blush).isStop = true;
    m.f.press(blush);
    EXPECT_TRUE(tipOn(blush));
    m.f.drag(rt::Vec2{640, 100}, 2);
    EXPECT_EQ(blush.position(), (rt::Vec3{-8, -3, 0}));
    m.f.release();
    EXPECT_TRUE(tipOn(blush));
    EXPECT_FALSE(m.dragOf(blush).isDone);
}

TEST_F(BrushDrag, APressOnAnArmedBrushWithItsTipOnReachesTheBrush) {
    armAt(blush, {-8, -3, 0});
    // The tip has its own hit box and could take the press instead. The change of position below
    // proves that the brush received it.
    blush.child(0).requirePart<rt::HitBox>().setEnabled(true);
    m.f.press(blush);
    m.f.drag(rt::Vec2{300, 300}, 1);
    EXPECT_NE(blush.position(), (rt::Vec3{-8, -3, 0}));
}

TEST_F(BrushDrag, ABrushOfAnotherNameIsDraggedButSwitchesNothing) {
    // The switching depends on the brush's name, while dragging and gliding do not.
    blush.name = "brushPowder";
    armAt(blush, {-8, -3, 0});
    m.f.press(blush);
    EXPECT_FALSE(tipOn(blush));
    EXPECT_TRUE(pulseOn(blush));
    m.f.drag(rt::Vec2{300, 300}, 1);
    EXPECT_NE(blush.position(), (rt::Vec3{-8, -3, 0}));
    m.f.release();
    EXPECT_TRUE(m.dragOf(blush).isDone);
}

TEST_F(BrushDrag, WithTheControllerGoneTheReleaseAndTheTipsLogOnceAndGoOn) {
    m.readyToPaint(1, 0);
    m.f.runtime.destroyPart(*m.c);
    m.f.run(1);
    m.paint(blush, {&m.spot(1, 0, 0)});
    m.f.release();
    // The tip and the drag tool each report the lost controller for themselves, so one line is
    // expected from each, and the glide still starts.
    EXPECT_EQ(m.f.logCount("brushBlush/brushCollider1 level4Collider: no level4 in this scene"), 1);
    EXPECT_EQ(m.f.logCount("brushBlush level4DragTool: no level4 in this scene"), 1);
    EXPECT_TRUE(m.dragOf(blush).isDone);
}
