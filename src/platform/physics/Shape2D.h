#pragma once
// A hit area placed in the world: a circle or a box turned about z. Plain numbers, so the
// overlap pass can test many of them without touching the scene tree.
#include "platform/core/Math.h"

namespace rt {

struct Bounds2D {
    float minX, minY, maxX, maxY;
    bool overlaps(const Bounds2D& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

struct Shape2D {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center;
    Vec2 axisX{1, 0}; // the box's unit x axis; its y axis is axisX turned by 90 degrees
    Vec2 half;        // box: half extents; circle: half.x is the radius

    static Shape2D circle(Vec2 center, float radius);
    static Shape2D box(Vec2 center, Vec2 axisX, Vec2 half);

    // No area: never overlaps and is never pressed.
    bool empty() const;
    Bounds2D bounds() const;
    bool contains(Vec2 point) const;
    // Touching edges do not count.
    bool overlaps(const Shape2D& other) const;
};

} // namespace rt
