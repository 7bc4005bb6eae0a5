/*
 * Derives the rectangle from size and pivot on every call and converts between local and anchored
 * position.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace rt {

Vec2 UiRect::anchorPoint() const {
    SceneObject* parent = object().parent();
    UiRect* outer = parent ? parent->getPart<UiRect>() : nullptr;
    if (!outer) return {};
    LocalRect r = outer->rect();
    // A parent of 200 by 100 with a centred pivot starts at (-100, -50), so anchor (1, 0.5) gives
    // (100, 0).
    return {r.x + anchor_.x * r.w, r.y + anchor_.y * r.h};
}

Vec2 UiRect::anchoredPosition() const {
    return object().localPosition().xy() - anchorPoint();
}

void UiRect::setAnchoredPosition(Vec2 p) {
    Vec3 local = object().localPosition();
    Vec2 at = p + anchorPoint();
    // Depth is kept; only x and y follow the anchor.
    object().setLocalPosition({at.x, at.y, local.z});
}

LocalRect UiRect::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<Vec3, 4> UiRect::worldCorners() const {
    LocalRect r = rect();
    const SceneObject& o = object();
    // The corners go round the outline, as the hit test needs to form edges from neighbours.
    return {o.transformPoint({r.x, r.y}), o.transformPoint({r.x, r.y + r.h}),
            o.transformPoint({r.x + r.w, r.y + r.h}), o.transformPoint({r.x + r.w, r.y})};
}

void UiRect::describe(Schema& s) {
    s.field("size", &UiRect::size_).field("pivot", &UiRect::pivot_).field("anchor", &UiRect::anchor_);
}

} // namespace rt
