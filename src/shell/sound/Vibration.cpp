#include "shell/sound/Vibration.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace game {

namespace {
// The runtime's device keeps its vibrator for the whole run, so it is asked for anew each time
// rather than held here, where it would outlive its runtime.
template <class F> void onVibrator(const char* op, F&& f) {
    try {
        f(rt::vibrator());
    } catch (const rt::DeviceError& e) {
        rt::logLine(std::string("Vibration.") + op + ": " + e.what());
    }
}
} // namespace

void Vibration::Vibrate() {
    Vibrate(rt::Vibrator::kDefaultMs);
}

void Vibration::Vibrate(int64_t milliseconds) {
    onVibrator("Vibrate", [&](rt::Vibrator& v) { v.vibrate(milliseconds); });
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    onVibrator("Vibrate", [&](rt::Vibrator& v) { v.vibrate(pattern, repeat); });
}

void Vibration::Cancel() {
    onVibrator("Cancel", [](rt::Vibrator& v) { v.cancel(); });
}

bool Vibration::HasVibrator() {
    return rt::vibrator().hasVibrator();
}

} // namespace game
