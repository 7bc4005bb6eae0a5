#pragma once
// A polyline of points, as drawing strokes leave them.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class LineTrail : public ScenePart {
public:
    int pointCount() const { return static_cast<int>(points_.size()); }
    // Growing keeps the existing points and adds (0, 0, 0); a negative count is a scene fault.
    void setPointCount(int count);
    // An index outside the count is a scene fault.
    Vec3 point(int index) const;
    void setPoint(int index, Vec3 p);
    const std::vector<Vec3>& points() const { return points_; }

    float width() const { return width_; }
    void setWidth(float w) { width_ = w; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    static void describe(Schema& s);

private:
    void checkIndex(int index) const;

    std::vector<Vec3> points_;
    float width_ = 0.1f;
    Color color_;
};

} // namespace rt
