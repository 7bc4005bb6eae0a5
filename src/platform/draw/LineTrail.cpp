/*
 * Keeps a stroke's points behind checked access: a bad count or index is reported through fault
 * with the object's path.
 */
#include "platform/draw/LineTrail.h"

#include <string>

#include "platform/core/Fault.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace rt {

void LineTrail::setPointCount(int count) {
    if (count < 0) fault("line point count " + std::to_string(count) + " on " + object().path());
    // Shrinking drops points from the end, and 0 empties the line.
    points_.resize(static_cast<size_t>(count));
}

// On an empty line no index passes, not even 0. Callers index points_ straight after this, so it
// has to come first.
void LineTrail::checkIndex(int index) const {
    if (index < 0 || index >= pointCount())
        fault("line point " + std::to_string(index) + " of " + object().path() + " (has " +
              std::to_string(pointCount()) + ")");
}

Vec3 LineTrail::point(int index) const {
    checkIndex(index);
    return points_[static_cast<size_t>(index)];
}

void LineTrail::setPoint(int index, Vec3 p) {
    checkIndex(index);
    points_[static_cast<size_t>(index)] = p;
}

void LineTrail::describe(Schema& s) {
    s.field("points", &LineTrail::points_)
        .field("width", &LineTrail::width_)
        .field("color", &LineTrail::color_);
}

} // namespace rt
