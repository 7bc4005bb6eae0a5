#pragma once
// An on/off switch.
#include "platform/core/ScenePart.h"
#include "platform/ui/ChangeSignal.h"

namespace rt {

class Schema;

class UiToggle : public ScenePart {
public:
    bool isOn() const { return isOn_; }
    // A change fires the event.
    void setIsOn(bool on);
    ChangeSignal& valueChanged() { return changed_; }

    static void describe(Schema& s);

private:
    bool isOn_ = true;
    ChangeSignal changed_;
};

} // namespace rt
