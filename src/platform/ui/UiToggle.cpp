/*
 * Stores the switch's state and signals only a real change; setting the same value again is
 * silent.
 */
#include "platform/ui/UiToggle.h"

#include "platform/reflect/Schema.h"

namespace rt {

void UiToggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    changed_.emit(onValueChanged_, isOn_);
}

void UiToggle::describe(Schema& s) {
    s.field("isOn", &UiToggle::isOn_).field("onValueChanged", &UiToggle::onValueChanged_);
}

} // namespace rt
