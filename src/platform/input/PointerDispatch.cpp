#include "platform/input/PointerDispatch.h"

#include <optional>

#include "platform/core/HookDelivery.h"
#include "platform/core/World.h"
#include "platform/draw/SpriteView.h"
#include "platform/input/PointerInput.h"
#include "platform/input/TreeOrder.h"
#include "platform/physics/HitArea.h"
#include "platform/physics/PhysicsWorld.h"

namespace rt {

namespace {
// The sorting order of the nearest enabled sprite on the object or an ancestor; a sprite that
// is switched off shows nothing, so it puts nothing in front.
std::optional<int> frontOrderOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (SpriteView* sprite : o->getParts<SpriteView>())
            if (sprite->enabled()) return sprite->sortingOrder();
    return std::nullopt;
}

bool inFront(const SceneObject& a, std::optional<int> orderA, const SceneObject& b,
             std::optional<int> orderB) {
    if (orderA != orderB) return orderA > orderB; // an empty optional is below every order
    if (b.isDescendantOf(a)) return true;
    if (a.isDescendantOf(b)) return false;
    return laterInTree(a, b);
}
} // namespace

SceneObject* PointerDispatch::objectAt(Vec2 world) {
    SceneObject* best = nullptr;
    std::optional<int> bestOrder;
    for (HitArea* area : physicsWorld().areas()) {
        SceneObject& o = area->object();
        if (&o == best || !area->enabled() || area->dying() || !o.activeInTree() || o.dying()) continue;
        if (!area->worldShape().contains(world)) continue;
        std::optional<int> order = frontOrderOf(o);
        if (!best || inFront(o, order, *best, bestOrder)) {
            best = &o;
            bestOrder = order;
        }
    }
    return best;
}

void PointerDispatch::pointerPhase() {
    const PointerInput& pointer = pointerInput();
    if (pointer.pressedThisFrame()) {
        // A winner without pointer scripts still takes the press; nothing bubbles up.
        pressed_ = objectAt(pointer.worldPosition().xy());
        if (SceneObject* o = pressed_.get()) deliverHook(*o, Hook::press);
        return;
    }
    SceneObject* o = pressed_.get();
    if (!o) return;
    if (pointer.releasedThisFrame()) {
        pressed_.reset();
        deliverHook(*o, Hook::release);
    } else if (pointer.held()) {
        deliverHook(*o, Hook::dragMove);
    }
}

} // namespace rt
