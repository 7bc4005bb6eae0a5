#pragma once
// A scroll bar's value in [0, 1]; its value-changed event passes the bar, and the scene data's
// "onValueChanged" hands the new value to listeners of a float method without "arg".
#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/ChangeSignal.h"

namespace rt {

class Schema;

class UiScrollbar : public ScenePart {
public:
    float value() const { return clamp01(value_); }
    // Clamped; a change of the stored value fires the event, whoever writes it.
    void setValue(float v);
    ChangeSignal& valueChanged() { return changed_; }
    BoundEvent& onValueChanged() { return onValueChanged_; }

    static void describe(Schema& s);

private:
    float value_ = 0;
    ChangeSignal changed_;
    BoundEvent onValueChanged_{ParamKind::Float};
};

} // namespace rt
