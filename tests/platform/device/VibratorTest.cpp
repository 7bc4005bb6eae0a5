/*
 * Tests a vibrator that keeps time by a clock function passed to it, so vibrations end when the
 * test moves the clock and nothing has to sleep. Successful calls are recorded as text and
 * compared at the end. The last test uses the instance kept by the device, which runs on the
 * runtime's uptime instead.
 */
#include "platform/device/Vibrator.h"

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "support/SceneFixture.h"

using namespace rt;
using Calls = std::vector<std::string>;

namespace {
struct VibratorTest : ::testing::Test {
    int64_t nowNs = 0;
    // Reads nowNs at each call, so advancing the member is all it takes to move time.
    Vibrator v{[this] { return nowNs; }};
    void advanceMs(int64_t ms) { nowNs += ms * 1'000'000; }
};
} // namespace

TEST_F(VibratorTest, ANewVibrationReplacesTheRunningOne) {
    v.vibrate(10000);
    advanceMs(9000);
    // Ends at 9050 ms. At 9060 nothing runs, though the first call would have lasted until 10000.
    v.vibrate(50);
    advanceMs(60);
    EXPECT_FALSE(v.vibrating()); // the 10 s one is gone, not resumed
    v.vibrate({0, 200, 100}, -1);
    // The pattern lasts 0 + 200 + 100 = 300 ms, so it still counts as running at 299 and is over
    // at 300.
    advanceMs(299);
    EXPECT_TRUE(v.vibrating());
    advanceMs(1);
    EXPECT_FALSE(v.vibrating());
    EXPECT_EQ(v.calls(), (Calls{"vibrate 10000", "vibrate 50", "vibrate [0,200,100] repeat -1"}));
}

TEST_F(VibratorTest, RepeatingPatternsRunUntilCancelledAndCancelWithNoneRunningChangesNothing) {
    v.cancel();
    EXPECT_FALSE(v.vibrating());
    v.vibrate({100, 100}, 0);
    advanceMs(3'600'000);
    EXPECT_TRUE(v.vibrating());
    v.cancel();
    EXPECT_FALSE(v.vibrating());
    v.cancel();
    EXPECT_FALSE(v.vibrating());
    // Cancelling with nothing running is still recorded.
    EXPECT_EQ(v.calls(), (Calls{"cancel", "vibrate [100,100] repeat 0", "cancel", "cancel"}));
}

TEST_F(VibratorTest, BadArgumentsAndFailuresAreDeviceErrors) {
    v.vibrate(1000);
    // Refused are zero or negative lengths, an empty pattern, a negative entry, a repeat index
    // past the last entry (2 in a list of two) and a negative index other than -1.
    for (auto bad : std::vector<std::function<void()>>{[&] { v.vibrate(0); }, [&] { v.vibrate(-5); },
                                                       [&] { v.vibrate({}, -1); },
                                                       [&] {
                                                           v.vibrate({0, -1}, -1);
                                                       },
                                                       [&] {
                                                           v.vibrate({0, 100}, 2);
                                                       },
                                                       [&] {
                                                           v.vibrate({0, 100}, -2);
                                                       }})
        EXPECT_THROW(bad(), DeviceError);
    EXPECT_TRUE(v.vibrating()); // a refused call leaves the running vibration alone
    v.failWith("no vibrator service");
    EXPECT_THROW(v.vibrate(100), DeviceError);
    EXPECT_THROW(v.cancel(), DeviceError);
    // The failure affects calls, not the answer to whether there is a vibrator.
    EXPECT_TRUE(v.hasVibrator());
    v.failWith("");
    // 2^62 ms cannot be turned into nanoseconds in 64 bits. The 2^40 ms the clock moves next can,
    // at about 1.1e18 ns.
    v.vibrate(int64_t(1) << 62); // longer than the clock can count: runs until cancelled
    advanceMs(int64_t(1) << 40);
    EXPECT_TRUE(v.vibrating());
    // Only the two accepted vibrations are listed; refused and failed calls leave no entry.
    EXPECT_EQ(v.calls().size(), 2u);
}

TEST(DeviceVibrator, IsKeptOnTheDeviceAndVibrateOnceIsShort) {
    rt::test::SceneFixture f;
    Vibrator& first = vibrator();
    EXPECT_EQ(&first, &vibrator());
    vibrateOnce();
    EXPECT_EQ(first.calls(), Calls{"vibrate " + std::to_string(Vibrator::kDefaultMs)});
    f.run(1);
    EXPECT_TRUE(first.vibrating()); // measured on the runtime's uptime
    f.runtime.setPausedByOverlay(true);
    // The uptime runs on while an overlay pauses the game, so the vibration ends on time.
    f.runSeconds(1);
    EXPECT_FALSE(first.vibrating());
    first.failWith("no vibrator service");
    EXPECT_THROW(vibrateOnce(), DeviceError);
}
