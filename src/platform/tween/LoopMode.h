#pragma once
// What a tween does at its end. The numbers are scene data.
#include <cstdint>

namespace rt {

enum class LoopMode : uint8_t {
    none,     // completes
    loop,     // starts again from its start value, never completes
    pingPong, // runs back and forth, never completes
};

constexpr int kLoopModeCount = static_cast<int>(LoopMode::pingPong) + 1;

} // namespace rt
