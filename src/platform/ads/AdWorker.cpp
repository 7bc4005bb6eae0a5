#include "platform/ads/AdWorker.h"

#include <exception>

#include "platform/core/Log.h"

namespace rt {

AdWorker::AdWorker() {
    thread_ = std::thread([this] { run(); });
}

AdWorker::~AdWorker() {
    stop();
}

void AdWorker::schedule(int64_t dueNs, std::function<void()> job) {
    if (!job) return;
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // A job scheduled by a job that settle() released is released too: settle waits for it.
    auto& into = busy_ && std::this_thread::get_id() == thread_.get_id() ? jobs_ : held_;
    into.emplace(Key{dueNs, seq_++}, std::move(job));
}

void AdWorker::advanceTo(int64_t nowNs) {
    std::lock_guard lock(mutex_);
    if (nowNs > now_) now_ = nowNs;
}

int64_t AdWorker::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

bool AdWorker::idle() const {
    return stopping_ || (!busy_ && (jobs_.empty() || jobs_.begin()->first.first > now_));
}

bool AdWorker::settle(std::chrono::milliseconds limit) {
    if (std::this_thread::get_id() == thread_.get_id()) return false;
    std::unique_lock lock(mutex_);
    jobs_.merge(held_);
    if (idle()) return true; // most frames: nothing due, no need to wake the thread
    ++settling_;
    wake_.notify_one();
    bool settled = idle_.wait_for(lock, limit, [this] { return idle(); });
    --settling_;
    return settled;
}

void AdWorker::stop() {
    std::map<Key, std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
        dropped.merge(held_);
    }
    wake_.notify_one();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AdWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Only while someone settles, so that no job runs alongside the frame.
        wake_.wait(lock, [this] {
            return stopping_ || (settling_ > 0 && !jobs_.empty() && jobs_.begin()->first.first <= now_);
        });
        if (stopping_) return;
        auto job = jobs_.extract(jobs_.begin());
        busy_ = true;
        lock.unlock();
        // A handler's failure must not end the thread (and with it the process).
        try {
            job.mapped()();
        } catch (const std::exception& e) {
            logLine(std::string("ads: a callback failed: ") + e.what());
        } catch (...) {
            logLine("ads: a callback failed");
        }
        job = {};
        lock.lock();
        busy_ = false;
        if (idle()) idle_.notify_all();
    }
}

} // namespace rt
