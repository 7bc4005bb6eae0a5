/*
 * Exercises the worker's clock and queue: jobs are scheduled for a time, advanceTo moves the
 * clock, and settle lets the due jobs run and waits for them with a limit. The mutex guards the
 * list of names, since jobs may write it from another thread than the one reading it.
 */
#include "platform/ads/AdWorker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rt;
using namespace std::chrono_literals;

namespace {
struct AdWorkerTest : ::testing::Test {
    AdWorker worker;
    std::mutex mutex;
    std::vector<std::string> ran;
    std::function<void()> job(std::string name) {
        return [this, name] {
            std::lock_guard lock(mutex);
            ran.push_back(name);
        };
    }
    std::vector<std::string> seen() {
        std::lock_guard lock(mutex);
        return ran;
    }
};
} // namespace

TEST_F(AdWorkerTest, JobsRunOnlyInsideSettleInDueThenSchedulingOrder) {
    worker.schedule(30, job("c"));
    worker.schedule(10, job("a"));
    worker.schedule(10, job("b"));
    worker.schedule(50, job("later"));
    worker.schedule(20, [this] {
        job("inner")();
        // The 20 is a point on the worker's clock, not a delay. The clock already stands at 40, so
        // this job is due at once and runs before "c" at 30.
        worker.schedule(20, job("scheduled by a job"));
    });
    worker.advanceTo(40);
    EXPECT_TRUE(seen().empty());
    ASSERT_TRUE(worker.settle(5s));
    EXPECT_EQ(seen(), (std::vector<std::string>{"a", "b", "inner", "scheduled by a job", "c"}));
    worker.advanceTo(10); // never back
    EXPECT_EQ(worker.now(), 40);
    worker.advanceTo(50);
    ASSERT_TRUE(worker.settle(5s));
    EXPECT_EQ(seen().back(), "later");
}

TEST_F(AdWorkerTest, StopDropsWhatHasNotRunAndLaterJobsAreIgnored) {
    worker.schedule(0, job("never settled"));
    worker.stop();
    worker.schedule(0, job("after stop"));
    // After stop there is nothing to wait for, so settle reports success although the job due at 0
    // never ran.
    EXPECT_TRUE(worker.settle(5s));
    EXPECT_TRUE(seen().empty());
}
