/*
 * Pins down the conventions of the math types: Euler angles in degrees, rotation order, and the
 * limits of the interpolation helpers.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(Math, EulerRoundTrip) {
    struct Case {
        Vec3 in, out;
    };
    // Angles come back within one turn: -21 + 360 = 339, and 450 - 360 = 90.
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 90}}, {{0, 0, -21}, {0, 0, 339}}, {{0, 0, 450}, {0, 0, 90}},
        {{30, 40, 50}, {30, 40, 50}}, {{0, 180, 0}, {0, 180, 0}}, {{10, 0, 0}, {10, 0, 0}},
    };
    for (const auto& c : cases) {
        Vec3 e = Quat::fromEuler(c.in).euler();
        EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
        EXPECT_NEAR(e.y, c.out.y, 1e-3);
        EXPECT_NEAR(e.z, c.out.z, 1e-3);
    }
}

TEST(Math, RotationAppliesZThenXThenY) {
    // z 90 takes x to y; x 90 then takes y to z.
    Vec3 v = Quat::fromEuler({90, 0, 90}).rotate({1, 0, 0});
    // With x turned first, the vector would stay on x and then end on y.
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 0, 1e-5);
    EXPECT_NEAR(v.z, 1, 1e-5);
}

TEST(Math, NormalizedZeroStaysZeroAndLerpClamps) {
    EXPECT_EQ(normalized(Vec3{}), Vec3{});
    EXPECT_EQ(lerp(0.f, 1.f, 2.f), 1.f);
    EXPECT_EQ(moveTowards({0, 0, 0}, {1, 0, 0}, 0.3f).x, 0.3f);
    // 0.9 + 0.3 would overshoot to 1.2, so the move stops on the target.
    EXPECT_EQ(moveTowards({0.9f, 0, 0}, {1, 0, 0}, 0.3f).x, 1.f);
}
