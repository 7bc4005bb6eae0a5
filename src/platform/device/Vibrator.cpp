/*
 * Each vibrate form checks its input and hands a pattern to start, which turns it into one end
 * time on the clock. Nothing runs in the background: vibrating just compares the clock with that
 * time. A call is recorded after it has passed its checks, so a refused one leaves both the record
 * and the running vibration as they were.
 */
#include "platform/device/Vibrator.h"

#include <algorithm>
#include <limits>

#include "platform/device/DeviceError.h"

namespace rt {

Vibrator::Vibrator(std::function<int64_t()> clockNs) : clockNs_(std::move(clockNs)) {}

void Vibrator::check() const {
    if (!failure_.empty()) throw DeviceError(failure_);
}

void Vibrator::vibrate(int64_t ms) {
    check();
    if (ms <= 0) throw DeviceError("vibration length must be positive, not " + std::to_string(ms));
    // Patterns begin with a pause, hence the leading 0.
    start({0, ms}, -1);
    calls_.push_back("vibrate " + std::to_string(ms));
}

void Vibrator::vibrate(const std::vector<int64_t>& pattern, int repeat) {
    check();
    if (pattern.empty()) throw DeviceError("empty vibration pattern");
    if (std::any_of(pattern.begin(), pattern.end(), [](int64_t ms) { return ms < 0; }))
        throw DeviceError("negative length in a vibration pattern");
    if (repeat < -1 || repeat >= static_cast<int>(pattern.size()))
        throw DeviceError("repeat index " + std::to_string(repeat) + " outside the pattern");
    start(pattern, repeat);
    std::string text = "vibrate [";
    for (size_t i = 0; i < pattern.size(); ++i) text += (i ? "," : "") + std::to_string(pattern[i]);
    calls_.push_back(text + "] repeat " + std::to_string(repeat));
}

void Vibrator::cancel() {
    check();
    running_ = false;
    calls_.push_back("cancel");
}

void Vibrator::start(std::vector<int64_t> pattern, int repeat) {
    running_ = true;
    forever_ = repeat >= 0;
    // Saturating, so that a huge length reads as "until cancelled" rather than overflowing.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t now = clockNs_(), ms = 0;
    // No part is negative here, so kMax - ms cannot overflow.
    for (int64_t part : pattern) ms = part > kMax - ms ? kMax : ms + part;
    // Dividing first keeps the product in range; 400 ms from now = 0 ends at 400,000,000 ns.
    endNs_ = ms > (kMax - now) / 1'000'000 ? kMax : now + ms * 1'000'000;
}

bool Vibrator::vibrating() const {
    return running_ && (forever_ || clockNs_() < endNs_);
}

} // namespace rt
