/*
 * Drives one probe frame by frame and reads its trace to check when routines resume, when timed
 * calls fire, and what stops either of them. The fixture starts the runtime before each test, so a
 * test only queues work and runs frames. Frames advance by 1/60 s, which turns the waits into
 * exact frame counts, such as six for 0.1 s.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Trace = std::vector<std::string>;

namespace {
struct Sched : ::testing::Test {
    Trace trace;
    SceneFixture f;
    Probe* p = nullptr;
    Sched() {
        Probe::trace = &trace;
        p = &f.object("p").with<Probe>().part();
        // Set before start() so that any hook run from there on carries the label.
        p->label = "p";
        f.start();
    }
    ~Sched() override { Probe::trace = nullptr; }
    int count(const std::string& what) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), what));
    }
    // The frame (1-based, from now) in which the entry first shows, or 0.
    int frameOf(const std::string& what, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            f.run(1);
            // The trace is not cleared first, so an entry that was already there would count as
            // frame 1. Callers look for texts that have not occurred yet.
            if (count(what) > 0) return i;
        }
        return 0;
    }
};
} // namespace

TEST_F(Sched, WaitsResumeOnTheFrameTheyAreDue) {
    // At 60 fps a 0.1 s wait begun now resumes six frames on; 0 s means the next frame.
    p->startRoutine(p->Wait(0.1f));
    EXPECT_EQ(frameOf("p.waited0.1", 20), 6);
    p->startRoutine(p->Wait(0.f));
    EXPECT_EQ(frameOf("p.waited0", 5), 1);
    p->startRoutine(p->Wait(2.f));
    // 2 s at 60 fps. The exact count would show up rounding that builds up over many frames.
    EXPECT_EQ(frameOf("p.waited2", 200), 120);
}

TEST_F(Sched, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    f.runtime.clock().setTimeScale(0);
    p->startRoutine(p->Wait(0.05f));
    p->startRoutine(p->RealWait(0.05f));
    p->callLater("Tick", 0.05f);
    f.run(10);
    EXPECT_EQ(count("p.realWaited"), 1);
    EXPECT_EQ(count("p.waited0.05"), 0);
    EXPECT_EQ(p->calls, 0);
    EXPECT_EQ(count("p.onFixedStep"), 0);
    EXPECT_GT(count("p.onFrame"), 0);
    f.runtime.clock().setTimeScale(1);
    // 0.05 s is three frames, so four are enough if the ten frozen frames counted for nothing and
    // the waits start from their full length.
    f.run(4);
    EXPECT_EQ(count("p.waited0.05"), 1);
    EXPECT_EQ(p->calls, 1);
}

TEST_F(Sched, TimedCallsRunInTheirPhaseAfterOnFrame) {
    p->callLater("Tick", 0);
    f.run(1);
    EXPECT_EQ(p->calls, 1);
    // A timed call and a routine due in one frame: the timed call first.
    trace.clear();
    p->callLater("Tick", 0.1f);
    p->startRoutine(p->Wait(0.1f));
    f.run(6);
    auto tick = std::find(trace.begin(), trace.end(), "p.Tick");
    auto waited = std::find(trace.begin(), trace.end(), "p.waited0.1");
    ASSERT_NE(tick, trace.end());
    EXPECT_LT(tick, waited);
    // The entry just before the call is onFrame, so no fixed step or routine ran between them.
    EXPECT_EQ(*(tick - 1), "p.onFrame");
}

TEST_F(Sched, RepeatingCallsFireAtMostOncePerFrame) {
    struct Case {
        float period;
        int frames;
        int calls;
    };
    // A period shorter than a frame is held to one call per frame, and zero or negative means
    // every frame. With 0.05 s the calls fall on frames 1, 4, 7 and so on up to 58, which makes
    // 20.
    for (Case c : {Case{0.005f, 10, 10}, Case{0.f, 10, 10}, Case{-1.f, 3, 3}, Case{0.05f, 59, 20}}) {
        p->calls = 0;
        p->callRepeating("Tick", 0, c.period);
        f.run(c.frames);
        // The cases share one probe, so a call left running would add to the next count.
        p->cancelCall("Tick");
        EXPECT_EQ(p->calls, c.calls) << "period " << c.period;
    }
    f.run(3);
    EXPECT_FALSE(p->isCallPending("Tick"));
}

TEST_F(Sched, CancelCallWithoutNameCancelsEverything) {
    p->callLater("Tick", 0.1f);
    p->callRepeating("Tick", 0.1f, 0.1f);
    p->callLater("Take", 0.1f);
    // Takes out both the single and the repeating call, whatever method they name.
    p->cancelCall();
    f.run(20);
    EXPECT_EQ(p->calls, 0);
}

TEST_F(Sched, RoutineLifetimes) {
    // Stop by name reaches only routines started by that name.
    p->startRoutineByName("Loop");
    p->startRoutine(p->Loop());
    f.run(1);
    // Each of the two routines notes once when started and once on the frame.
    EXPECT_EQ(count("p.Loop"), 4);
    p->stopRoutineByName("Loop");
    f.run(1);
    // Only the routine started directly is left, so the frame adds one.
    EXPECT_EQ(count("p.Loop"), 5);
    // Disabling the script leaves its routines running; deactivating the object ends them.
    p->setEnabled(false);
    f.run(1);
    EXPECT_EQ(count("p.Loop"), 6);
    p->setEnabled(true);
    p->object().setActive(false);
    // Coming back to active does not revive the ended routines; the count stays at 6.
    p->object().setActive(true);
    f.run(2);
    EXPECT_EQ(count("p.Loop"), 6);
    EXPECT_EQ(f.runtime.scheduler().routineCount(), 0u);
    // Stop all, and the end of the object.
    p->startRoutine(p->Loop());
    p->stopAllRoutines();
    f.run(1);
    // The seventh entry comes from starting the routine, before it was stopped. The eighth below
    // arises the same way, before the destroy.
    EXPECT_EQ(count("p.Loop"), 7);
    p->startRoutine(p->Loop());
    p->callRepeating("Tick", 0, 0);
    f.runtime.destroy(p->object());
    f.run(2);
    EXPECT_EQ(count("p.Loop"), 8);
    EXPECT_EQ(count("p.Tick"), 0);
}

TEST_F(Sched, TimedCallsReachDisabledAndInactiveScripts) {
    p->callLater("Tick", 0.05f);
    p->setEnabled(false);
    p->object().setActive(false);
    // The call is due on the third frame, well inside these five.
    f.run(5);
    EXPECT_EQ(p->calls, 1);
}

TEST_F(Sched, StartingOnAnInactiveObjectIsLogged) {
    p->object().setActive(false);
    EXPECT_FALSE(p->startRoutineByName("Loop"));
    EXPECT_TRUE(f.logHas("routine Loop not started: p is inactive"));
    // The object is still inactive here, yet the log names the unknown routine.
    EXPECT_FALSE(p->startRoutineByName("Nope"));
    EXPECT_TRUE(f.logHas("no routine \"Nope\" on p"));
}

TEST_F(Sched, FrameEndWaitsRunAfterTweensPhaseOfTheSameFrame) {
    p->startRoutine(p->EndOfFrame());
    f.run(1);
    EXPECT_EQ(count("p.frameEnd"), 1);
    // Being the last entry puts it behind the hooks of the same frame.
    EXPECT_EQ(trace.back(), "p.frameEnd");
}

TEST_F(Sched, DestroyAfterCountsGameTimeWhileInactive) {
    Ref<SceneObject> o = p->object();
    f.runtime.destroyAfter(p->object(), 0.1f);
    p->object().setActive(false);
    f.run(5);
    // 0.1 s is six frames: alive after five, gone after the sixth, though the object was inactive
    // throughout.
    EXPECT_TRUE(o.alive());
    f.run(1);
    EXPECT_FALSE(o);
}
