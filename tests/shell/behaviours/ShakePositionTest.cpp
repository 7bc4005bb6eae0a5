#include <gtest/gtest.h>

#include <functional>

#include "platform/sched/Scheduler.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/ShakePosition.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

struct ShakeScene {
    SceneFixture f;
    SceneObject& star = f.object("star").object();
    ShakePosition& shake = star.addPart<ShakePosition>();

    // Runs the frames and returns those (counted from 1) in which a punch is attached to an
    // object that had none; beforeFrame runs ahead of each.
    std::vector<int> punchStarts(int frames, const std::function<void(int)>& beforeFrame = {}) {
        std::vector<int> starts;
        for (int i = 1; i <= frames; ++i) {
            bool before = countTweens(star) > 0;
            if (beforeFrame) beforeFrame(i);
            f.run(1);
            if (countTweens(star) > 0 && !before) starts.push_back(i);
        }
        return starts;
    }
};

} // namespace

TEST(Shake, PunchesUpwardEveryTwoSecondsWhileEnabled) {
    ShakeScene t;
    t.f.start();
    EXPECT_TRUE(t.shake.isRunning);
    EXPECT_EQ(countTweens(t.star), 1); // the first punch is asked for at once
    EXPECT_EQ(t.punchStarts(361), (std::vector<int>{120, 240, 360}));
    EXPECT_EQ(t.f.runtime.scheduler().routineCount(), 1u);
}

TEST(Shake, DisablingMidPunchFreezesItAndReEnablingResumesItAndStartsTheChain) {
    ShakeScene t;
    t.f.start();
    t.f.run(15);
    const float offset = t.star.position().y;
    ASSERT_NE(offset, 0.f);
    t.shake.setEnabled(false);
    EXPECT_FALSE(t.shake.isRunning);
    t.f.run(300);
    EXPECT_EQ(t.star.position().y, offset);
    EXPECT_EQ(t.f.runtime.scheduler().routineCount(), 0u);

    t.shake.setEnabled(true);
    // The frozen punch goes on (the new, identical request is dropped), and ends at rest.
    EXPECT_EQ(countTweens(t.star), 1);
    t.f.run(45);
    EXPECT_NEAR(t.star.position().y, 0, 1e-5f);
    EXPECT_EQ(countTweens(t.star), 0);
    // The chain's next punch, 2 s after the re-enable.
    EXPECT_EQ(t.punchStarts(80), (std::vector<int>{75}));
}

TEST(Shake, QuickTogglesKeepOneChainPerPart) {
    struct Case {
        const char* what;
        std::vector<int> off, on; // frames before which the part is switched
        std::vector<int> starts;  // punch starts over 8 s, after the one at creation
    };
    const Case cases[] = {
        // Switched off and on inside a later link's wait: that link must not wake up again.
        // Each re-enable restarts the chain: its next punch comes 2 s later.
        {"inside the second wait", {150}, {174}, {120, 293, 413}},
        {"inside the first wait", {90}, {100}, {100, 219, 339, 459}},
        {"twice in one wait", {130, 140}, {135, 145}, {120, 264, 384}},
        {"off for good", {150}, {}, {120}},
    };
    for (const Case& c : cases) {
        ShakeScene t;
        t.f.start();
        auto toggle = [&](int frame) {
            for (int at : c.off)
                if (at == frame) t.shake.setEnabled(false);
            for (int at : c.on)
                if (at == frame) t.shake.setEnabled(true);
        };
        EXPECT_EQ(t.punchStarts(480, toggle), c.starts) << c.what;
        EXPECT_EQ(t.f.runtime.scheduler().routineCount(), c.on.empty() ? 0u : 1u) << c.what;
    }
}
