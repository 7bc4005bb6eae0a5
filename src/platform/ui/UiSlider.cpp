#include "platform/ui/UiSlider.h"

#include "platform/reflect/Schema.h"

namespace rt {

float UiSlider::clamped(float v) const {
    // The lower bound wins when the range is upside down.
    if (v > max_) v = max_;
    if (v < min_) v = min_;
    return v;
}

// Clamps the stored value and announces it when it moved from `before`.
void UiSlider::settle(float before) {
    value_ = clamped(value_);
    if (value_ != before) changed_.emit(onValueChanged_, value_);
}

void UiSlider::setValue(float v) {
    float before = value();
    value_ = v;
    settle(before);
}

void UiSlider::setMinValue(float v) {
    float before = value();
    min_ = v;
    value_ = before;
    settle(before);
}

void UiSlider::setMaxValue(float v) {
    float before = value();
    max_ = v;
    value_ = before;
    settle(before);
}

void UiSlider::describe(Schema& s) {
    s.field("min", &UiSlider::min_).field("max", &UiSlider::max_).field("value", &UiSlider::value_);
    s.field("onValueChanged", &UiSlider::onValueChanged_);
}

} // namespace rt
