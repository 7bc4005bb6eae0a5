#include "platform/ui/UiScrollbar.h"

#include "platform/core/Math.h"
#include "platform/reflect/Schema.h"

namespace rt {

void UiScrollbar::setValue(float v) {
    float before = value();
    value_ = clamp01(v);
    if (value_ != before) changed_.emit();
}

void UiScrollbar::describe(Schema& s) {
    s.field("value", &UiScrollbar::value_);
}

} // namespace rt
