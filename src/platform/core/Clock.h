#pragma once
// The game clock in integer nanoseconds, so that k frames of 1/60 s always reach k/60 s.
#include <cstdint>

namespace rt {

constexpr int64_t kNsPerSecond = 1'000'000'000;
int64_t secondsToNs(double seconds);
inline double nsToSeconds(int64_t ns) {
    return static_cast<double>(ns) / kNsPerSecond;
}

class GameClock {
public:
    float deltaTime() const;
    float unscaledDeltaTime() const { return static_cast<float>(nsToSeconds(realDeltaNs_)); }
    float time() const { return static_cast<float>(nsToSeconds(gameNs_)); }
    float unscaledTime() const { return static_cast<float>(nsToSeconds(realNs_)); }
    float timeScale() const { return pendingScale_; }
    // Takes effect at the next frame; a negative scale is stored as 0.
    void setTimeScale(float scale);
    float fixedDeltaTime() const { return static_cast<float>(nsToSeconds(fixedStepNs_)); }
    void setFixedDeltaTime(double seconds);

    int64_t gameNs() const { return gameNs_; }
    int64_t realNs() const { return realNs_; }
    int64_t gameDeltaNs() const { return gameDeltaNs_; }
    int64_t fixedStepNs() const { return fixedStepNs_; }
    uint64_t frame() const { return frame_; }
    bool inFixedStep() const { return inFixedStep_; }

    // The runtime's side: start a frame, then take the fixed steps it owes.
    void advance(int64_t realDeltaNs);
    int takeFixedSteps(int maxSteps);
    void setInFixedStep(bool on) { inFixedStep_ = on; }

private:
    int64_t gameNs_ = 0, realNs_ = 0;
    int64_t gameDeltaNs_ = 0, realDeltaNs_ = 0;
    int64_t fixedStepNs_ = 20'000'000;
    int64_t fixedAccumNs_ = 0;
    float scale_ = 1, pendingScale_ = 1;
    uint64_t frame_ = 0;
    bool inFixedStep_ = false;
};

} // namespace rt
