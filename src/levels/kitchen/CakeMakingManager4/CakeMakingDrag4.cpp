/*
 * Moves an oven-scene item with the finger and turns its contacts into calls on the scene's
 * controller. A press records startPos, a drag follows the pointer while isStop is clear, and a
 * release sets isDone; each frame then hands this shared drag state to glideHome. Touching the
 * strip locks the item until the pointer lifts, while a pour or a drop into the oven goes to the
 * controller. The controller's tin code sets the same isStop and isDone flags from outside to lock
 * an item.
 */
#include "levels/kitchen/CakeMakingManager4/CakeMakingDrag4.h"

#include "levels/common/DragMotion.h"
#include "levels/kitchen/CakeMakingManager4/CakeMakingManager4.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/input/PointerInput.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/MoveHelperGen.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

// World units per second of game time: the glide stands still while the clock is frozen.
constexpr float kGlideSpeed = 7;

template <class Helper> void switchIfAny(rt::SceneObject& object, bool on) {
    if (auto* helper = object.getPart<Helper>()) helper->setEnabled(on);
}

} // namespace

CakeMakingManager4* CakeMakingDrag4::controller() const {
    return instanceFor(CakeMakingManager4::instance, *this, "CakeMakingManager4");
}

// The bowl's hand or a tin's; the press shows it and the release hides it.
void CakeMakingDrag4::setHand(bool on) {
    rt::SceneObject& item = object();
    const bool bowl = item.name == "Bowl";
    const bool tin = item.compareTag("Baskit");
    // Other items leave before the controller is looked up, so they cause no log line in a scene
    // without one.
    if (!bowl && !tin) return;
    CakeMakingManager4* c = controller();
    if (!c) return;
    if (bowl) c->AnimatedHand1->setActive(on);
    if (tin) c->pingpongHand->setActive(on);
}

void CakeMakingDrag4::onBegin() {
    startPos = object().position();
}

void CakeMakingDrag4::onPress() {
    rt::SceneObject& item = object();
    isDone = false;
    startPos = item.position();
    switchIfAny<ScaleHelper2>(item, false);
    switchIfAny<MoveHelperGen>(item, false);
    setHand(true);
    // The routine is started on the controller, not on this item, so the controller is the one
    // that runs it.
    if (item.compareTag("flower"))
        if (CakeMakingManager4* c = controller()) c->startRoutine(c->timerBtnClick());
}

void CakeMakingDrag4::onDragMove() {
    isDone = false;
    if (isStop) return;
    rt::SceneObject& item = object();
    item.setPosition(followPoint(item, false));
    // This item leaves early and so keeps its clip and animator running; on other items they are
    // stopped, as they could write over the dragged position.
    if (item.name == "HandGrander") return;
    if (auto* clip = item.getPart<rt::ClipPlayer>()) clip->stop();
    switchIfAny<rt::StateAnimator>(item, false);
}

void CakeMakingDrag4::onRelease() {
    // An item locked during the drag is not marked as released, so a lock set by the strip or the
    // controller holds.
    if (!isStop) isDone = true;
    setHand(false);
}

void CakeMakingDrag4::onFrame() {
    glideHome(object(), *this, kGlideSpeed * rt::gameClock().deltaTime());
    // Only the strip sets done2, so lifting the finger does not unlock an item that the controller
    // has locked.
    if (rt::pointerInput().releasedThisFrame() && done2) ReActive();
}

void CakeMakingDrag4::ReActive() {
    isStop = false;
    switchIfAny<ScaleHelper2>(object(), true);
    done2 = false;
}

// The three rows, each tested: the strip takes any item, so they are written out here.
void CakeMakingDrag4::onOverlapBegin(rt::SceneObject& other) {
    rt::SceneObject& item = object();
    if (other.name == "Black Strip") {
        // The lock comes with the jump back to startPos: without it the next onDragMove would pull
        // the item under the finger again.
        isStop = true;
        isDone = false;
        item.setPosition(startPos);
        done2 = true;
    }
    if (item.name == "Bowl" && other.compareTag("Baskit"))
        if (CakeMakingManager4* c = controller()) c->ShapeTouch(item, other);
    if (item.compareTag("Baskit") && other.name == "oven")
        if (CakeMakingManager4* c = controller()) c->OvenTouch(item, other);
}

void CakeMakingDrag4::describe(rt::Schema& s) {
    describeDragState<CakeMakingDrag4>(s);
    s.field("done2", &CakeMakingDrag4::done2);
    s.method("ReActive", &CakeMakingDrag4::ReActive);
}

} // namespace game
