#pragma once
// The device's back key, sampled at the start of each frame like the pointer.
#include <deque>

#include "platform/core/RuntimeService.h"

namespace rt {

class BackKey : public RuntimeService {
public:
    bool held() const { return held_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }

    // One change of the key per frame: a down and an up queued together fall in two frames.
    void queueDown() { queue_.push_back(true); }
    void queueUp() { queue_.push_back(false); }

    void frameStart() override;

private:
    std::deque<bool> queue_;
    bool held_ = false, pressed_ = false, released_ = false;
};

BackKey& backKey();

} // namespace rt
