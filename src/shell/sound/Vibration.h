#pragma once
#include <cstdint>
#include <vector>

namespace game {

// The device's vibrator for the game's callers. The "Vibrate" setting is not consulted here:
// callers decide whether to vibrate. A failing vibrator is one log line, never the caller's
// problem.
class Vibration {
public:
    // A short vibration of the device's default length.
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    // Alternating pause and vibration lengths in ms; repeat is the index to repeat from, or -1.
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    static void Cancel();
    static bool HasVibrator();
    static bool isAndroid() { return true; }
};

} // namespace game
