// ScaleHelper2 and RotateHelper: switched by their enabled flag, they pause and resume every
// tween of their object and re-ask for their own tween, which the tween service drops while an
// identical one is attached.
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct Pulse : ::testing::Test {
    SceneFixture f;
    SceneObject& tool = f.object("shampoo").object();
    ScaleHelper2& pulse = tool.addPart<ScaleHelper2>();
    Pulse() {
        pulse.FinalScale = {2, 2, 1};
        pulse.loopType = LoopMode::pingPong;
    }
};

} // namespace

TEST_F(Pulse, PausesEveryTweenOfTheObjectAndResumesThemFromTheirPhase) {
    f.start();
    // Pulsing from creation, before the first frame.
    EXPECT_EQ(countTweens(tool), 1);
    tweenMove(tool, {{"x", 6}, {"time", 2}, {"easetype", EaseCurve::linear}});
    f.run(30);
    expectNear(tool.localScale(), {1.5f, 1.5f, 1});
    EXPECT_NEAR(tool.position().x, 1.5f, 1e-4f);

    pulse.setEnabled(false);
    f.run(45);
    expectNear(tool.localScale(), {1.5f, 1.5f, 1});
    EXPECT_NEAR(tool.position().x, 1.5f, 1e-4f);

    pulse.setEnabled(true);
    EXPECT_EQ(countTweens(tool), 2); // the request was dropped: the same pulse goes on
    f.run(1);
    // A fresh pulse from 1.5 to 2 would grow half as fast.
    expectNear(tool.localScale(), Vec3{1.5f, 1.5f, 1} + Vec3{1, 1, 0} / 60.f);
    EXPECT_NEAR(tool.position().x, 1.5f + 3.f / 60.f, 1e-4f);
    f.run(29);
    expectNear(tool.localScale(), {2, 2, 1});
    f.run(30);
    expectNear(tool.localScale(), {1.5f, 1.5f, 1}); // and back
}

TEST_F(Pulse, EveryWayOfSwitchingOffFreezesAndSwitchingOnStartsAPulseWhenNoneIsLeft) {
    f.start();
    f.run(15);
    tool.setActive(false);
    const Vec3 frozen = tool.localScale();
    f.run(20);
    expectNear(tool.localScale(), frozen);
    tool.setActive(true);
    f.run(1);
    expectNear(tool.localScale(), frozen + Vec3{1, 1, 0} / 60.f);

    // Another scale tween replaces the pulse; switching back on asks for it anew from here.
    tweenScale(tool, {{"scale", Vec3{3, 3, 1}}, {"time", 0.5f}});
    f.run(30);
    expectNear(tool.localScale(), {3, 3, 1});
    EXPECT_EQ(countTweens(tool), 0);
    pulse.setEnabled(false);
    pulse.setEnabled(true);
    EXPECT_EQ(countTweens(tool), 1);
    f.run(30);
    expectNear(tool.localScale(), {2.5f, 2.5f, 1});

    // Removing the part switches it off for good.
    f.runtime.destroyPart(pulse);
    f.run(30);
    expectNear(tool.localScale(), {2.5f, 2.5f, 1});
}

TEST(Rotation, WaitsItsDelayAndFreezesWithTheObjectsOtherTweens) {
    SceneFixture f;
    SceneObject& handle = f.object("handle").object();
    auto& spin = handle.addPart<RotateHelper>();
    spin.FinalScale = {0, 0, 90};
    spin.delay = 0.5f;
    spin.loopType = LoopMode::loop;
    f.run(30);
    EXPECT_NEAR(handle.eulerAngles().z, 0, 1e-3f);
    f.run(30);
    EXPECT_NEAR(handle.eulerAngles().z, 45, 1e-2f);

    tweenScale(handle, {{"scale", Vec3{2, 2, 1}}, {"time", 1}, {"easetype", EaseCurve::linear}});
    spin.setEnabled(false);
    f.run(40);
    EXPECT_NEAR(handle.eulerAngles().z, 45, 1e-2f);
    expectNear(handle.localScale(), {1, 1, 1});
    spin.setEnabled(true); // the same request again: dropped, no second delay
    f.run(15);
    EXPECT_NEAR(handle.eulerAngles().z, 67.5f, 1e-2f);
    expectNear(handle.localScale(), {1.25f, 1.25f, 1});
    f.run(30);
    EXPECT_NEAR(handle.eulerAngles().z, 22.5f, 1e-2f); // the loop starts again from 0, without a delay
}
