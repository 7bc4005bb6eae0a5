#pragma once
// An on/off switch.
#include "platform/core/ScenePart.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/ChangeSignal.h"

namespace rt {

class Schema;

class UiToggle : public ScenePart {
public:
    bool isOn() const { return isOn_; }
    // A change fires the event, then the scene data's "onValueChanged", which hands the new
    // state to listeners of a bool method without "arg".
    void setIsOn(bool on);
    ChangeSignal& valueChanged() { return changed_; }
    BoundEvent& onValueChanged() { return onValueChanged_; }

    static void describe(Schema& s);

private:
    bool isOn_ = true;
    ChangeSignal changed_;
    BoundEvent onValueChanged_{ParamKind::Bool};
};

} // namespace rt
