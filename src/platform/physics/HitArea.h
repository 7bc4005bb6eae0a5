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
    // In the object's own space: turned and scaled with it.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    // Triggers report overlaps; two solid areas report contacts.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool on) { isTrigger_ = on; }

    // The area where the object stands now.
    virtual Shape2D worldShape() const = 0;
    // Set when the physics world first sees the area; later areas have larger ids.
    uint64_t creationId() const { return creationId_; }

protected:
    // The offset placed in the world with the object.
    Vec2 centerInWorld() const;

    Vec2 offset_;
    bool isTrigger_ = true;

private:
    friend class PhysicsWorld;
    uint64_t creationId_ = 0;
};

} // namespace rt
