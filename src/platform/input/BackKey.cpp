/*
 * Turns queued downs and ups into the key's state for each frame.
 */
#include "platform/input/BackKey.h"

#include "platform/core/World.h"

namespace rt {

BackKey& backKey() {
    return World::current().service<BackKey>();
}

void BackKey::frameStart() {
    pressed_ = released_ = false;
    while (!queue_.empty()) {
        bool down = queue_.front();
        queue_.pop_front();
        // A repeat of the current state is dropped without using up the frame.
        if (down == held_) continue;
        held_ = down;
        (down ? pressed_ : released_) = true;
        break;
    }
}

} // namespace rt
