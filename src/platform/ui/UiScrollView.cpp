/*
 * Registers the two scroll directions as scene-data fields.
 */
#include "platform/ui/UiScrollView.h"

#include "platform/reflect/Schema.h"

namespace rt {

void UiScrollView::describe(Schema& s) {
    s.field("horizontal", &UiScrollView::horizontal_).field("vertical", &UiScrollView::vertical_);
}

} // namespace rt
