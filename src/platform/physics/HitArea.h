#pragma once
// What HitBox and HitCircle share: an offset in the object's own space, the trigger flag and
// the creation id that orders overlap pairs. The physics world tracks every hit area.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"
#include "platform/physics/Shape2D.h"

namespace rt {

class HitArea : public ScenePart {
public:
    Vec2 offset;
    // Triggers report overlaps; two solid areas report contacts.
    bool isTrigger = true;

    // The area where the object stands now.
    virtual Shape2D worldShape() const = 0;
    // Set when the physics world first sees the area; later areas have larger ids.
    uint64_t creationId() const { return creationId_; }

protected:
    // The offset placed in the world with the object.
    Vec2 centerInWorld() const;

private:
    friend class PhysicsWorld;
    uint64_t creationId_ = 0;
};

} // namespace rt
