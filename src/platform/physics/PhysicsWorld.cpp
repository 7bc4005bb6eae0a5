#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/HookDelivery.h"
#include "platform/core/World.h"
#include "platform/physics/HitArea.h"
#include "platform/physics/PhysicsBody2D.h"

namespace rt {

namespace {
bool sameIds(const auto& x, const auto& y) {
    return x.idA == y.idA && x.idB == y.idB;
}
bool idsBefore(const auto& x, const auto& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
}
bool takesPart(const SceneObject& o) {
    return o.activeInTree() && !o.dying();
}
} // namespace

PhysicsWorld& physicsWorld() {
    return World::current().service<PhysicsWorld>();
}

void PhysicsWorld::partAdded(ScenePart& part) {
    if (auto* area = dynamic_cast<HitArea*>(&part)) {
        area->creationId_ = World::current().nextCreationId();
        areas_.push_back(area);
    } else if (auto* body = dynamic_cast<PhysicsBody2D*>(&part)) {
        bodies_.push_back(body);
    }
}

void PhysicsWorld::partRemoved(ScenePart& part) {
    if (auto* area = dynamic_cast<HitArea*>(&part)) {
        auto it = std::lower_bound(areas_.begin(), areas_.end(), area->creationId(),
                                   [](const HitArea* a, uint64_t id) { return a->creationId() < id; });
        if (it != areas_.end() && *it == area) areas_.erase(it);
    } else if (auto* body = dynamic_cast<PhysicsBody2D*>(&part)) {
        std::erase(bodies_, body);
    }
}

void PhysicsWorld::fixedStep() {
    moveBodies(gameClock().fixedDeltaTime());
    collect();
    const std::vector<AreaPair>& pairs = finder_.find(entries_);

    touchingNow_.clear();
    for (const AreaPair& p : pairs) {
        if (p.contact) continue;
        const AreaEntry& a = entries_[p.a];
        const AreaEntry& b = entries_[p.b];
        touchingNow_.push_back({a.id, b.id, a.area, b.area, a.object, b.object});
    }
    endLostTouches(touchingNow_);

    // What was collected is delivered even if a handler switches an area off meanwhile; the
    // area leaves the pairs from the next pass on. Delivery checks only the receivers.
    size_t last = 0;
    for (const AreaPair& p : pairs) {
        if (p.contact) continue;
        SceneObject& a = *entries_[p.a].object;
        SceneObject& b = *entries_[p.b].object;
        Touch key{entries_[p.a].id, entries_[p.b].id, {}, {}, {}, {}};
        while (last < touching_.size() && idsBefore(touching_[last], key)) ++last;
        if (last == touching_.size() || !sameIds(touching_[last], key)) {
            deliverHook(a, Hook::overlapBegin, b);
            deliverHook(b, Hook::overlapBegin, a);
        }
        deliverHook(a, Hook::overlapStay, b);
        deliverHook(b, Hook::overlapStay, a);
    }
    for (const AreaPair& p : pairs) {
        if (!p.contact) continue;
        SceneObject& a = *entries_[p.a].object;
        SceneObject& b = *entries_[p.b].object;
        deliverHook(a, Hook::contactStay, b);
        deliverHook(b, Hook::contactStay, a);
    }
    std::swap(touching_, touchingNow_);
}

void PhysicsWorld::moveBodies(float dt) {
    for (PhysicsBody2D* body : bodies_) {
        SceneObject& o = body->object();
        if (!body->enabled() || body->dying() || !body->simulated() || !takesPart(o)) continue;
        Vec2 v = body->velocity() + gravity_ * (body->gravityScale() * dt);
        body->setVelocity(v);
        if (v.x != 0 || v.y != 0) o.setPosition(o.position() + Vec3(v * dt));
    }
}

void PhysicsWorld::collect() {
    entries_.clear();
    // Without a body nothing can pair; skip the shapes.
    bool anyBody = std::any_of(bodies_.begin(), bodies_.end(), [](const PhysicsBody2D* b) {
        return b->enabled() && !b->dying() && takesPart(b->object());
    });
    if (!anyBody) return;
    for (HitArea* area : areas_) {
        SceneObject& o = area->object();
        if (!area->enabled() || area->dying() || !takesPart(o)) continue;
        Shape2D shape = area->worldShape();
        if (shape.empty()) continue;
        // An area placed at no number (a NaN position) meets nothing.
        Bounds2D b = shape.bounds();
        if (std::isnan(b.minX + b.maxX + b.minY + b.maxY)) continue;
        entries_.push_back({area, &o, area->creationId(), shape, b, area->isTrigger()});
    }
}

// Pairs of the last pass that do not touch now: End to each side that can still hear it. A
// side that was deactivated or destroyed hears nothing; a side whose object is already gone
// cannot be named to the other, so that End is not sent.
void PhysicsWorld::endLostTouches(const std::vector<Touch>& now) {
    size_t k = 0;
    for (const Touch& t : touching_) {
        while (k < now.size() && idsBefore(now[k], t)) ++k;
        if (k < now.size() && sameIds(now[k], t)) continue;
        sendEnd(t);
    }
}

void PhysicsWorld::sendEnd(const Touch& t) {
    SceneObject* a = t.objectA.get();
    SceneObject* b = t.objectB.get();
    if (!a || !b) return;
    if (t.areaA.alive()) deliverHook(*a, Hook::overlapEnd, *b);
    if (t.areaB.alive()) deliverHook(*b, Hook::overlapEnd, *a);
}

} // namespace rt
