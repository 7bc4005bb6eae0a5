#pragma once
// A part that the animate service advances in phase 8, after the tweens. Stages run in order:
// every fade of the frame, then every clip and animator, then every sound and emitter timer.
#include <cstdint>

namespace rt {

struct FrameTime {
    uint64_t frame = 0;
    int64_t gameDeltaNs = 0;
    int64_t realDeltaNs = 0;
};

enum class AnimateStage { Fades, Clips, Timers };

class Animated {
public:
    virtual ~Animated() = default;
    virtual AnimateStage animateStage() const = 0;
    // Called only while the object is active in the tree.
    virtual void animate(const FrameTime& time) = 0;
    // The object left the active tree.
    virtual void leftActiveTree() {}
};

} // namespace rt
