/*
 * Moves a position along a clip and fires each event it reaches. A handler may start or stop the
 * cursor; fireUpTo() notices this by the session number or running_ and returns false, and
 * advance() then leaves the new state alone.
 */
#include "platform/anim/ClipCursor.h"

#include "platform/core/Clock.h"

namespace rt {

void ClipCursor::start(uint64_t frame) {
    running_ = true;
    reachedEnd_ = false;
    startFrame_ = frame;
    ++session_;
    posNs_ = 0;
    nextEvent_ = 0;
}

bool ClipCursor::fireUpTo(const AnimClip& clip, int64_t endNs,
                          const std::function<void(const AnimEvent&)>& fire) {
    const uint64_t session = session_;
    while (nextEvent_ < clip.events.size() && secondsToNs(clip.events[nextEvent_].time) <= endNs) {
        // The index moves on before the call, so a start() inside the handler keeps its reset to
        // 0.
        fire(clip.events[nextEvent_++]);
        if (session_ != session || !running_) return false;
    }
    return true;
}

void ClipCursor::advance(const AnimClip& clip, const FrameTime& time,
                         const std::function<void(const AnimEvent&)>& fire) {
    if (!running_) return;
    const int64_t length = secondsToNs(clip.length);
    // The frame that started the clip adds no time, so events at 0 fire there.
    int64_t pos = posNs_ + (time.frame == startFrame_ ? 0 : time.gameDeltaNs);
    if (pos < length) {
        posNs_ = pos;
        fireUpTo(clip, pos, fire);
        return;
    }
    posNs_ = length;
    if (!fireUpTo(clip, length, fire)) return;
    reachedEnd_ = true;
    if (!clip.loop) {
        running_ = false;
        return;
    }
    // The next cycle; a zero-length loop fires its events once a frame.
    nextEvent_ = 0;
    if (length == 0) return;
    // Carries the overshoot over: at 0.6 s in a 0.5 s clip, the new cycle begins at 0.1 s.
    posNs_ = (pos - length) % length;
    fireUpTo(clip, posNs_, fire);
}

} // namespace rt
