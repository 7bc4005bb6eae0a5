#pragma once
// Where a playing clip is, on game time, and which of its events have fired. An event fires
// in the frame whose advance reaches its time; the frame that starts the clip has had no time
// yet, so it fires only the events at 0. A looping clip wraps at most once per frame.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/anim/AnimClip.h"
#include "platform/anim/Animated.h"

namespace rt {

class ClipCursor {
public:
    void start(uint64_t frame);
    void stop() { running_ = false; }
    bool running() const { return running_; }
    int64_t timeNs() const { return posNs_; }
    // A cycle ran to its end since the start (for transitions that wait for it).
    bool reachedEnd() const { return reachedEnd_; }

    // Moves the clip on and fires the events passed. Stops early when an event stopped or
    // restarted this cursor.
    void advance(const AnimClip& clip, const FrameTime& time,
                 const std::function<void(const AnimEvent&)>& fire);

private:
    bool fireUpTo(const AnimClip& clip, int64_t endNs, const std::function<void(const AnimEvent&)>& fire);

    bool running_ = false;
    bool reachedEnd_ = false;
    uint64_t startFrame_ = 0;
    uint64_t session_ = 0;
    int64_t posNs_ = 0;
    size_t nextEvent_ = 0; // the first event of this cycle not fired yet
};

} // namespace rt
