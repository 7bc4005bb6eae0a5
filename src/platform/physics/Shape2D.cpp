/*
 * Tests placed circles and boxes against points and against each other. overlaps turns away empty
 * shapes, then picks a routine by the two kinds; those routines rely on that and do not check
 * again. Box work projects onto axisX and its quarter turn, so axisX must have unit length.
 */
#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
float dot2(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 perp(Vec2 a) {
    return {-a.y, a.x};
}
// The point in the box's own frame (centre at the origin, axes along x and y).
Vec2 toBoxFrame(const Shape2D& box, Vec2 p) {
    Vec2 d = p - box.center;
    return {dot2(d, box.axisX), dot2(d, perp(box.axisX))};
}
// Half the width of the box's shadow on a unit axis.
float projectedRadius(const Shape2D& box, Vec2 axis) {
    // The absolute values pick the corner that reaches farthest along the axis: half {2, 1} turned
    // 45 degrees reaches 2 * 0.707 + 1 * 0.707, about 2.12, along world x.
    return box.half.x * std::fabs(dot2(box.axisX, axis)) +
           box.half.y * std::fabs(dot2(perp(box.axisX), axis));
}

bool circleCircle(const Shape2D& a, const Shape2D& b) {
    Vec2 d = a.center - b.center;
    float r = a.half.x + b.half.x;
    // Squares are compared to avoid a root. Radii 1 and 2 with centres 3 apart give 9 < 9, so
    // touching circles do not overlap.
    return dot2(d, d) < r * r;
}

bool boxCircle(const Shape2D& box, const Shape2D& circle) {
    Vec2 local = toBoxFrame(box, circle.center);
    // Clamping gives the box point nearest the circle's centre. A centre inside the box is its own
    // nearest point, so the distance is zero and the shapes overlap. The bounds are in order only
    // because the half extents are positive.
    Vec2 nearest{std::clamp(local.x, -box.half.x, box.half.x), std::clamp(local.y, -box.half.y, box.half.y)};
    Vec2 d = local - nearest;
    return dot2(d, d) < circle.half.x * circle.half.x;
}

// Separating axes: the two boxes overlap unless their shadows part on one of the four edge normals.
bool boxBox(const Shape2D& a, const Shape2D& b) {
    Vec2 d = b.center - a.center;
    for (Vec2 axis : {a.axisX, perp(a.axisX), b.axisX, perp(b.axisX)})
        if (std::fabs(dot2(d, axis)) >= projectedRadius(a, axis) + projectedRadius(b, axis)) return false;
    return true;
}
} // namespace

Shape2D Shape2D::circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.half = {radius, radius};
    return s;
}

Shape2D Shape2D::box(Vec2 center, Vec2 axisX, Vec2 half) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.axisX = axisX;
    s.half = half;
    return s;
}

bool Shape2D::empty() const {
    // Written as a negated test so that NaN sizes count as empty too.
    return kind == Kind::Circle ? !(half.x > 0) : !(half.x > 0 && half.y > 0);
}

Bounds2D Shape2D::bounds() const {
    float ex = half.x, ey = half.y;
    if (kind == Kind::Box) {
        ex = projectedRadius(*this, {1, 0});
        ey = projectedRadius(*this, {0, 1});
    }
    return {center.x - ex, center.y - ey, center.x + ex, center.y + ey};
}

bool Shape2D::contains(Vec2 point) const {
    if (empty()) return false;
    if (kind == Kind::Circle) {
        Vec2 d = point - center;
        // Points on the edge count as inside, unlike touching shapes in overlaps.
        return dot2(d, d) <= half.x * half.x;
    }
    Vec2 local = toBoxFrame(*this, point);
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

bool Shape2D::overlaps(const Shape2D& other) const {
    if (empty() || other.empty()) return false;
    if (kind == Kind::Circle && other.kind == Kind::Circle) return circleCircle(*this, other);
    if (kind == Kind::Box && other.kind == Kind::Box) return boxBox(*this, other);
    return kind == Kind::Box ? boxCircle(*this, other) : boxCircle(other, *this);
}

} // namespace rt
