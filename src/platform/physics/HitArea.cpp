/*
 * Finds a hit area's world centre; a zero offset needs only the object's position.
 */
#include "platform/physics/HitArea.h"

#include "platform/core/SceneObject.h"

namespace rt {

Vec2 HitArea::centerInWorld() const {
    const SceneObject& o = object();
    return (offset_ == Vec2{} ? o.position() : o.transformPoint({offset_.x, offset_.y, 0})).xy();
}

} // namespace rt
