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
    bool simulated() const { return simulated_; }
    void setSimulated(bool on) { simulated_ = on; }
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale) { gravityScale_ = scale; }
    // World units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }

    // The enabled body on the object or its nearest ancestor that has one, else null.
    static const PhysicsBody2D* nearest(const SceneObject& object);

    static void describe(Schema& s);

private:
    bool simulated_ = true;
    float gravityScale_ = 1;
    Vec2 velocity_;
};

} // namespace rt
