/*
 * Registers the mask's sprite and alpha cutoff with the schema by name.
 */
#include "platform/draw/MaskShape.h"

#include "platform/reflect/Schema.h"

namespace rt {

void MaskShape::describe(Schema& s) {
    s.field("sprite", &MaskShape::sprite_).field("alphaCutoff", &MaskShape::alphaCutoff_);
}

} // namespace rt
