/*
 * Checks punches and shakes, which add a temporary offset to the object's current pose instead of
 * steering it to a goal. That lets them run beside a move or a direct write and still leave the
 * object where the others put it. Expected values come from the punch formula or from a second
 * random source with the same seed.
 */
#include "TweenSupport.h"

#include "platform/core/Random.h"

using namespace rt;
using namespace rt::test;

using TweenOffsets = TweenTest;

TEST_F(TweenOffsets, PunchReturnsExactlyToItsStart) {
    obj.setPosition({0.3f, -1.7f, 0});
    obj.setEulerAngles({0, 0, 10});
    punchOffset(obj, Vec3{0, 0.5f, 0}, 1);
    punchAngle(obj, Vec3{0, 0, 30}, 1);
    f.run(6);
    // 0.1 s in: 0.5 * 2^-1 * sin(2 pi / 3) upward.
    EXPECT_NEAR(obj.position().y, -1.7f + 0.2165064f, 1e-4f);
    EXPECT_NEAR(obj.eulerAngles().z, 10 + 12.99038f, 1e-3f);
    f.run(54);
    EXPECT_EQ(obj.position(), (Vec3{0.3f, -1.7f, 0}));
    EXPECT_NEAR(obj.eulerAngles().z, 10, 1e-4f);
    EXPECT_EQ(countTweens(obj), 0);
}

TEST_F(TweenOffsets, ShakeDrawsFromTheSeededSourceAndDecays) {
    seedRandom(99);
    Random expected;
    expected.reseed(99);
    obj.setLocalScale({1, 1, 1});
    shakeSize(obj, {{"x", 0.4f}, {"time", 0.5}, {"easetype", EaseCurve::outBounce}}); // the ease is ignored
    for (int frame = 1; frame < 30; ++frame) {
        f.run(1);
        float p = frame / 30.f;
        // The draw sits inside the check and happens once per frame, in step with the tween, which
        // must draw for x alone. One extra draw on either side would shift the later values.
        EXPECT_NEAR(obj.localScale().x, 1 + 0.4f * (1 - p) * expected.randomFloat(-1, 1), 1e-5f) << frame;
        EXPECT_EQ(obj.localScale().y, 1.f);
    }
    f.run(1);
    EXPECT_EQ(obj.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenOffsets, OtherWritersChangesSurviveAndStopLeavesTheOffset) {
    // Growth written during a punch stays; a move under a punch ends where the move ends.
    punchSize(obj, Vec3{1, 1, 0}, 1);
    tweenMove(obj, {{"x", 4}, {"time", 0.5}});
    punchOffset(obj, Vec3{0, 1, 0}, 1);
    f.run(10);
    // This reads the scale with the punch in it and adds 0.5. The end is 1.5 only if the punch
    // takes back its own share and does not restore the starting scale.
    obj.setLocalScale(obj.localScale() + Vec3{0.5f, 0.5f, 0});
    f.run(50);
    EXPECT_EQ(obj.localScale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(obj.position(), (Vec3{4, 0, 0}));
    // Stopped halfway, the object stays displaced.
    punchOffset(obj, Vec3{0, 1, 0}, 1);
    f.run(6);
    stopTweens(obj);
    f.run(1);
    EXPECT_GT(obj.position().y, 0.2f);
}

TEST_F(TweenOffsets, LoopedPunchRepeatsEveryTimeAndPausingFreezesIt) {
    punchOffset(obj, {{"amount", Vec3{0, 1, 0}}, {"time", 0.5}, {"looptype", LoopMode::loop}});
    f.run(30);
    EXPECT_EQ(obj.position().y, 0.f);
    // Three of 30 frames give p = 0.1, so the height is 2^-1 * sin(2 pi / 3) = 0.433.
    f.run(3);
    const float up = obj.position().y;
    EXPECT_NEAR(up, 0.4330127f, 1e-4f); // at p = 0.1 again

    pauseTweens(obj);
    f.run(10);
    EXPECT_EQ(obj.position().y, up);
    EXPECT_EQ(countTweens(obj), 1);
}
