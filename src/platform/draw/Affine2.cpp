/*
 * Composes and inverts 2D affine maps, and reads one off a scene object by probing where its
 * origin and unit axes land.
 */
#include "platform/draw/Affine2.h"

#include "platform/core/SceneObject.h"

namespace rt {

Affine2 Affine2::after(const Affine2& f) const {
    return {a * f.a + c * f.b, b * f.a + d * f.b,        a * f.c + c * f.d,
            b * f.c + d * f.d, a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is sent back through the inverted linear part, so (tx, ty) maps to (0, 0).
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::ofObject(const SceneObject& object) {
    Vec3 o = object.transformPoint({0, 0, 0});
    Vec3 x = object.transformPoint({1, 0, 0}) - o;
    Vec3 y = object.transformPoint({0, 1, 0}) - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

} // namespace rt
