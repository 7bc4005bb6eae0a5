/*
 * Checks the numbered easing curves against a table of known values, then checks their end points
 * for exact equality. Both tests cast plain integers to EaseCurve, so they pin the number of each
 * curve as well as its shape: swapping two enumerators fails even if both formulas are right. The
 * table test allows a small rounding error, the end test none.
 */
#include <gtest/gtest.h>

#include "platform/tween/EaseCurve.h"

using namespace rt;

// Expected values from the closed forms, worked out apart from this code, at p = 0, 1/4, 1/2, 3/4, 1.
TEST(EaseCurve, NumberedCurvesAtFivePoints) {
    // One curve: name only labels a failure, number is what gets cast to EaseCurve, and at holds
    // the results in the order of ps.
    struct Row {
        const char* name;
        int number;
        float at[5];
    };
    const Row rows[] = {
        {"inQuad", 0, {0, 0.0625, 0.25, 0.5625, 1}},
        {"outQuad", 1, {0, 0.4375, 0.75, 0.9375, 1}},
        {"inOutQuad", 2, {0, 0.125, 0.5, 0.875, 1}},
        {"inCubic", 3, {0, 0.015625, 0.125, 0.421875, 1}},
        {"outCubic", 4, {0, 0.578125, 0.875, 0.984375, 1}},
        {"inOutCubic", 5, {0, 0.0625, 0.5, 0.9375, 1}},
        {"inQuart", 6, {0, 0.00390625, 0.0625, 0.3164062, 1}},
        {"outQuart", 7, {0, 0.6835938, 0.9375, 0.9960938, 1}},
        {"inOutQuart", 8, {0, 0.03125, 0.5, 0.96875, 1}},
        {"inQuint", 9, {0, 0.0009765625, 0.03125, 0.2373047, 1}},
        {"outQuint", 10, {0, 0.7626953, 0.96875, 0.9990234, 1}},
        {"inOutQuint", 11, {0, 0.015625, 0.5, 0.984375, 1}},
        {"inSine", 12, {0, 0.07612047, 0.2928932, 0.6173166, 1}},
        {"outSine", 13, {0, 0.3826834, 0.7071068, 0.9238795, 1}},
        {"inOutSine", 14, {0, 0.1464466, 0.5, 0.8535534, 1}},
        {"inExpo", 15, {0, 0.005524272, 0.03125, 0.1767767, 1}},
        {"outExpo", 16, {0, 0.8232233, 0.96875, 0.9944757, 1}},
        {"inOutExpo", 17, {0, 0.015625, 0.5, 0.984375, 1}},
        {"inCirc", 18, {0, 0.03175416, 0.1339746, 0.3385622, 1}},
        {"outCirc", 19, {0, 0.6614378, 0.8660254, 0.9682458, 1}},
        {"inOutCirc", 20, {0, 0.0669873, 0.5, 0.9330127, 1}},
        {"linear", 21, {0, 0.25, 0.5, 0.75, 1}},
        {"spring", 22, {0, 0.6633367, 1.051016, 0.9863451, 1}},
        {"inBounce", 23, {0, 0.02734375, 0.234375, 0.5273438, 1}},
        {"outBounce", 24, {0, 0.4726562, 0.765625, 0.9726562, 1}},
        {"inOutBounce", 25, {0, 0.1171875, 0.5, 0.8828125, 1}},
        {"inBack", 26, {0, -0.06413656, -0.0876975, 0.1825903, 1}},
        {"outBack", 27, {0, 0.8174097, 1.087697, 1.064137, 1}},
        {"inOutBack", 28, {0, -0.09968184, 0.5, 1.099682, 1}},
        {"inElastic", 29, {0, -0.005524272, -0.015625, 0.08838835, 1}},
        {"outElastic", 30, {0, 0.9116117, 1.015625, 1.005524, 1}},
        {"inOutElastic", 31, {0, 0.01196944, 0.5, 0.9880306, 1}},
        {"punch", 32, {0, -0.1530931, -0.02706329, 0, 0}},
    };
    // Stops the test when a curve is added or removed without its row; the loop alone would pass
    // and leave a curve unchecked.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kEaseCurveCount));
    const float ps[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const Row& r : rows)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(ease(static_cast<EaseCurve>(r.number), ps[i]), r.at[i], 2e-6f)
                << r.name << " at " << ps[i];
}

TEST(EaseCurve, EndsAreExact) {
    // Tweens land on their targets by writing them, but eases that reach 1 must not overshoot
    // by rounding either: 1 exactly, 0 exactly, except punch, 0 at both ends.
    for (int n = 0; n < kEaseCurveCount; ++n) {
        auto c = static_cast<EaseCurve>(n);
        EXPECT_EQ(ease(c, 0), 0.f) << n;
        // Punch fades as 2^(-10p) times a sine of period 0.3, which at p = 1 still gives about
        // 0.0008, so the exact 0 has to come from treating the end apart from the formula.
        EXPECT_EQ(ease(c, 1), c == EaseCurve::punch ? 0.f : 1.f) << n;
    }
}
