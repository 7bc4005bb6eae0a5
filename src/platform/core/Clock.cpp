/*
 * Keeps game and real time as integer nanosecond totals and works out how many fixed steps a frame
 * owes. advance has to come first in a frame, since it adds the scaled delta to the accumulator
 * that takeFixedSteps draws down.
 */
#include "platform/core/Clock.h"

#include <cmath>

#include "platform/core/Log.h"

namespace rt {

int64_t secondsToNs(double seconds) {
    return std::llround(seconds * kNsPerSecond);
}

float GameClock::deltaTime() const {
    return static_cast<float>(nsToSeconds(inFixedStep_ ? fixedStepNs_ : gameDeltaNs_));
}

void GameClock::setTimeScale(float scale) {
    // Negated so that NaN, which fails every comparison, also ends up as 0.
    if (!(scale >= 0)) {
        logLine("time scale " + toText(scale) + " is negative; using 0");
        scale = 0;
    }
    pendingScale_ = scale;
}

void GameClock::setFixedDeltaTime(double seconds) {
    int64_t ns = secondsToNs(seconds);
    // At least 1 ns, because takeFixedSteps takes a remainder by the step.
    fixedStepNs_ = ns > 0 ? ns : 1;
}

void GameClock::advance(int64_t realDeltaNs) {
    scale_ = pendingScale_;
    ++frame_;
    realDeltaNs_ = realDeltaNs > 0 ? realDeltaNs : 0;
    gameDeltaNs_ = std::llround(static_cast<double>(realDeltaNs_) * scale_);
    realNs_ += realDeltaNs_;
    gameNs_ += gameDeltaNs_;
    fixedAccumNs_ += gameDeltaNs_;
}

// With 20 ms steps, 70 ms owed and a cap of 2, this returns 2 and cuts the 30 ms left over to 10
// ms, which carries into the next frame.
int GameClock::takeFixedSteps(int maxSteps) {
    int steps = 0;
    while (fixedAccumNs_ >= fixedStepNs_ && steps < maxSteps) {
        fixedAccumNs_ -= fixedStepNs_;
        ++steps;
    }
    // Steps beyond the cap are dropped, not owed to later frames.
    if (fixedAccumNs_ >= fixedStepNs_) fixedAccumNs_ %= fixedStepNs_;
    return steps;
}

} // namespace rt
