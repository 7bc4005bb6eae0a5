#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"
#include "support/SceneFixture.h"

using namespace rt;
using game::HeartBeatAnimationEffect;

namespace {

struct Heart {
    test::SceneFixture f;
    SceneObject& obj = f.object("heart").object();
    HeartBeatAnimationEffect& beat = obj.addPart<HeartBeatAnimationEffect>();
    Heart(float intensity, float speed, float delay, Vec3 rest = {1, 1, 1}) {
        obj.setLocalScale(rest);
        beat.intensity = intensity;
        beat.animSpeed = speed;
        beat.delay = delay;
    }
    float x() const { return obj.localScale().x; }
    // Frames until the scale x first satisfies the test, 0 if not within the limit.
    template <class P> int framesUntil(P test, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            f.run(1);
            if (test(x())) return i;
        }
        return 0;
    }
};

} // namespace

TEST(HeartBeat, GrowsFastRelaxesSlowerAndPausesBetweenBeats) {
    struct Case {
        float intensity, speed, delay;
    };
    for (const Case& c : {Case{1.1f, 1, 0}, Case{1.3f, 2, 0.25f}, Case{1.1f, 0.5f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.intensity << " " << c.speed << " " << c.delay);
        Heart h(c.intensity, c.speed, c.delay);
        const float rest = 1, peak = c.intensity;
        const float fps = 60;
        // The first beat starts in the first frame, after its delay.
        int start = h.framesUntil([&](float x) { return x > rest; });
        EXPECT_NEAR(start, c.delay * fps + 1, 2);
        int grow = h.framesUntil([&](float x) { return x == peak; });
        EXPECT_NEAR(grow, fps / (5.5f * c.speed), 2);
        EXPECT_EQ(h.obj.localScale(), (Vec3{peak, peak, 1})); // z untouched
        int shrink = h.framesUntil([&](float x) { return x == rest; });
        EXPECT_NEAR(shrink, fps / (2 * c.speed), 2);
        EXPECT_EQ(h.obj.localScale(), (Vec3{1, 1, 1})); // exactly back
        int pause = h.framesUntil([&](float x) { return x > rest; });
        // The 0.1 s pause and the delay, plus the three frames the beat yields between phases.
        EXPECT_NEAR(pause, (0.1f + c.delay) * fps + 3, 1.5);
        // And the next beat peaks as high as the first.
        EXPECT_GT(h.framesUntil([&](float x) { return x == peak; }), 0);
    }
}

TEST(HeartBeat, CutOffBeatsDoNotRatchetTheRestSize) {
    Heart h(1.5f, 1, 0, {2, 2, 1});
    float highest = 0;
    // Deactivate the object, then the part, at many points of the beat.
    for (int k = 0; k < 12; ++k) {
        h.f.run(3 + k % 5);
        if (k % 2)
            h.obj.setActive(false);
        else
            h.beat.setEnabled(false);
        EXPECT_EQ(h.obj.localScale(), (Vec3{2, 2, 1})) << k; // back at rest at once
        h.f.run(2);
        h.obj.setActive(true);
        h.beat.setEnabled(true);
        for (int i = 0; i < 10; ++i) {
            h.f.run(1);
            highest = std::max(highest, h.x());
        }
    }
    EXPECT_EQ(h.beat.startScaleX, 2);
    EXPECT_EQ(h.beat.endScaleX, 3);
    // Quick toggles inside one frame still leave one beat: it peaks at 3 and settles at 2.
    h.beat.setEnabled(false);
    h.beat.setEnabled(true);
    h.beat.setEnabled(false);
    h.beat.setEnabled(true);
    for (int i = 0; i < 120; ++i) {
        h.f.run(1);
        highest = std::max(highest, h.x());
    }
    EXPECT_EQ(highest, 3);
    EXPECT_GT(h.framesUntil([](float x) { return x == 2; }), 0);
}

TEST(HeartBeat, ARescaleWhileSwitchedOffIsTheNewRestSize) {
    Heart h(1.5f, 1, 0, {2, 2, 1});
    h.f.run(5);
    h.beat.setEnabled(false);
    h.obj.setLocalScale({4, 4, 1});
    h.beat.setEnabled(true);
    EXPECT_GT(h.framesUntil([](float x) { return x == 6; }), 0);
    EXPECT_GT(h.framesUntil([](float x) { return x == 4; }), 0);
}
