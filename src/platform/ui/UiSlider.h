#pragma once
// A bar whose value stays within [min, max]: every write clamps, and a value that scene data
// set out of range reads back clamped. Showing the bar is activating its object.
#include "platform/core/ScenePart.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/ChangeSignal.h"

namespace rt {

class Schema;

class UiSlider : public ScenePart {
public:
    float value() const { return clamped(value_); }
    void setValue(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value is clamped again to the new range.
    void setMinValue(float v);
    void setMaxValue(float v);

    // Fired on every change of the stored value; then the scene data's "onValueChanged", which
    // hands the new value to listeners of a float method without "arg".
    ChangeSignal& valueChanged() { return changed_; }
    BoundEvent& onValueChanged() { return onValueChanged_; }

    static void describe(Schema& s);

private:
    float clamped(float v) const;
    void settle(float before);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    ChangeSignal changed_;
    BoundEvent onValueChanged_{ParamKind::Float};
};

} // namespace rt
