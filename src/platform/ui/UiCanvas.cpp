/*
 * Registers the canvas's sorting layer and order as scene-data fields.
 */
#include "platform/ui/UiCanvas.h"

#include "platform/reflect/Schema.h"

namespace rt {

void UiCanvas::describe(Schema& s) {
    s.field("sortingLayer", &UiCanvas::sortingLayer_).field("sortingOrder", &UiCanvas::sortingOrder_);
}

} // namespace rt
