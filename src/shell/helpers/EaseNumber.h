#pragma once
#include "platform/tween/EaseCurve.h"
#include "platform/tween/TweenValue.h"

namespace game {

// An ease given by name or by the number that scene data uses for it. A number outside the
// table goes to the tween service as it is, so that the service logs it and falls back.
class EaseNumber {
public:
    EaseNumber(rt::EaseCurve curve) : value_(curve) {}
    EaseNumber(int number)
        : value_(number >= 0 && number < rt::kEaseCurveCount
                     ? rt::TweenValue(static_cast<rt::EaseCurve>(number))
                     : rt::TweenValue(number)) {}

    const rt::TweenValue& value() const { return value_; }

private:
    rt::TweenValue value_;
};

} // namespace game
