/*
 * Checks the queue that runOnMainThread fills from any thread and the runtime drains at the start
 * of a frame, before any script hook. Paused frames still drain it but run no hooks, timers or
 * routines. The fixture starts the scene and clears the trace, so the tests begin with a probe
 * that is created but has not had onBegin.
 */
#include "platform/core/MainThread.h"

#include <gtest/gtest.h>

#include <thread>

#include "Probe.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Trace = std::vector<std::string>;

namespace {
struct MainThread : ::testing::Test {
    Trace trace;
    SceneFixture f;
    Probe* p = nullptr;
    MainThread() {
        Probe::trace = &trace;
        p = &f.object("p").with<Probe>().part();
        p->label = "p";
        f.start();
        trace.clear();
    }
    // The pointer is static and would outlive the trace it points to.
    ~MainThread() override { Probe::trace = nullptr; }
    std::function<void()> note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
};
} // namespace

TEST_F(MainThread, CallbacksRunFirstInTheFrameInOrderEachGuarded) {
    runOnMainThread(note("a"));
    runOnMainThread([] { fault("boom"); });
    runOnMainThread([this] {
        trace.push_back("c");
        // Posted during the drain, this waits for the next frame, so a callback that posts itself
        // again can't hold up the current one.
        runOnMainThread(note("queued while draining"));
    });
    f.expectFault("? runOnMainThread.callback: boom");
    f.run(1);
    EXPECT_EQ(trace, (Trace{"a", "c", "p.onBegin", "p.onFixedStep", "p.onFrame"}));
    EXPECT_TRUE(f.logHas("fault: ? runOnMainThread.callback: boom"));
    trace.clear();
    f.run(1);
    EXPECT_EQ(trace.front(), "queued while draining");
}

TEST_F(MainThread, PostsFromOtherThreadsKeepEachThreadsOrder) {
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&seen, t] {
            // The threads only post; the callbacks run later inside f.run, so the vectors in seen
            // need no lock.
            for (int i = 0; i < kEach; ++i) runOnMainThread([&seen, t, i] { seen[t].push_back(i); });
        });
    for (auto& t : threads) t.join();
    // After the joins the count is exact: 4 * 200 = 800.
    EXPECT_EQ(f.runtime.service<MainThreadQueue>().pending(), size_t(kThreads * kEach));
    f.run(1);
    std::vector<int> expected(kEach);
    for (int i = 0; i < kEach; ++i) expected[i] = i;
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t], expected) << "thread " << t;
}

TEST_F(MainThread, PausedFramesOnlyDrainTheQueue) {
    p->startRoutine(p->Loop());
    p->startRoutine(p->RealWait(0.05f));
    p->callLater("Tick", 0.05f);
    f.run(1);
    trace.clear();
    // Taken before the pause: game time, real time and the frame number must stay at these values,
    // while uptime grows by 30 frames.
    const int64_t gameNs = f.runtime.clock().gameNs(), realNs = f.runtime.clock().realNs();
    const int64_t uptime = f.runtime.uptimeNs();
    const uint64_t frame = f.runtime.frame();

    f.runtime.setPausedByOverlay(true);
    runOnMainThread(note("while paused"));
    f.run(30);
    EXPECT_EQ(trace, Trace{"while paused"});
    EXPECT_EQ(f.runtime.clock().gameNs(), gameNs);
    EXPECT_EQ(f.runtime.clock().realNs(), realNs);
    EXPECT_EQ(f.runtime.frame(), frame);
    EXPECT_EQ(f.runtime.uptimeNs(), uptime + 30 * secondsToNs(f.dt));
    EXPECT_EQ(p->calls, 0);

    f.runtime.setPausedByOverlay(false);
    trace.clear();
    f.run(1);
    EXPECT_EQ(trace, (Trace{"p.onFixedStep", "p.onFrame", "p.Loop"}));
    // The delayed call and the real-time wait go on with the time they had left, and each finishes
    // once.
    f.run(3);
    EXPECT_EQ(p->calls, 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.realWaited"), 1);
}

TEST_F(MainThread, AnOverlayOpenedByACallbackStopsTheRestOfThatFrame) {
    f.run(1);
    trace.clear();
    runOnMainThread([this] {
        trace.push_back("opened");
        f.runtime.setPausedByOverlay(true);
    });
    runOnMainThread(note("after"));
    f.run(1);
    // The rest of the queue still runs after the pause begins, but the probe gets no hooks in this
    // frame.
    EXPECT_EQ(trace, (Trace{"opened", "after"}));
}

TEST(MainThreadNoRuntime, CallbackIsDroppedWithALogLine) {
    clearLog();
    bool ran = false;
    runOnMainThread([&ran] { ran = true; });
    // The callback is neither run on the spot nor kept for a later runtime.
    EXPECT_FALSE(ran);
    EXPECT_EQ(logLines(), std::vector<std::string>{"runOnMainThread: no runtime; callback dropped"});
}
