#pragma once
// runOnMainThread: how work from other threads (the ad SDK's callbacks) reaches the frame loop.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/RuntimeService.h"

namespace rt {

class World;

// Callbacks queued from any thread, run in phase 1 in the order they were queued, each inside the
// runtime's guard. A callback queued while the queue drains runs in the next frame. The queue
// drains in paused frames too, so an ad's callbacks arrive while it covers the game.
class MainThreadQueue : public RuntimeService {
public:
    explicit MainThreadQueue(World& runtime);
    ~MainThreadQueue() override;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Safe from any thread.
    void post(std::function<void()> callback);
    size_t pending() const;

    void frameStart() override;
    bool runsWhilePaused() const override { return true; }

private:
    World& runtime_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    MainThreadQueue* previous_ = nullptr;
};

// Runs the callback on the frame loop, at the next phase 1, through the current runtime's queue.
// Safe from any thread; without a runtime the callback is dropped with a log line.
void runOnMainThread(std::function<void()> callback);

} // namespace rt
