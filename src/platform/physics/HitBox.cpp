#include "platform/physics/HitBox.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace rt {

Shape2D HitBox::worldShape() const {
    const SceneObject& o = object();
    Vec3 scale = o.lossyScale();
    // The object's x axis seen from the camera gives the turn about z without Euler angles;
    // an object turned edge-on keeps the unturned axis.
    Quat q = o.rotation();
    Vec2 x{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)};
    float len = std::sqrt(x.x * x.x + x.y * x.y);
    Vec2 axis = len > 1e-6f ? Vec2{x.x / len, x.y / len} : Vec2{1, 0};
    Vec2 half{size_.x * std::fabs(scale.x) * 0.5f, size_.y * std::fabs(scale.y) * 0.5f};
    return Shape2D::box(centerInWorld(), axis, half);
}

void HitBox::describe(Schema& s) {
    s.field("size", &HitBox::size_).field("offset", &HitBox::offset_).field("isTrigger", &HitBox::isTrigger_);
}

} // namespace rt
