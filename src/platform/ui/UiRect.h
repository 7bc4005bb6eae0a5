#pragma once
// The layout rectangle of a UI element, in its object's local units. Layout is immediate: a new
// size or pivot is seen at once by the next read. The anchor is a point of the parent's
// rectangle (its centre by default); the anchored position is the object's local position
// measured from that point, so writing one moves the object.
#include <array>

#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

// x and y give the bottom-left corner.
struct LocalRect {
    float x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(LocalRect, LocalRect) = default;
};

class UiRect : public ScenePart {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    // (0, 0) is the bottom-left corner, (1, 1) the top-right.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) { anchor_ = a; }

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // The current rectangle around the object's origin.
    LocalRect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> worldCorners() const;

    static void describe(Schema& s);

private:
    Vec2 anchorPoint() const;

    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchor_{0.5f, 0.5f};
};

} // namespace rt
