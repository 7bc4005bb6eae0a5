#include "platform/core/MainThread.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace rt {

namespace {
// The queue of the current runtime. Other threads find it here, never through the runtime, and
// the lock keeps a queue from going away while a post is under way.
std::mutex g_currentMutex;
MainThreadQueue* g_current = nullptr;
} // namespace

MainThreadQueue::MainThreadQueue(World& runtime) : runtime_(runtime) {
    std::lock_guard lock(g_currentMutex);
    previous_ = g_current;
    g_current = this;
}

MainThreadQueue::~MainThreadQueue() {
    std::lock_guard lock(g_currentMutex);
    if (g_current == this) g_current = previous_;
}

void MainThreadQueue::post(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(callback));
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadQueue::frameStart() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (size_t i = 0; i < batch.size(); ++i) {
        try {
            runtime_.guard(nullptr, "runOnMainThread", "callback", batch[i]);
        } catch (...) {
            // A programming error rethrown for a test: the callbacks after it keep their turn.
            std::lock_guard lock(mutex_);
            queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin() + i + 1),
                          std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

void runOnMainThread(std::function<void()> callback) {
    std::lock_guard lock(g_currentMutex);
    if (!g_current) {
        logLine("runOnMainThread: no runtime; callback dropped");
        return;
    }
    g_current->post(std::move(callback));
}

} // namespace rt
