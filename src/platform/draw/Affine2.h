#pragma once
// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
#include "platform/core/Math.h"

namespace rt {

class SceneObject;

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `first`.
    Affine2 after(const Affine2& first) const;
    // Identity scaled to nothing when the map is singular (nothing is drawn through it).
    Affine2 inverse() const;
    float determinant() const { return a * d - b * c; }

    static Affine2 translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2 scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // The object's local x-y plane in world x-y, with every parent's placement.
    static Affine2 ofObject(const SceneObject& object);
};

} // namespace rt
