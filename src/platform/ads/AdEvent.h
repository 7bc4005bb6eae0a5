#pragma once
// Handlers of one ad event. The network fires them on its own thread, so a handler that touches
// game state must hand over with runOnMainThread.
#include <functional>
#include <mutex>
#include <vector>

namespace rt {

template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Safe from any thread.
    void add(Handler handler) {
        if (!handler) return;
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    // Outside the lock, so that a handler may add another.
    void fire(const Args&... args) const {
        std::vector<Handler> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (const Handler& h : copy) h(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

} // namespace rt
