#include "TweenSupport.h"

using namespace rt;
using namespace rt::test;

using TweenLoop = TweenTest;

namespace {
// 0.1 s legs: six frames each, with a few nanoseconds left over at each turn.
const TweenArgs kLeg{
    {"from", 0}, {"to", 10}, {"time", 0.1}, {"easetype", EaseCurve::inQuad}, {"onupdate", "Number"}};
} // namespace

TEST_F(TweenLoop, TurnsLandExactlyOnTheEnds) {
    struct Case {
        LoopMode mode;
        std::vector<float> ends; // the values at frames 6, 12, 18
    };
    const Case cases[] = {{LoopMode::loop, {10, 10, 10}}, {LoopMode::pingPong, {10, 0, 10}}};
    for (const Case& c : cases) {
        catcher.values.clear();
        tweenNumber(obj, TweenArgs(kLeg).set("looptype", c.mode));
        f.run(18);
        ASSERT_EQ(catcher.values.size(), 18u);
        const std::vector<float>& v = catcher.values;
        EXPECT_EQ((std::vector<float>{v[5], v[11], v[17]}), c.ends);
        // The leg after a turn starts again from its start (loop) or runs back (pingPong).
        EXPECT_NEAR(v[6], c.mode == LoopMode::loop ? 10 * (1 / 36.f) : 10 * (25 / 36.f), 1e-3f);
        stopTweens(obj);
    }
    EXPECT_EQ(catcher.count("Done"), 0);
}

TEST_F(TweenLoop, ALongFrameTurnsAtMostOnce) {
    tweenMove(obj, {{"x", 1}, {"time", 0.1}, {"easetype", 21}, {"looptype", LoopMode::pingPong}});
    f.runtime.step(1.0); // ten legs long
    EXPECT_EQ(obj.position().x, 1.f);
    f.run(1);
    EXPECT_LT(obj.position().x, 1.f); // now on the way back
    // Zero-length loops write an end each pass and never spin.
    tweenScale(obj, {{"scale", 2}, {"time", 0}, {"looptype", LoopMode::pingPong}});
    f.run(1);
    EXPECT_EQ(obj.localScale(), (Vec3{2, 2, 2}));
    f.run(1);
    EXPECT_EQ(obj.localScale(), (Vec3{1, 1, 1}));
    f.runtime.clock().setTimeScale(0);
    f.run(3);
    EXPECT_EQ(obj.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenLoop, PauseAndResumeKeepPhaseAndDirection) {
    tweenNumber(obj, TweenArgs(kLeg).set("looptype", LoopMode::pingPong).set("easetype", 21));
    f.run(8); // two frames into the way back
    pauseTweens(obj);
    f.run(30);
    EXPECT_EQ(catcher.values.size(), 8u);
    EXPECT_EQ(countTweens(obj), 1);
    resumeTweens(obj);
    f.run(1);
    ASSERT_EQ(catcher.values.size(), 9u);
    EXPECT_NEAR(catcher.values[7], 10 - 10 * 2 / 6.f, 1e-3f);
    EXPECT_NEAR(catcher.values[8], 10 - 10 * 3 / 6.f, 1e-3f);
}

TEST_F(TweenLoop, LoopingMoveRestartsFromTheStartItFirstTook) {
    obj.setPosition({1, 0, 0});
    tweenMove(obj, {{"x", 3}, {"time", 0.1}, {"easetype", 21}, {"looptype", 1}});
    f.run(6);
    EXPECT_EQ(obj.position().x, 3.f);
    f.run(3);
    EXPECT_NEAR(obj.position().x, 2.f, 1e-3f);
}
