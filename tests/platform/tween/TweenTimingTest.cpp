#include "TweenSupport.h"

using namespace rt;
using namespace rt::test;

using TweenTiming = TweenTest;

TEST_F(TweenTiming, EndsOnTheFrameAWaitOfTheSameLengthWould) {
    // Requested between frames: every pass advances it, so 0.5 s ends in the 30th frame.
    tweenMove(obj, {{"position", Vec3{3, 0, 0}}, {"time", 0.5}, {"oncomplete", "Done"}});
    EXPECT_EQ(framesUntil("Done"), 30);
    // Requested in a frame, before the tweens run: that frame's pass does not advance it.
    uint64_t requestFrame = 0;
    catcher.onFrameHook = [&] {
        if (requestFrame) return;
        requestFrame = f.runtime.frame();
        tweenMove(obj, {{"position", Vec3{0, 0, 0}}, {"time", 0.5}, {"oncomplete", "Done"}});
    };
    while (catcher.count("Done") < 2 && f.runtime.frame() < 100) f.run(1);
    EXPECT_EQ(f.runtime.frame(), requestFrame + 30);
}

TEST_F(TweenTiming, StartIsTakenAfterTheDelayAndTheLastUpdateWritesTheTarget) {
    obj.setPosition({1, 1, 0});
    tweenMove(obj, {{"x", 5},
                    {"time", 0.5},
                    {"delay", 0.25},
                    {"easetype", EaseCurve::linear},
                    {"onstart", "Started"},
                    {"oncomplete", "Done"}});
    f.run(10);
    obj.setPosition({2, 7, 0}); // moved while delayed: the tween starts from here
    EXPECT_EQ(framesUntil("Started"), 5);
    EXPECT_EQ(catcher.positions.back(), (Vec3{2, 7, 0})); // onstart comes before the first write
    f.run(14);
    expectNear(obj.position(), {2 + 3 * 14.f / 30, 7, 0});
    EXPECT_EQ(obj.position().y, 7.f); // a single axis writes only that axis
    EXPECT_EQ(framesUntil("Done"), 16);
    EXPECT_EQ(catcher.positions.back(), (Vec3{5, 7, 0})); // exact, before the completion call
    EXPECT_EQ(countTweens(obj), 0);
}

TEST_F(TweenTiming, ZeroLengthCompletesInItsFirstUpdate) {
    tweenScale(obj, {{"scale", 2}, {"time", 0}, {"onupdate", "Updated"}, {"oncomplete", "Done"}});
    f.run(1);
    EXPECT_EQ(catcher.calls, (std::vector<std::string>{"Updated", "Done"}));
    EXPECT_EQ(obj.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTiming, TimeScaleZeroAndInactiveObjectsStandStill) {
    tweenNumber(obj, {{"from", 0}, {"to", 1}, {"time", 1}, {"easetype", 21}, {"onupdate", "Number"}});
    f.run(6);
    ASSERT_EQ(catcher.values.size(), 6u);
    const float reached = catcher.values.back();
    f.runtime.clock().setTimeScale(0);
    f.run(20);
    EXPECT_EQ(catcher.values.size(), 6u); // a pass that does not advance sends nothing
    f.runtime.clock().setTimeScale(1);
    obj.setActive(false);
    f.run(20);
    EXPECT_EQ(catcher.values.size(), 6u);
    EXPECT_EQ(countTweens(obj), 1); // still attached
    obj.setActive(true);
    f.run(1);
    ASSERT_EQ(catcher.values.size(), 7u);
    EXPECT_NEAR(catcher.values.back(), reached + 1.f / 60, 1e-5f);
}

TEST_F(TweenTiming, RealTimeRunsAtTimeScaleZero) {
    f.runtime.clock().setTimeScale(0);
    tweenMove(obj, {{"x", 1}, {"time", 0.5}, {"realtime", true}, {"oncomplete", "Done"}});
    EXPECT_EQ(framesUntil("Done"), 30);
}

TEST_F(TweenTiming, DefaultsAreOneSecondEaseOutExpoWorldSpace) {
    auto& parent = f.object("parent").at({10, 0, 0}).object();
    obj.setParent(&parent, false);
    tweenMove(obj, {{"position", Vec3{12, 0, 0}}, {"oncomplete", "Done"}});
    f.run(15);
    // A quarter of the way in time, outExpo is at 0.8232233 of the way.
    EXPECT_NEAR(obj.position().x, 10 + 2 * 0.8232233f, 1e-4f);
    EXPECT_EQ(framesUntil("Done"), 45);
    EXPECT_EQ(obj.position(), (Vec3{12, 0, 0}));
}
