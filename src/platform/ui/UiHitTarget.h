#pragma once
// A UI element that the pointer can hit: UiImage and UiText implement it. The hit test takes
// the front-most active, enabled element under the pointer whose raycast target is on and
// whose groups let the pointer through (UiGate); front is the higher canvas sorting order,
// then the later object in tree order. It hides the elements behind it.
#include "platform/core/Math.h"

namespace rt {

class UiHitTarget {
public:
    virtual bool raycastTarget() const = 0;
    // The element's rectangle as placed in the world now.
    virtual bool containsWorldPoint(Vec2 world) const = 0;
    virtual int canvasSortingOrder() const = 0;

protected:
    ~UiHitTarget() = default;
};

} // namespace rt
