/*
 * Binds the label's text, colour and raycast flag to their schema field names.
 */
#include "platform/ui/UiText.h"

#include "platform/reflect/Schema.h"

namespace rt {

void UiText::describe(Schema& s) {
    s.field("text", &UiText::text_)
        .field("color", &UiText::color_)
        .field("raycastTarget", &UiText::raycastTarget_);
}

} // namespace rt
