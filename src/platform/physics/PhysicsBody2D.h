#pragma once
// A body makes the hit areas on its object and below it report overlaps, and falls when
// simulated with a gravity scale. Areas under the same nearest body never pair.
#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;
class SceneObject;

class PhysicsBody2D : public ScenePart {
public:
    bool simulated = true;
    float gravityScale = 1;
    Vec2 velocity;

    // The enabled body on the object or its nearest ancestor that has one, else null.
    static const PhysicsBody2D* nearest(const SceneObject& object);

    static void describe(Schema& s);
};

} // namespace rt
