#pragma once
// The ad network's own thread: jobs wait on a timeline that the frame moves forward and run in
// the order they fall due (then the order they were scheduled). A job becomes eligible at the
// first settle() after it was scheduled and runs only while a settle() waits for it, so what a
// frame sees never depends on thread timing: showing an ad and destroying it in the same frame
// always ends the same way, and no job runs alongside the frame.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace rt {

class AdWorker {
public:
    AdWorker();
    // stop()
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Runs the job on the worker once it is released and the timeline reaches dueNs. Safe from
    // any thread.
    void schedule(int64_t dueNs, std::function<void()> job);
    // Moves the timeline on (never back).
    void advanceTo(int64_t nowNs);
    int64_t now() const;
    // Releases every job scheduled so far and blocks until those due by now have run, jobs they
    // schedule included. False if the limit passed first, or on the worker itself (it would wait
    // for itself).
    bool settle(std::chrono::milliseconds limit);
    // Drops the jobs that have not run, waits for the one running and ends the thread.
    void stop();

private:
    using Key = std::pair<int64_t, uint64_t>; // due, then scheduling order
    bool idle() const;
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::map<Key, std::function<void()>> jobs_; // released
    std::map<Key, std::function<void()>> held_; // scheduled since the last settle
    int64_t now_ = 0;
    uint64_t seq_ = 0;
    int settling_ = 0; // callers waiting in settle()
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace rt
