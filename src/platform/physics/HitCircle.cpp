#include "platform/physics/HitCircle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace rt {

Shape2D HitCircle::worldShape() const {
    Vec3 scale = object().lossyScale();
    return Shape2D::circle(centerInWorld(), radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

void HitCircle::describe(Schema& s) {
    s.field("radius", &HitCircle::radius)
        .field("offset", &HitCircle::offset)
        .field("isTrigger", &HitCircle::isTrigger);
}

} // namespace rt
