#include "platform/physics/PhysicsBody2D.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Registry.h"

namespace rt {

const PhysicsBody2D* PhysicsBody2D::nearest(const SceneObject& object) {
    // A type compare, not a cast: the overlap pass asks this for every area in every step.
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto& p : o->parts())
            if (const ScenePart& part = *p;
                typeid(part) == typeid(PhysicsBody2D) && part.enabled() && !part.dying())
                return static_cast<const PhysicsBody2D*>(&part);
    return nullptr;
}

void PhysicsBody2D::describe(Schema& s) {
    s.field("simulated", &PhysicsBody2D::simulated_)
        .field("gravityScale", &PhysicsBody2D::gravityScale_)
        .field("velocity", &PhysicsBody2D::velocity_);
}

} // namespace rt
