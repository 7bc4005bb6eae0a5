/*
 * Calls the static Vibration functions and reads what reached the device's vibrator, first with
 * one that works and then with one that fails. The vibrator's call log and the runtime's log are
 * the two places checked.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "shell/sound/Vibration.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;
using Calls = std::vector<std::string>;

TEST(Vibration, EachCallReachesTheDevicesVibrator) {
    SceneFixture f;
    f.run(1);
    Vibration::Vibrate(10000);
    EXPECT_TRUE(vibrator().vibrating());
    Vibration::Cancel();
    EXPECT_FALSE(vibrator().vibrating());
    // Without an argument the length is 400, as the log below shows.
    Vibration::Vibrate();
    Vibration::Vibrate({0, 200, 100}, 1);
    Vibration::Cancel();
    // A cancel with nothing vibrating is still passed on.
    Vibration::Cancel();
    EXPECT_EQ(vibrator().calls(), (Calls{"vibrate 10000", "cancel", "vibrate 400",
                                         "vibrate [0,200,100] repeat 1", "cancel", "cancel"}));
    EXPECT_TRUE(Vibration::HasVibrator());
    vibrator().setPresent(false);
    EXPECT_FALSE(Vibration::HasVibrator());
    EXPECT_TRUE(Vibration::isAndroid());
}

TEST(Vibration, AFailingVibratorIsOneLogLinePerCall) {
    SceneFixture f;
    f.run(1);
    vibrator().failWith("no vibrator service");
    Vibration::Vibrate(10000);
    Vibration::Vibrate({0, 200}, -1);
    Vibration::Cancel();
    EXPECT_EQ(f.logCount("Vibration.Vibrate: no vibrator service"), 2);
    EXPECT_EQ(f.logCount("Vibration.Cancel: no vibrator service"), 1);
    vibrator().failWith("");
    Vibration::Vibrate(0);
    Vibration::Vibrate({0, 100}, 2);
    // The shorter prefix also matches the two earlier lines, so 2 + 2 = 4.
    EXPECT_EQ(f.logCount("Vibration.Vibrate: "), 4);
    // A failed call leaves no entry in the vibrator's own log.
    EXPECT_TRUE(vibrator().calls().empty());
}
