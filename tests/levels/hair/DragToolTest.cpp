/*
 * Plays single tools of the salon scene by press, drag and release and checks where they end up
 * and which drag flags are set. The fixture waits until the shampoo is armed, so a test body can
 * press it at once. Positions are taken between the calls and compared later, because a press
 * stores a new start position and a release may start a glide back to it. The last test builds its
 * own spray cans and gives them the same drag part.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiScrollView.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {
// Members are built in order: the salon first, then the reference into its scene, then the wait in
// the constructor body. The reference stays good only while the shampoo object exists.
struct DragTool : ::testing::Test {
    Salon s;
    rt::SceneObject& shampoo = s.at("shampoo");
    DragTool() { s.untilArmed(shampoo); }
};
} // namespace

TEST_F(DragTool, PressingAGlidingToolMakesThePressPointItsHome) {
    rt::Vec3 home = shampoo.position();
    s.f.press(shampoo);
    EXPECT_FALSE(shampoo.requirePart<ScaleHelper2>().enabled());
    EXPECT_EQ(s.dragOf(shampoo).startPos, home);
    s.f.drag(rt::Vec2{900, 500}, 1);
    rt::Vec3 away = shampoo.position();
    s.f.release();
    // 0.8 units per frame along the line home, the release frame included.
    EXPECT_TRUE(s.dragOf(shampoo).isDone);
    // One frame of glide covers 0.8 units, so the two further frames below bring the tool 2.4
    // units along its way, still short of home.
    EXPECT_NEAR(rt::distance(shampoo.position(), away), 0.8f, 1e-4f);
    s.f.run(2);
    rt::Vec3 midway = shampoo.position();
    // Guards the second half: if the tool had already come home, midway and home would be one
    // point and the new start position would prove nothing.
    ASSERT_GT(rt::distance(midway, home), 1.f);

    s.f.press(shampoo);
    EXPECT_FALSE(s.dragOf(shampoo).isDone);
    EXPECT_EQ(s.dragOf(shampoo).startPos, midway);
    s.f.release();
    s.f.run(3);
    // Pressed and released without a drag, the tool has no way to go, so the glide ends on the
    // spot and isDone is false again.
    EXPECT_EQ(shampoo.position(), midway);
    EXPECT_FALSE(s.dragOf(shampoo).isDone);
}

TEST_F(DragTool, AToolCompletedWhileHeldStaysWhereItsStepSendsIt) {
    s.pressAndVisit(shampoo, {&s.at("girl/head/spots/spot0"), &s.at("girl/head/spots/spot1"),
                              &s.at("girl/head/spots/spot2")});
    // Three different spots complete the shampoo step, which locks the tool while the finger is
    // still down.
    ASSERT_TRUE(s.dragOf(shampoo).isStop);
    s.f.drag(rt::Vec2{900, 500}, 5); // locked: the finger moves alone
    s.f.release();
    EXPECT_FALSE(s.dragOf(shampoo).isDone);
    s.f.runSeconds(0.5);
    // This is the place the shampoo has when it is first armed. No glide was started by the
    // release, so the step's own move brings it here.
    EXPECT_EQ(shampoo.localPosition(), (rt::Vec3{-2.22f, -4.2f, 0}));
    EXPECT_FALSE(s.dragOf(shampoo).isDone);
}

TEST_F(DragTool, TheSteamerButtonNeverMovesAndItsGlideEndsAtOnce) {
    rt::SceneObject& btn = s.at("steamer/steamerBtn");
    s.at("steamer").setLocalPosition({0.09f, 2.77f, 0});
    // The button's own step has not come yet, so its hit box is switched on by hand.
    btn.requirePart<rt::HitBox>().setEnabled(true);
    rt::Vec3 where = btn.localPosition();
    s.f.press(btn);
    EXPECT_TRUE(s.c->isSteamerWorking);
    s.f.drag(rt::Vec2{200, 200}, 10);
    // The steamer shakes while it works; the button stays where it is on it.
    EXPECT_NE(s.at("steamer").localPosition(), (rt::Vec3{0.09f, 2.77f, 0}));
    EXPECT_EQ(btn.localPosition(), where);
    s.f.release();
    EXPECT_FALSE(s.c->isSteamerWorking);
    // The glide home ends in the release frame, back where the press found the button.
    EXPECT_FALSE(s.dragOf(btn).isDone);
    // These are world positions, so the check would also fail if the shake left the steamer
    // displaced under an unmoved button.
    EXPECT_EQ(btn.position(), s.dragOf(btn).startPos);
}

TEST_F(DragTool, EveryReleaseTurnsTheGridScrollingBackOn) {
    rt::UiScrollView& grid = *s.c->gridTools1;
    for (bool locked : {false, true}) {
        // Switched off anew in each pass, so a true value below cannot be left over from the pass
        // before.
        grid.setHorizontal(false);
        s.dragOf(shampoo).isStop = locked;
        s.f.press(shampoo);
        s.f.release();
        EXPECT_TRUE(grid.horizontal()) << locked;
    }
}

TEST_F(DragTool, ToolWithIsDragClearedDoesNotFollowUntilPressedAgain) {
    s.f.press(shampoo);
    // Cleared after the press, since a press sets it again, as the second half of the test shows.
    s.dragOf(shampoo).isDrag = false;
    rt::Vec3 held = shampoo.position();
    s.f.drag(rt::Vec2{900, 500}, 3);
    EXPECT_EQ(shampoo.position(), held);
    s.f.release();
    s.f.run(60);
    s.f.press(shampoo);
    s.f.drag(rt::Vec2{900, 500}, 1);
    EXPECT_NE(shampoo.position(), held);
}

// A spray can is named by its colour index: only a plain decimal index counts.
TEST_F(DragTool, ASprayNameThatIsNoIndexChangesNothing) {
    // Builds a can whose child 0 is the collider and child 1 the mist; the checks below read child
    // 0, so the order matters. The collider starts disabled so that its switching on can be seen.
    auto spray = [&](const std::string& name) -> rt::SceneObject& {
        rt::SceneObject& can = s.f.object(name).at({6, -4, 0});
        can.setTag("dummy3");
        can.addPart<rt::HitBox>();
        can.addPart<level1DragTool>();
        s.f.object("sprayCollider", &can).with<rt::HitBox>()->setEnabled(false);
        s.f.object("mist", &can).with<rt::EffectEmitter>();
        s.f.run(1);
        return can;
    };
    s.f.fillRefs(*s.c); // the styling sounds the spray's release stops
    // Both start values differ from what a good name leaves behind: colorCount goes from 4 to 2
    // and the scrolling from on to off.
    s.c->colorCount = 4;
    s.c->gridTools1->setHorizontal(true);
    // A letter, signs, a leading space, a fraction and a number too large for a 32-bit int are
    // each refused with a log line.
    for (const char* bad : {"x", "-1", "+2", " 2", "2.0", "99999999999"}) {
        rt::SceneObject& can = spray(bad);
        s.f.press(can);
        EXPECT_EQ(s.c->colorCount, 4) << bad;
        EXPECT_TRUE(s.c->gridTools1->horizontal()) << bad;
        EXPECT_FALSE(can.child(0).requirePart<rt::HitBox>().enabled()) << bad;
        EXPECT_TRUE(s.f.logHas("spray name \"" + std::string(bad) + "\" is not a colour index")) << bad;
        s.f.release();
        // Every can is built at the same place, so the used one is removed before the next is
        // made.
        s.f.runtime.destroy(can);
    }
    // A leading zero is still plain decimal: "02" selects colour 2.
    rt::SceneObject& two = spray("02");
    s.f.press(two);
    EXPECT_EQ(s.c->colorCount, 2);
    EXPECT_FALSE(s.c->gridTools1->horizontal());
    EXPECT_TRUE(two.child(0).requirePart<rt::HitBox>().enabled());
}
