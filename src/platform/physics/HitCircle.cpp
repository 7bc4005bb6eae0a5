/*
 * Builds the circle from the object's world scale and lists its fields for the schema.
 */
#include "platform/physics/HitCircle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace rt {

Shape2D HitCircle::worldShape() const {
    Vec3 scale = object().lossyScale();
    // Absolute values keep a mirrored object's radius positive: 0.5 at scale (-3, 2) gives 1.5.
    return Shape2D::circle(centerInWorld(), radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

void HitCircle::describe(Schema& s) {
    s.field("radius", &HitCircle::radius_)
        .field("offset", &HitCircle::offset_)
        .field("isTrigger", &HitCircle::isTrigger_);
}

} // namespace rt
