/*
 * Computes every easing curve as a plain function of progress p, with no state of its own. ease()
 * picks the curve's family from its enum value and hands the value on to that family's helper,
 * which chooses between the in, out and in-out forms. The polynomials meet their ends by
 * construction, while the exponential and elastic curves and punch only come close and are pinned
 * there. Inputs are expected in [0, 1]; outputs may leave that range for the back, elastic, spring
 * and punch curves.
 */
#include "platform/tween/EaseCurve.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness, each shifted to its own low point. Because k equals d * d,
// neighbours meet at exactly 1: at p = 1/d the first gives 1, and the second gives 0.25 + 0.75.
// Changing k or d alone would tear the arcs apart.
float bounceOut(float p) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (p < 1 / d) return k * p * p;
    if (p < 2 / d) {
        p -= 1.5f / d;
        return k * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return k * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return k * p * p + 0.984375f;
}

// Negative while q < s / (s + 1), about 0.63 for kBack, which is the pull back before the move. At
// q = 1 it is (s + 1) - s = 1 for any s.
float backIn(float q, float s) {
    return q * q * ((s + 1) * q - s);
}

// Elastic with amplitude 1: the sine's phase shift is a quarter period.
float elasticWave(float q, float period) {
    // At q = 0 this is sin(-pi/2) = -1, so outElastic starts at 1 * -1 + 1 = 0.
    return std::sin(2 * kPi * (q - period / 4) / period);
}

float quadratic(EaseCurve c, float p) {
    switch (c) {
    case EaseCurve::inQuad:
        return p * p;
    case EaseCurve::outQuad:
        return p * (2 - p);
    default:
        return p < 0.5f ? 2 * p * p : -1 + (4 - 2 * p) * p;
    }
}

// Needs n of at least 1; anything lower also returns x.
float ipow(float x, int n) {
    float r = x;
    while (--n > 0) r *= x;
    return r;
}

// Cubic, quartic and quintic: in p^n, out 1 - (1-p)^n, in-out the two halves scaled by 2^(n-1).
float power(int n, int form, float p) {
    if (form == 0) return ipow(p, n);
    if (form == 1) return 1 - ipow(1 - p, n);
    // For n = 3, k is 4, and both halves give 0.5 at the middle: 4 * 0.125 and 1 - 4 * 0.125.
    float k = static_cast<float>(1 << (n - 1));
    return p < 0.5f ? k * ipow(p, n) : 1 - k * ipow(1 - p, n);
}

float expo(EaseCurve c, float p) {
    switch (c) {
    case EaseCurve::inExpo:
        // The formula alone would give 2^-10, about 0.001, at p = 0, so the end is pinned to an
        // exact 0.
        return p == 0 ? 0 : std::exp2(10 * (p - 1));
    case EaseCurve::outExpo:
        return p == 1 ? 1 : 1 - std::exp2(-10 * p);
    default:
        if (p == 0 || p == 1) return p;
        return p < 0.5f ? std::exp2(20 * p - 10) / 2 : (2 - std::exp2(10 - 20 * p)) / 2;
    }
}

float circ(EaseCurve c, float p) {
    switch (c) {
    case EaseCurve::inCirc:
        return 1 - std::sqrt(1 - p * p);
    case EaseCurve::outCirc:
        return std::sqrt(1 - (p - 1) * (p - 1));
    default:
        return p < 0.5f ? (1 - std::sqrt(1 - 4 * p * p)) / 2
                        : (std::sqrt(1 - (2 * p - 2) * (2 * p - 2)) + 1) / 2;
    }
}

float back(EaseCurve c, float p) {
    switch (c) {
    case EaseCurve::inBack:
        return backIn(p, kBack);
    case EaseCurve::outBack:
        return 1 + (p - 1) * (p - 1) * ((kBack + 1) * (p - 1) + kBack);
    default: {
        float q = 2 * p;
        return q < 1 ? backIn(q, kBackInOut) / 2
                     : ((q - 2) * (q - 2) * ((kBackInOut + 1) * (q - 2) + kBackInOut) + 2) / 2;
    }
    }
}

float elastic(EaseCurve c, float p) {
    // The decay never reaches zero, so without this the curve would miss its ends by a small step.
    if (p == 0 || p == 1) return p;
    switch (c) {
    case EaseCurve::inElastic:
        return -std::exp2(10 * (p - 1)) * elasticWave(p - 1, 0.3f);
    case EaseCurve::outElastic:
        return std::exp2(-10 * p) * elasticWave(p, 0.3f) + 1;
    default: {
        float q = 2 * p - 1;
        return q < 0 ? -0.5f * std::exp2(10 * q) * elasticWave(q, 0.45f)
                     : 0.5f * std::exp2(-10 * q) * elasticWave(q, 0.45f) + 1;
    }
    }
}
} // namespace

float ease(EaseCurve c, float p) {
    switch (c) {
    case EaseCurve::inQuad:
    case EaseCurve::outQuad:
    case EaseCurve::inOutQuad:
        return quadratic(c, p);
    case EaseCurve::inCubic:
    case EaseCurve::outCubic:
    case EaseCurve::inOutCubic:
    case EaseCurve::inQuart:
    case EaseCurve::outQuart:
    case EaseCurve::inOutQuart:
    case EaseCurve::inQuint:
    case EaseCurve::outQuint:
    case EaseCurve::inOutQuint: {
        // Relies on the enum listing in, out, in-out for each power in turn: inOutQuart has index
        // 5, giving power 3 + 5 / 3 = 4 and form 5 % 3 = 2.
        int index = static_cast<int>(c) - static_cast<int>(EaseCurve::inCubic);
        return power(3 + index / 3, index % 3, p);
    }
    case EaseCurve::inSine:
        return 1 - std::cos(kPi * p / 2);
    case EaseCurve::outSine:
        return std::sin(kPi * p / 2);
    case EaseCurve::inOutSine:
        return (1 - std::cos(kPi * p)) / 2;
    case EaseCurve::inExpo:
    case EaseCurve::outExpo:
    case EaseCurve::inOutExpo:
        return expo(c, p);
    case EaseCurve::inCirc:
    case EaseCurve::outCirc:
    case EaseCurve::inOutCirc:
        return circ(c, p);
    case EaseCurve::linear:
        return p;
    case EaseCurve::spring:
        // At p = 1 the pow term is 0 and the last factor is 1, so the result is 1. Beyond 1, pow
        // would get a negative base and return NaN.
        return (std::sin(kPi * p * (0.2f + 2.5f * p * p * p)) * std::pow(1 - p, 2.2f) + p) *
               (1 + 1.2f * (1 - p));
    case EaseCurve::inBounce:
        return 1 - bounceOut(1 - p);
    case EaseCurve::outBounce:
        return bounceOut(p);
    case EaseCurve::inOutBounce:
        // Each half plays a whole bounce at double speed; both give 0.5 at the middle, where
        // bounceOut gets 0.
        return p < 0.5f ? (1 - bounceOut(1 - 2 * p)) / 2 : (1 + bounceOut(2 * p - 1)) / 2;
    case EaseCurve::inBack:
    case EaseCurve::outBack:
    case EaseCurve::inOutBack:
        return back(c, p);
    case EaseCurve::inElastic:
    case EaseCurve::outElastic:
    case EaseCurve::inOutElastic:
        return elastic(c, p);
    case EaseCurve::punch:
        if (p == 0 || p == 1) return 0;
        return std::exp2(-10 * p) * std::sin(2 * kPi * p / 0.3f);
    }
    // Reached only by a number outside the enum, which then runs linearly.
    return p;
}

} // namespace rt
