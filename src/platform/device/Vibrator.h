#pragma once
// The device's vibrator. The machines we run on have none, so this stand-in records what is asked
// of it and keeps the one vibration that would be running; tests can make it fail or absent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

class Vibrator {
public:
    // The length of a vibration asked for without one.
    static constexpr int64_t kDefaultMs = 400;

    // clockNs gives the time the running vibration is measured against.
    explicit Vibrator(std::function<int64_t()> clockNs);

    // Each call below replaces the running vibration and throws DeviceError when it fails.
    // One vibration of ms milliseconds (more than 0).
    void vibrate(int64_t ms);
    // Pause and vibration lengths in ms, alternating, pause first; repeat is the index to start
    // again from, or -1 to play the pattern once.
    void vibrate(const std::vector<int64_t>& pattern, int repeat);
    // Stops the running vibration; with none running nothing changes.
    void cancel();
    bool hasVibrator() const { return present_; }

    // The stand-in's side: the calls that succeeded ("vibrate 10000", "vibrate [0,200,100] repeat 1",
    // "cancel"), and whether a vibration runs now.
    const std::vector<std::string>& calls() const { return calls_; }
    bool vibrating() const;
    // Every later call throws DeviceError(reason); an empty reason ends that.
    void failWith(std::string reason) { failure_ = std::move(reason); }
    // Whether the device has a vibrator at all (it has, unless set otherwise).
    void setPresent(bool present) { present_ = present; }

private:
    void check() const;
    void start(std::vector<int64_t> pattern, int repeat);

    std::function<int64_t()> clockNs_;
    std::vector<std::string> calls_;
    std::string failure_;
    bool present_ = true;
    bool running_ = false;
    bool forever_ = false;
    int64_t endNs_ = 0;
};

} // namespace rt
