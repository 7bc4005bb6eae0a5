/*
 * Turns the pointer's press, movement and release into UI events. The service keeps a list of
 * images and texts; elementAt picks the front one under the pointer, and a press walks up from it
 * to fix a receiver for each kind of event. Later moves and the release use those stored
 * receivers, whatever lies under the pointer by then, except that a click also needs the release
 * to lead to the same object. Everything goes out through send, which checks the receiver again at
 * that moment.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>
#include <array>

#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/input/TreeOrder.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPointerHandler.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"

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
    return s && p.info().has(Hook::uiClick) && s->live() && s->begun();
}

// A script's click is judged by live() and begun(), a handler part by usable(), so the script test
// comes first.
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

// Taking one of the three drag kinds is enough: an object that wants only endDrag still holds the
// drag, and send skips the kinds it does not take.
SceneObject* nearestDragTaker(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        for (UiEventKind k : {UiEventKind::BeginDrag, UiEventKind::Drag, UiEventKind::EndDrag})
            if (objectTakes(*o, k)) return o;
    return nullptr;
}

bool selectable(const ScenePart& p) {
    return usable(p) && (dynamic_cast<const UiButton*>(&p) || dynamic_cast<const UiToggle*>(&p) ||
                         dynamic_cast<const UiSlider*>(&p) || dynamic_cast<const UiScrollbar*>(&p));
}

SceneObject* nearestSelectable(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        if (std::any_of(o->parts().begin(), o->parts().end(), [](auto& p) { return selectable(*p); }))
            return o;
    return nullptr;
}

bool raycastTarget(const ScenePart& p) {
    if (auto* image = dynamic_cast<const UiImage*>(&p)) return image->raycastTarget();
    // The unchecked cast relies on partAdded, which lets only UiImage and UiText into elements_.
    return static_cast<const UiText&>(p).raycastTarget();
}

// Inside the element's rectangle as placed in the world (turned or not); one without area
// holds no point.
bool rectHolds(const SceneObject& o, Vec2 p) {
    const UiRect* rect = o.getPart<UiRect>();
    if (!rect) return false;
    std::array<Vec3, 4> c = rect->worldCorners();
    float area = 0;
    bool below = false, above = false;
    for (size_t i = 0; i < 4; ++i) {
        Vec2 a = c[i].xy(), b = c[(i + 1) % 4].xy();
        // The sign tells on which side of the edge the point lies; inside, no two edges disagree.
        // For corners (0,0), (0,2), (2,2), (2,0), the point (1,1) gives -2 on each edge, while
        // (3,1) gives -6 on the first and 2 on the third, so it is outside. A point on an edge
        // gives 0 there and counts as inside.
        float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        below = below || side < 0;
        above = above || side > 0;
        // Sums to twice the signed area, -8 for that square; the sign depends on the winding, so
        // only zero is refused.
        area += a.x * b.y - b.x * a.y;
    }
    return area != 0 && !(below && above);
}

int canvasOrder(const SceneObject& o) {
    const UiCanvas* canvas = o.getPartInParent<UiCanvas>();
    // An element without a canvas sorts as order 0.
    return canvas ? canvas->sortingOrder() : 0;
}
} // namespace

Ref<SceneObject> selectedUiObject() {
    return World::current().service<UiEventSystem>().selected();
}

void UiEventSystem::partAdded(ScenePart& part) {
    if (dynamic_cast<UiImage*>(&part) || dynamic_cast<UiText*>(&part)) elements_.push_back(&part);
}

// The list holds raw pointers, so a part must leave it before it is destroyed. Other kinds of part
// are simply not found.
void UiEventSystem::partRemoved(ScenePart& part) {
    std::erase(elements_, &part);
}

SceneObject* UiEventSystem::elementAt(Vec2 world) const {
    SceneObject* best = nullptr;
    int bestOrder = 0;
    for (ScenePart* e : elements_) {
        SceneObject& o = e->object();
        if (!usable(*e) || !raycastTarget(*e) || !rectHolds(o, world)) continue;
        int order = canvasOrder(o);
        // The higher order wins, and within one order the later object in the tree, so the order
        // of elements_ does not decide.
        if (best && (order < bestOrder || (order == bestOrder && !laterInTree(o, *best)))) continue;
        // Tested before the element becomes the best, so one whose groups do not block the pointer
        // leaves the hit to an element behind it.
        if (!UiGroup::effectOn(o).blocksPointer) continue;
        best = &o;
        bestOrder = order;
    }
    return best;
}

// At most one step runs per frame: movement in the frame of the release sends no drag.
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
    // A press on empty space starts nothing, and the previous selection stays.
    pressing_ = hit != nullptr;
    dragging_ = false;
    if (!hit) return;
    pressScreen_ = pointerInput().position();
    // Each kind finds its own receiver, so pointer-down may go to a child and the click to its
    // parent.
    downTo_ = nearestTaking(hit, UiEventKind::PointerDown);
    upTo_ = nearestTaking(hit, UiEventKind::PointerUp);
    clickTo_ = nearestTaking(hit, UiEventKind::Click);
    dragTo_ = nearestDragTaker(hit);
    SceneObject* chosen = nearestSelectable(hit);
    selected_ = chosen ? chosen : (downTo_ ? downTo_.get() : hit);
    // Sent last, so a listener already sees the new selection.
    send(downTo_, UiEventKind::PointerDown);
}

void UiEventSystem::moveWhileHeld() {
    if (!dragTo_) return;
    if (!dragging_) {
        Vec2 d = pointerInput().position() - pressScreen_;
        // Squared lengths avoid a root. With a threshold of 5, a move of (3, 4) gives 25 against
        // 25 and begins the drag; with 0 any move does.
        if (d.x * d.x + d.y * d.y < dragThreshold_ * dragThreshold_) return;
        // The drag's object is fixed from here on; it hears the drag even if it stops taking
        // the pointer, and the press no longer clicks.
        dragging_ = true;
        send(dragTo_, UiEventKind::BeginDrag);
    }
    // The move that begins a drag sends BeginDrag and Drag in the same frame.
    send(dragTo_, UiEventKind::Drag);
}

void UiEventSystem::release() {
    pressing_ = false;
    send(upTo_, UiEventKind::PointerUp);
    if (!dragging_ && clickTo_) {
        // Looked up after pointer-up has been sent, so changes made by its listeners count.
        // Releasing over another child of the same clickable object still clicks.
        SceneObject* over = elementAt(pointerInput().worldPosition().xy());
        if (over && nearestTaking(over, UiEventKind::Click) == clickTo_.get())
            send(clickTo_, UiEventKind::Click);
    }
    if (dragging_) send(dragTo_, UiEventKind::EndDrag);
    // The drag state and receivers are kept until the last event is out, then cleared for the next
    // press.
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
    World& rt = World::current();
    for (ScenePart* p : parts) {
        // Asked again for each part, since an earlier call may have disabled this one.
        if (!takes(*p, kind)) continue;
        // A part that is both a click script and a handler gets only onUiClick for a click.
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
