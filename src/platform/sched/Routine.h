#pragma once
// Routines: member coroutines of scripts, owned and resumed by the scheduler.
//   Routine level1::adLoad() { co_await WaitSeconds{0.2f}; ... }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace rt {

// Constructors, not aggregates, so WaitSeconds(x) reads the same on every compiler.
struct WaitSeconds {
    constexpr WaitSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitRealSeconds {
    constexpr WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitNextFrame {};
struct WaitFrameEnd {};
// Resumes in the first routine phase that finds the condition true (a download being done).
struct WaitUntil {
    std::function<bool()> condition;
};
template <class T> WaitUntil waitDone(std::shared_ptr<T> task) {
    return WaitUntil{[task = std::move(task)] { return task && task->done(); }};
}

// What a suspended routine waits for; filled in by the awaited value.
struct PendingWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, FrameEnd, Condition };
    Kind kind = Kind::None;
    int64_t deadlineNs = 0;
    uint64_t frame = 0; // the frame the wait began in
    bool beganInFrameEnd = false;
    std::function<bool()> condition;
};

PendingWait makeWait(const WaitSeconds&);
PendingWait makeWait(const WaitRealSeconds&);
PendingWait makeWait(const WaitNextFrame&);
PendingWait makeWait(const WaitFrameEnd&);
PendingWait makeWait(WaitUntil&&);

class Routine {
public:
    struct promise_type {
        PendingWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class W> auto await_transform(W&& w) {
            struct Awaiter {
                promise_type* promise;
                PendingWait pending;
                bool await_ready() const noexcept { return false; }
                void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(pending); }
                void await_resume() const noexcept {}
            };
            return Awaiter{this, makeWait(std::forward<W>(w))};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // The scheduler takes the frame over.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies one started routine, so that its starter can stop it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

} // namespace rt
