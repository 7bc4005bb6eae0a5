#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/Floating.h"
#include "shell/behaviours/MoveHelperGen.h"
#include "shell/behaviours/MoveHelperGenZ.h"
#include "shell/behaviours/Rotate.h"
#include "shell/behaviours/ScaleHelper.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace game;

namespace {

// Switching a looping move helper off and on, with a scale tween of someone else on the same
// object: off freezes both, on resumes both where they were, and the move is not asked again.
template <class Helper> void onOffResume() {
    test::SceneFixture f;
    SceneObject& parent = f.object("table").at({10, 0, 0});
    SceneObject& tool = f.object("tool", &parent);
    Helper& helper = tool.addPart<Helper>();
    helper.FinalScale = {2, 0, 0};
    helper.loopType = LoopMode::pingPong;
    helper.easeType = EaseCurve::outBounce; // not read: the move is linear
    f.start();
    tweenScale(tool, {{"scale", 3}, {"time", 2}, {"easeType", EaseCurve::linear}});
    f.run(30);
    EXPECT_NEAR(tool.localPosition().x, 1, 1e-3f); // half way, in local space
    EXPECT_NEAR(tool.position().x, 11, 1e-3f);
    const Vec3 at = tool.localPosition(), size = tool.localScale();
    helper.setEnabled(false);
    f.run(20);
    EXPECT_EQ(tool.localPosition(), at);
    EXPECT_EQ(tool.localScale(), size);
    helper.setEnabled(true);
    EXPECT_EQ(countTweens(tool), 2);
    f.run(30);
    EXPECT_NEAR(tool.localPosition().x, 2, 1e-3f); // the same pass went on to its end
    EXPECT_NEAR(tool.localScale().x, 2, 1e-3f);
    f.run(30);
    EXPECT_NEAR(tool.localPosition().x, 1, 1e-3f); // and comes back
    // Off with the object itself.
    tool.setActive(false);
    tool.setActive(true);
    EXPECT_EQ(countTweens(tool), 2);
}

} // namespace

TEST(MoveHelpers, OffFreezesEveryTweenAndOnResumesThem) {
    {
        SCOPED_TRACE("MoveHelperGen");
        onOffResume<MoveHelperGen>();
    }
    {
        SCOPED_TRACE("MoveHelperGenZ");
        onOffResume<MoveHelperGenZ>();
    }
}

TEST(ScaleHelper, JumpsToItsScaleAtBeginAndScalesBack) {
    test::SceneFixture f;
    SceneObject& star = f.object("star");
    star.setLocalScale({1, 1, 1});
    ScaleHelper& helper = star.addPart<ScaleHelper>();
    helper.FinalScale = {0, 0, 0};
    helper.easeType = EaseCurve::inQuad;
    f.run(1);
    EXPECT_EQ(star.localScale(), (Vec3{0, 0, 0}));
    f.run(30);
    EXPECT_NEAR(star.localScale().x, 0.25f, 1e-2f); // its own ease
    helper.setEnabled(false);
    f.run(30);
    EXPECT_NEAR(star.localScale().x, 0.25f, 1e-2f);
    helper.setEnabled(true); // resumes; asks for nothing new
    f.run(31);
    EXPECT_EQ(star.localScale(), (Vec3{1, 1, 1}));
    helper.setEnabled(false);
    helper.setEnabled(true);
    EXPECT_EQ(countTweens(star), 0);
}

TEST(Rotate, TurnsEachPhysicsStepWhileEnabled) {
    test::SceneFixture f;
    SceneObject& fan = f.object("fan");
    fan.setEulerAngles({0, 0, 30});
    Rotate& rotate = fan.addPart<Rotate>();
    rotate.speed = 2;
    f.run(10); // one fixed step a frame
    EXPECT_NEAR(fan.eulerAngles().z, 50, 1e-3f);
    rotate.setEnabled(false);
    f.run(10);
    EXPECT_NEAR(fan.eulerAngles().z, 50, 1e-3f);
}

TEST(Floating, BobsAboutItsStartOnOneAxis) {
    test::SceneFixture f;
    SceneObject& both = f.object("both").at({1, 2, 3});
    SceneObject& side = f.object("side").at({1, 2, 3});
    both.addPart<Floating>().Horizontal = true; // vertical wins
    Floating& sideways = side.addPart<Floating>();
    sideways.Vertical = false;
    sideways.Horizontal = true;
    f.run(20);
    const float offset = 0.5f * std::sin(gameClock().time() * 2);
    EXPECT_NEAR(both.position().y, 2 + offset, 1e-4f);
    EXPECT_EQ(both.position().x, 1);
    EXPECT_NEAR(side.position().x, 1 + offset, 1e-4f);
    EXPECT_EQ(side.position().y, 2);
    // The centre stays where it began; a paused game holds the float.
    both.setPosition({5, 9, 3});
    f.runtime.clock().setTimeScale(0);
    f.run(2);
    const float held = both.position().y;
    f.run(5);
    EXPECT_EQ(both.position().y, held);
    EXPECT_NEAR(held, 2 + 0.5f * std::sin(gameClock().time() * 2), 1e-4f);
    EXPECT_EQ(both.position().x, 5);
}
