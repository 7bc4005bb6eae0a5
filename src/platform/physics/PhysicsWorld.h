#pragma once
// The physics of each fixed step: bodies fall, then the overlap pass raises Begin, Stay and End
// from the pairs that touch now and those that touched in the last pass, then contacts.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RuntimeService.h"
#include "platform/physics/OverlapFinder.h"

namespace rt {

class HitArea;
class PhysicsBody2D;
class SceneObject;

class PhysicsWorld : public RuntimeService {
public:
    // World units per second squared.
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }

    // Every hit area attached to an object (any scene, active or not), in creation order.
    const std::vector<HitArea*>& areas() const { return areas_; }

    void fixedStep() override;
    void partAdded(ScenePart& part) override;
    void partRemoved(ScenePart& part) override;

private:
    // A pair of the last pass, kept by handle: its areas or objects may be gone by the next.
    struct Touch {
        uint64_t idA, idB;
        Ref<HitArea> areaA, areaB;
        Ref<SceneObject> objectA, objectB;
    };

    void moveBodies(float dt);
    void collect();
    void endLostTouches(const std::vector<Touch>& now);
    static void sendEnd(const Touch& t);

    Vec2 gravity_{0, -9.81f};
    std::vector<HitArea*> areas_;
    std::vector<PhysicsBody2D*> bodies_;
    std::vector<AreaEntry> entries_;
    OverlapFinder finder_;
    std::vector<Touch> touching_;
    std::vector<Touch> touchingNow_;
};

PhysicsWorld& physicsWorld();

} // namespace rt
