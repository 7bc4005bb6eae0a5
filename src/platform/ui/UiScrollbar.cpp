/*
 * Stores the bar's value clamped and announces it when it changes.
 */
#include "platform/ui/UiScrollbar.h"

#include "platform/core/Math.h"
#include "platform/reflect/Schema.h"

namespace rt {

void UiScrollbar::setValue(float v) {
    float before = value();
    value_ = clamp01(v);
    // At 1, writing 3 stores 1 again and emits nothing.
    if (value_ != before) changed_.emit(onValueChanged_, value_);
}

void UiScrollbar::describe(Schema& s) {
    s.field("value", &UiScrollbar::value_).field("onValueChanged", &UiScrollbar::onValueChanged_);
}

} // namespace rt
