#pragma once
// The one pointer, in screen pixels with the origin at the bottom left. Tests and the runner
// queue events; the state is sampled at the start of each frame and readable from any hook.
#include <deque>

#include "platform/core/Math.h"
#include "platform/core/RuntimeService.h"

namespace rt {

class PointerInput : public RuntimeService {
public:
    Vec2 position() const { return position_; }
    // Where the pointer was in the frame before.
    Vec2 previousPosition() const { return previous_; }
    bool held() const { return held_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    bool movedThisFrame() const { return !(position_ == previous_); }
    // The pointer's world point through the main camera, at the depth in front of it.
    Vec3 worldPosition(float depth = 0) const;

    // Events for the coming frames. A frame takes the moves up to and including the next
    // press or release, so a press and a release queued together fall in two frames.
    void queuePress(Vec2 screen);
    void queueMove(Vec2 screen);
    void queueRelease(Vec2 screen);

    void frameStart() override;

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vec2 screen;
    };
    std::deque<Event> queue_;
    Vec2 position_, previous_;
    bool held_ = false, pressed_ = false, released_ = false;
};

PointerInput& pointerInput();

} // namespace rt
