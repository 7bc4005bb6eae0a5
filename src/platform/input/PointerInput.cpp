/*
 * Replays queued pointer events into a state that holds for one frame, and maps the position to
 * the world on request.
 */
#include "platform/input/PointerInput.h"

#include "platform/core/World.h"
#include "platform/draw/ViewCamera.h"

namespace rt {

PointerInput& pointerInput() {
    return World::current().service<PointerInput>();
}

Vec3 PointerInput::worldPosition(float depth) const {
    return screenToWorldPoint(position_, depth);
}

void PointerInput::queuePress(Vec2 screen) {
    queue_.push_back({Kind::Press, screen});
}

void PointerInput::queueMove(Vec2 screen) {
    queue_.push_back({Kind::Move, screen});
}

void PointerInput::queueRelease(Vec2 screen) {
    queue_.push_back({Kind::Release, screen});
}

void PointerInput::frameStart() {
    // Saved before the queue is read, so movedThisFrame() compares this frame's final position
    // with the last one's.
    previous_ = position_;
    pressed_ = released_ = false;
    // With Press, Move and Release queued while up, one frame takes the Press and the next takes
    // both others.
    while (!queue_.empty()) {
        Event e = queue_.front();
        queue_.pop_front();
        position_ = e.screen;
        // A press while held, or a release while up, changes nothing but the position.
        bool down = e.kind == Kind::Press;
        if (e.kind == Kind::Move || down == held_) continue;
        held_ = down;
        (down ? pressed_ : released_) = true;
        break;
    }
}

} // namespace rt
