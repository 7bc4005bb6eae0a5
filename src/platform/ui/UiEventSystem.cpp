#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/input/PointerInput.h"
#include "platform/input/TreeOrder.h"
#include "platform/ui/UiGate.h"
#include "platform/ui/UiHitTarget.h"
#include "platform/ui/UiPointerHandler.h"

namespace rt {

namespace {
bool reachable(const SceneObject& o) {
    return o.activeInTree() && !o.dying();
}

bool usable(const ScenePart& p) {
    return p.enabled() && !p.dying() && reachable(p.object());
}

// A script that overrides onUiClick takes clicks as a handler part does.
bool clickScript(const ScenePart& p) {
    auto* s = dynamic_cast<const SceneScript*>(&p);
    return s && p.info().takesUiClicks && s->live() && s->begun();
}

bool takes(const ScenePart& p, UiEventKind kind) {
    if (kind == UiEventKind::Click && clickScript(p)) return true;
    auto* h = dynamic_cast<const UiPointerHandler*>(&p);
    return h && usable(p) && h->takesUiEvent(kind);
}

bool objectTakes(const SceneObject& o, UiEventKind kind) {
    return std::any_of(o.parts().begin(), o.parts().end(), [kind](auto& p) { return takes(*p, kind); });
}

SceneObject* nearestTaking(SceneObject* from, UiEventKind kind) {
    for (SceneObject* o = from; o; o = o->parent())
        if (objectTakes(*o, kind)) return o;
    return nullptr;
}

SceneObject* nearestDragTaker(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        for (UiEventKind k : {UiEventKind::BeginDrag, UiEventKind::Drag, UiEventKind::EndDrag})
            if (objectTakes(*o, k)) return o;
    return nullptr;
}

SceneObject* nearestSelectable(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        for (auto& p : o->parts())
            if (auto* h = dynamic_cast<const UiPointerHandler*>(p.get()); h && usable(*p) && h->selectable())
                return o;
    return nullptr;
}
} // namespace

Ref<SceneObject> selectedUiObject() {
    return Runtime::current().service<UiEventSystem>().selected();
}

void UiEventSystem::partAdded(ScenePart& part) {
    if (auto* t = dynamic_cast<UiHitTarget*>(&part)) elements_.push_back({&part, t});
}

void UiEventSystem::partRemoved(ScenePart& part) {
    std::erase_if(elements_, [&](const Element& e) { return e.part == &part; });
}

SceneObject* UiEventSystem::elementAt(Vec2 world) const {
    SceneObject* best = nullptr;
    int bestOrder = 0;
    for (const Element& e : elements_) {
        SceneObject& o = e.part->object();
        if (!usable(*e.part) || !e.target->raycastTarget() || !e.target->containsWorldPoint(world)) continue;
        int order = e.target->canvasSortingOrder();
        if (best && (order < bestOrder || (order == bestOrder && !laterInTree(o, *best)))) continue;
        if (!uiGateFlagsAt(o).blocksPointer) continue;
        best = &o;
        bestOrder = order;
    }
    return best;
}

void UiEventSystem::pointerPhase() {
    const PointerInput& pointer = pointerInput();
    if (pointer.pressedThisFrame())
        press();
    else if (pressing_ && pointer.releasedThisFrame())
        release();
    else if (pressing_ && pointer.held() && pointer.movedThisFrame())
        moveWhileHeld();
}

void UiEventSystem::press() {
    SceneObject* hit = elementAt(pointerInput().worldPosition().xy());
    pressing_ = hit != nullptr;
    dragging_ = false;
    if (!hit) return;
    pressScreen_ = pointerInput().position();
    downTo_ = nearestTaking(hit, UiEventKind::PointerDown);
    upTo_ = nearestTaking(hit, UiEventKind::PointerUp);
    clickTo_ = nearestTaking(hit, UiEventKind::Click);
    dragTo_ = nearestDragTaker(hit);
    SceneObject* chosen = nearestSelectable(hit);
    selected_ = chosen ? chosen : (downTo_ ? downTo_.get() : hit);
    send(downTo_, UiEventKind::PointerDown);
}

void UiEventSystem::moveWhileHeld() {
    if (!dragTo_) return;
    if (!dragging_) {
        Vec2 d = pointerInput().position() - pressScreen_;
        if (d.x * d.x + d.y * d.y < dragThreshold * dragThreshold) return;
        // The drag's object is fixed from here on; it hears the drag even if it stops taking
        // the pointer, and the press no longer clicks.
        dragging_ = true;
        send(dragTo_, UiEventKind::BeginDrag);
    }
    send(dragTo_, UiEventKind::Drag);
}

void UiEventSystem::release() {
    pressing_ = false;
    send(upTo_, UiEventKind::PointerUp);
    if (!dragging_ && clickTo_) {
        SceneObject* over = elementAt(pointerInput().worldPosition().xy());
        if (over && nearestTaking(over, UiEventKind::Click) == clickTo_.get())
            send(clickTo_, UiEventKind::Click);
    }
    if (dragging_) send(dragTo_, UiEventKind::EndDrag);
    dragging_ = false;
    downTo_.reset();
    upTo_.reset();
    clickTo_.reset();
    dragTo_.reset();
}

void UiEventSystem::send(const Ref<SceneObject>& to, UiEventKind kind) {
    SceneObject* o = to.get();
    if (!o || !reachable(*o)) return;
    const PointerInput& pointer = pointerInput();
    UiPointerEvent event{kind, pointer.position(), pointer.position() - pointer.previousPosition(),
                         pointer.worldPosition()};
    // A copy: a call may add parts to the object.
    std::vector<ScenePart*> parts;
    for (auto& p : o->parts()) parts.push_back(p.get());
    Runtime& rt = Runtime::current();
    for (ScenePart* p : parts) {
        if (!takes(*p, kind)) continue;
        if (kind == UiEventKind::Click && clickScript(*p)) {
            auto* s = static_cast<SceneScript*>(p);
            rt.guard(*s, "onUiClick", [s] { s->onUiClick(); });
        } else {
            auto* h = dynamic_cast<UiPointerHandler*>(p);
            rt.guard(*p, uiEventKindName(kind), [h, &event] { h->uiEvent(event); });
        }
    }
}

} // namespace rt
