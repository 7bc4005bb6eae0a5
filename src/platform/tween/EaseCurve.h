#pragma once
// Easing curves by number. The numbers are scene data, so the order is fixed: never insert or
// reorder entries.
#include <cstdint>

namespace rt {

enum class EaseCurve : uint8_t {
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inQuart,
    outQuart,
    inOutQuart,
    inQuint,
    outQuint,
    inOutQuint,
    inSine,
    outSine,
    inOutSine,
    inExpo,
    outExpo,
    inOutExpo,
    inCirc,
    outCirc,
    inOutCirc,
    linear,
    spring,
    inBounce,
    outBounce,
    inOutBounce,
    inBack,
    outBack,
    inOutBack,
    inElastic,
    outElastic,
    inOutElastic,
    punch,
};

constexpr int kEaseCurveCount = static_cast<int>(EaseCurve::punch) + 1;

// The curve at p in [0, 1]: 0 at p = 0 and 1 at p = 1, except punch, which starts and ends at 0.
float ease(EaseCurve curve, float p);

} // namespace rt
