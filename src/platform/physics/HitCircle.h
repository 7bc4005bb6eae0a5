#pragma once
// A circle of radius x the larger of |world scale| x and y, at its offset.
#include "platform/physics/HitArea.h"

namespace rt {

class Schema;

class HitCircle : public HitArea {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

    Shape2D worldShape() const override;
    static void describe(Schema& s);

private:
    float radius_ = 0.5f;
};

} // namespace rt
