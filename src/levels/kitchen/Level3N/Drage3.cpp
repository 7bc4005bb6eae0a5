/*
 * Carries a kitchen item from press through drag to release, and then back to where it was picked
 * up. Press stores the start position and applies set-ups chosen by name, tag and scene; drag
 * moves the item unless isStop locks it; release puts the item's turn and effects back and, if it
 * is not locked, sets isDone for the glide in onFrame. The set-ups are separate tests, not an else
 * chain, so one item can meet several. A routine started at release does a late clean-up one
 * second afterwards.
 */
#include "levels/kitchen/Level3N/Drage3.h"

#include "levels/common/DragMotion.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

constexpr float kGlidePerFrame = 0.3f;

// The controller, looked for once per hook and only when a set-up needs it.
class LazyController {
public:
    explicit LazyController(const Drage3& item) : item_(item) {}
    Level3N* operator->() { return get(); }
    Level3N* get() {
        // A failed search is remembered too, so a scene without the controller costs one log line
        // per hook instead of one per test.
        if (!looked_) {
            controller_ = item_.level3();
            looked_ = true;
        }
        return controller_;
    }

private:
    const Drage3& item_;
    Level3N* controller_ = nullptr;
    bool looked_ = false;
};

bool inScene(const char* name) {
    return rt::runtime().activeSceneName() == name;
}

void turnLocal(rt::SceneObject& item, float z) {
    item.setLocalEulerAngles({0, 0, z});
}

} // namespace

Level3N* Drage3::level3() const {
    return instanceFor(Level3N::instance, *this, "Level3N");
}

Level4N* Drage3::level4() const {
    return instanceFor(Level4N::instance, *this, "Level4N");
}

void Drage3::playLeaveSound() {
    if (SoundManager23* s = instanceFor(SoundManager23::instance, *this, "SoundManager23"))
        s->LeaveSound->play();
}

void Drage3::onBegin() {
    startPos = object().position();
}

void Drage3::onPress() {
    rt::SceneObject& item = object();
    LazyController c(*this);
    // An item caught during its glide stops gliding, and the point where it is caught becomes its
    // new startPos.
    isDone = false;
    playLeaveSound();
    startPos = item.position();
    const bool flower = item.compareTag("flower");
    // The scene test comes before c.get(), so in "level4" a flower causes no search and no log
    // line here.
    if (flower && !inScene("level4") && c.get()) c->changeDoughImage(item);
    if (item.compareTag("dummy") && c.get()) c->StartMachine(item);
    if (item.name == "Bowl1") {
        turnLocal(item, -45);
        item.child(3).setActive(true);
    }
    if (item.name == "jugg") {
        playChildEffect(item, 4);
        turnLocal(item, -35);
        if (c.get()) c->waterSound->play();
    }
    if (item.name == "milk2") turnLocal(item, 45);
    if (flower) turnLocal(item, 45);
    if (item.name == "MachineJug") turnLocal(item, 48);
    if (item.name == "HairCollider" && c.get()) {
        rt::Vec3 p = pointerWorld();
        c->GenerateDeco({p.x, p.y, 0});
    }
    if (item.compareTag("hairColor3") && c.get()) c->EatFun();
    if (item.name == "Spoon00") item.child(0).setActive(true);
}

void Drage3::onDragMove() {
    isDone = false;
    if (isStop) return;
    rt::SceneObject& item = object();
    item.setPosition(followPoint(item, false));
    stopAnimParts(item);
    if (item.name == "spoon42") {
        item.child(0).setActive(true);
        item.child(0).setLocalPosition({0, 0, 0});
    }
}

void Drage3::onRelease() {
    rt::SceneObject& item = object();
    LazyController c(*this);
    startRoutine(toolWait());
    if (c.get()) {
        c->waterSound->stop();
        c->powderound->stop();
    }
    if (item.name == "spoon42") {
        item.child(0).setActive(false);
        item.child(0).setLocalPosition({0, 0, 0});
        if (c.get()) c->stoveOff();
    }
    if (item.compareTag("Finish")) turnLocal(item, 0);
    if (item.name == "milk2") turnLocal(item, 0);
    if (item.compareTag("flower")) {
        turnLocal(item, 0);
        if (!inScene("level5")) stopChildEffect(item, 0);
    }
    if (item.name == "jugg") {
        setRotationZ(item, 0);
        stopChildEffect(item, 4);
    }
    if (item.name == "Bowl1") {
        turnLocal(item, 0);
        item.child(3).setActive(false);
    }
    if (item.name == "MachineJug") {
        turnLocal(item, 0);
        stopChildEffect(item, 3);
    }
    playLeaveSound();
    // A step that locked the item during the drag has set isStop, so the item stays put; otherwise
    // onFrame may take it back to startPos.
    if (!isStop) isDone = true;
    if (item.compareTag("dummy") && c.get()) c->StopMachine(item);
    if (item.name == "Spoon00") item.child(0).setActive(false);
}

// A locked item stays where its step left it: a lock that comes while the item glides ends the
// glide.
void Drage3::onFrame() {
    if (isDone && isStop) {
        isDone = false;
        return;
    }
    glideHome(object(), *this, kGlidePerFrame);
}

// Runs after every release and repeats the sound stops, which also ends a sound started during
// that second. The controller is looked up afresh after the wait, because the LazyController of
// onRelease is gone by then.
rt::Routine Drage3::toolWait() {
    co_await rt::WaitSeconds{1};
    if (Level3N* c = level3()) {
        c->powderound->stop();
        c->waterSound->stop();
    }
    rt::SceneObject& item = object();
    if (!item.compareTag("Finish")) co_return;
    turnLocal(item, 0);
    // The only set-up that goes without a missing child or emitter.
    if (item.childCount() > 0)
        if (auto* stream = item.child(0).getPart<rt::EffectEmitter>()) stream->stop();
}

// Acts on each contact report, so the spoon is put back at its parent's origin and stoveOn is
// called again every time. Switching off is tied to another item: onRelease calls stoveOff for
// "spoon42".
void Drage3::onContactStay(rt::SceneObject& other) {
    rt::SceneObject& item = object();
    if (item.name != "stoveSpoon" || !other.compareTag("WaterMask")) return;
    item.setLocalPosition({0, 0, 0});
    if (Level3N* c = level3()) c->stoveOn();
}

void Drage3::describe(rt::Schema& s) {
    describeDragState<Drage3>(s);
    s.field("order", &Drage3::order)
        .field("dragged", &Drage3::dragged)
        .field("temp", &Drage3::temp)
        .field("TempParent", &Drage3::TempParent)
        .field("itemOrder", &Drage3::itemOrder)
        .field("tempSprite", &Drage3::tempSprite);
    s.routine("toolWait", &Drage3::toolWait);
}

} // namespace game
