/*
 * Derives a sprite's world size and centre from its own size and pivot, the flips and the object's
 * placement, and binds the stored fields to their scene names.
 */
#include "platform/draw/SpriteView.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace rt {

Vec2 SpriteView::boundsSize() const {
    if (!sprite_) return {};
    Vec3 s = object().lossyScale();
    Vec2 size = sprite_->size();
    // A mirrored object has a negative scale, but its size must stay positive.
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

Vec3 SpriteView::boundsCentre() const {
    if (!sprite_) return object().position();
    Vec2 size = sprite_->size();
    Vec2 pivot = sprite_->pivot();
    // The offset from pivot to centre: size (2, 1) with pivot (0.5, 0) gives (0, 0.5), and flipY_
    // makes it (0, -0.5).
    Vec3 local{(0.5f - pivot.x) * size.x * (flipX_ ? -1.f : 1.f),
               (0.5f - pivot.y) * size.y * (flipY_ ? -1.f : 1.f)};
    return object().transformPoint(local);
}

void SpriteView::describe(Schema& s) {
    s.field("sprite", &SpriteView::sprite_)
        .field("color", &SpriteView::color_)
        .field("sortingLayer", &SpriteView::sortingLayer_)
        .field("sortingOrder", &SpriteView::sortingOrder_)
        .field("flipX", &SpriteView::flipX_)
        .field("flipY", &SpriteView::flipY_)
        .field("maskInteraction", &SpriteView::maskInteraction_);
}

} // namespace rt
