/*
 * Checks the bookkeeping of effect emitters: whether they flow, and how many plays, emits and
 * particles they count. One emitter loops until it is stopped, the other ends by itself after 0.5
 * s of game time, and both come from scene data.
 */
#include <gtest/gtest.h>

#include "platform/audio/EffectEmitter.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

namespace {

struct Emitters : ::testing::Test {
    SceneFixture f;
    EffectEmitter* flow = nullptr;
    EffectEmitter* burst = nullptr;
    Emitters() {
        f.runtime.loader().addSceneText("s", R"({"objects": [
            {"name": "flow", "parts": [{"type": "EffectEmitter", "sortingLayer": "Particle"}]},
            {"name": "burst", "parts": [{"type": "EffectEmitter", "loop": false, "duration": 0.5}]}]})");
        EXPECT_TRUE(f.runtime.loadSceneNow("s"));
        flow = f.runtime.findObject("flow")->getPart<EffectEmitter>();
        burst = f.runtime.findObject("burst")->getPart<EffectEmitter>();
        f.run(1);
    }
};

} // namespace

TEST_F(Emitters, PlayLeavesAFlowingEmitterAloneAndEmitKeepsTheState) {
    EXPECT_EQ(flow->sortingLayer(), "Particle");
    for (int i = 0; i < 10; ++i) {
        // Calling play() each frame is allowed: on a flowing emitter it changes nothing, so ten
        // calls count as one play.
        flow->play();
        f.run(1);
    }
    EXPECT_TRUE(flow->isFlowing());
    EXPECT_EQ(flow->playCount(), 1);
    flow->stop();
    // A direct emit adds its 3 particles without starting the flow again.
    flow->emit(3);
    EXPECT_FALSE(flow->isFlowing());
    EXPECT_EQ(flow->particlesEmitted(), 3);
    EXPECT_EQ(flow->emitCount(), 1);
}

TEST_F(Emitters, ABurstEndsAfterItsDurationOfGameTime) {
    burst->play();
    f.runtime.clock().setTimeScale(0);
    f.run(60);
    EXPECT_TRUE(burst->isPlaying());
    f.runtime.clock().setTimeScale(1);
    // 29 frames are just under the 0.5 s duration and the 30th reaches it. The 60 frames at time
    // scale 0 before did not count.
    f.run(29);
    EXPECT_TRUE(burst->isPlaying());
    f.run(1);
    EXPECT_FALSE(burst->isPlaying());
    burst->play();
    EXPECT_EQ(burst->playCount(), 2);
}

TEST_F(Emitters, DeactivationStopsAndClearsAndRestartIsDeactivateActivatePlay) {
    flow->play();
    flow->emit(5);
    flow->object().setActive(false);
    EXPECT_FALSE(flow->isFlowing());
    EXPECT_EQ(flow->particlesEmitted(), 0);
    // Ignored while the object is inactive and not counted, so the total below is 2: the first
    // play and the last.
    flow->play();
    EXPECT_FALSE(flow->isFlowing());
    flow->object().setActive(true);
    flow->play();
    EXPECT_TRUE(flow->isFlowing());
    EXPECT_EQ(flow->playCount(), 2);
}
