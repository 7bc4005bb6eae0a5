#pragma once
// A rectangle of size x |world scale| at its offset, turned with the object about z.
#include "platform/physics/HitArea.h"

namespace rt {

class Schema;

class HitBox : public HitArea {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }

    Shape2D worldShape() const override;
    static void describe(Schema& s);

private:
    Vec2 size_{1, 1};
};

} // namespace rt
