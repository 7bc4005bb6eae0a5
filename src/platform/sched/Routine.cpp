/*
 * Turns each awaitable value into the PendingWait that a routine's promise holds while suspended,
 * stamped with the current frame and, for timed waits, a deadline on the game or real clock.
 */
#include "platform/sched/Routine.h"

#include "platform/core/World.h"

namespace rt {

namespace {
PendingWait timed(PendingWait::Kind kind, float seconds, int64_t baseNs) {
    PendingWait w;
    w.kind = kind;
    w.frame = World::current().clock().frame();
    // Zero, negative or NaN seconds leave the deadline at the base time.
    w.deadlineNs = baseNs + (seconds > 0 ? secondsToNs(seconds) : 0);
    return w;
}
} // namespace

PendingWait makeWait(const WaitSeconds& s) {
    return timed(PendingWait::Kind::GameTime, s.seconds, World::current().clock().gameNs());
}

PendingWait makeWait(const WaitRealSeconds& s) {
    return timed(PendingWait::Kind::RealTime, s.seconds, World::current().clock().realNs());
}

PendingWait makeWait(const WaitNextFrame&) {
    return timed(PendingWait::Kind::NextFrame, 0, 0);
}

PendingWait makeWait(const WaitFrameEnd&) {
    PendingWait w = timed(PendingWait::Kind::FrameEnd, 0, 0);
    // The frame number alone cannot tell a wait begun during this frame's FrameEnd phase from one
    // begun before it.
    w.beganInFrameEnd = World::current().phase() == Phase::FrameEnd;
    return w;
}

PendingWait makeWait(WaitUntil&& u) {
    PendingWait w = timed(PendingWait::Kind::Condition, 0, 0);
    w.condition = std::move(u.condition);
    return w;
}

} // namespace rt
