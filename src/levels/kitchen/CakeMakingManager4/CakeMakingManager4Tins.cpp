// The tin phase: the bowl and the tins brought in, the pour, the tins parked in the oven and
// the oven's doors.
#include "levels/common/LevelTweens.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/CakeMakingManager4/CakeMakingDrag4.h"
#include "levels/kitchen/CakeMakingManager4/CakeMakingManager4.h"
#include "levels/kitchen/CakeMakingManager4/OvenScenes.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game {

namespace {

// World position to which an arriving tin is moved.
constexpr rt::Vec3 kCounter{1.98f, -4.36f, 0};
constexpr float kDoorTime = 0.5f;
constexpr float kSlotTime = 0.3f;
constexpr rt::Vec3 kLastSlot{14.23f, 0, 0};

void pulse(rt::SceneObject& object, bool on) {
    object.requirePart<ScaleHelper2>().setEnabled(on);
}

CakeMakingDrag4& dragOf(rt::SceneObject& item) {
    return item.requirePart<CakeMakingDrag4>();
}

// With the hit box off the contact cannot fire again, and with isStop set the finger no longer
// moves the item. Clearing isDone withdraws a release already recorded, so that no glide home
// works against the tween that places the item.
void lock(rt::SceneObject& item) {
    setHitBox(item, false);
    CakeMakingDrag4& drag = dragOf(item);
    drag.isStop = true;
    drag.isDone = false;
}

} // namespace

void CakeMakingManager4::bowlShapeCome() {
    // This scene brings its bowl and first tin by fixed moves; elsewhere the tin is picked by
    // BowlCount below.
    if (inScene("CakeMaking")) {
        moveWorld(*MakingBowl, {-1.92f, -4.49f, 0}, 0.3f, rt::EaseCurve::linear);
        moveWorld(*Shape1, kCounter, 1, rt::EaseCurve::linear);
    }
    startRoutine(wait2());
    if (tinsArrive()) {
        // Indexed by BowlCount: 0 brings Shape1, 2 brings Shape3, and both 3 and 4 give Shape4. A
        // count of 5 or more, or a tin the scene leaves unset, brings nothing.
        ObjectRef tins[] = {Shape1, Shape2, Shape3, Shape4, Shape4};
        if (BowlCount >= 0 && BowlCount < 5 && tins[BowlCount]) ShapeIn(*tins[BowlCount]);
    }
    startRoutine(ShowHand());
}

void CakeMakingManager4::ShapeIn(rt::SceneObject& Shape) {
    moveWorld(Shape, kCounter, 1, rt::EaseCurve::linear);
}

// Unlocks the bowl 1 s after each arrival, the time the tin's move takes; this also undoes the
// lock that ShapeTouch put on it for the previous pour.
rt::Routine CakeMakingManager4::wait2() {
    co_await rt::WaitSeconds{1};
    dragOf(*MakingBowl).isStop = false;
    setHitBox(*MakingBowl, true);
}

rt::Routine CakeMakingManager4::ShowHand() {
    co_await rt::WaitSeconds{1};
    AnimatedHand1->setActive(true);
}

// The bowl over the tin: it tilts and pours, and the tin becomes the item to drag.
void CakeMakingManager4::ShapeTouch(rt::SceneObject& obj, rt::SceneObject& collision) {
    AnimatedHand1->setActive(false);
    moveLocal(obj, collision.position() + rt::Vec3{-2, 1, 0}, 0.3f, rt::EaseCurve::linear);
    rt::tweenRotate(obj, {0, 0, -45}, 0.5f);
    // Locked at first contact, so the pour cannot start twice and the finger cannot pull the bowl
    // away during it.
    lock(obj);
    AnimatedHand1->setActive(false);
    pulse(MakingBowl->child(0), true);
    startRoutine(GoAwayCreamBowl(&collision));
}

rt::Routine CakeMakingManager4::GoAwayCreamBowl(ObjectRef collision) {
    // Matches the 0.5 s tilt begun in ShapeTouch, so the pour starts once the bowl has tipped.
    co_await rt::WaitSeconds{0.5f};
    playSound(&SoundManager23::LiquadSound);
    AnimatedHand1->setActive(false);
    MakingBowl->child(2).setActive(true);
    pulse(collision->child(0), true);
    co_await rt::WaitSeconds{4};
    MakingBowl->child(2).setActive(false);
    stopSound(&SoundManager23::LiquadSound);
    moveWorld(*MakingBowl, {-1.83f, -20, 0}, 1, rt::EaseCurve::linear);
    rt::tweenRotate(*MakingBowl, {0, 0, 0}, 0.5f);

    // Only now, with the pour over and the bowl leaving, does the tin become draggable: hit box,
    // drag component and isStop are all needed for that.
    rt::SceneObject& tin = *collision;
    setHitBox(tin, true);
    pulse(tin, true);
    CakeMakingDrag4& drag = dragOf(tin);
    drag.setEnabled(true);
    drag.isStop = false;
    // The hand is only placed here; it is shown when the tin is pressed, by setHand in
    // CakeMakingDrag4.
    if (BowlCount == 0) pingpongHand->setLocalPosition({0.3f, 3, 0});
    if (BowlCount == 1) pingpongHand->setLocalPosition({0, 0.81f, 0});
    OvenDoorOpen();
}

void CakeMakingManager4::OvenTouch(rt::SceneObject& obj, rt::SceneObject& collision) {
    // Attached first, because the slot position below is a local one and is measured from the new
    // parent.
    obj.attachTo(&collision);
    lock(obj);
    playSound(&SoundManager23::DoorSound);

    // The slot goes by the count before this drop raises it: the first tin uses 0. A timer started
    // here changes nothing yet, since timerBtnClick waits 0.5 s before it adds to the count.
    if (const Slot* slot = slotFor(BowlCount)) {
        if (slot->logCount) {
            rt::logLine("helow");
            rt::logLine(rt::toText(BowlCount));
        }
        if (slot->logName) rt::logLine(obj.name);
        if (slot->pingpongAway) {
            pingpongHand->setPosition({0, 0.81f, 0});
            pingpongHand->setActive(false);
        }
        if (slot->position) moveLocal(obj, *slot->position, kSlotTime, rt::EaseCurve::linear);
        if (slot->scale) rt::tweenScale(obj, *slot->scale, kDoorTime);
        if (slot->holdInSlot) startRoutine(Wait4(&obj));
        if (slot->closeDoor) startRoutine(CloseTheDoor());
        if (slot->startTimer) startRoutine(timerBtnClick());
    }

    // In these two scenes each drop counts and calls for the next tin. Elsewhere the first drop
    // takes the count from 0 to 1 and, except in "CakeMaking", calls for the next; a drop at 1
    // starts the heat game instead, and the timer raises the count to 2.
    if (inScene("CakeMaking55") || inScene("CakeMaking56")) {
        ++BowlCount;
        bowlShapeCome();
    } else if (BowlCount == 1) {
        startRoutine(timerBtnClick());
    } else {
        ++BowlCount;
        if (!inScene("CakeMaking")) bowlShapeCome();
    }
}

// The last tin of "CakeMaking56" is sent toward the counter by the arrival that follows its
// drop; this holds it in its slot.
rt::Routine CakeMakingManager4::Wait4(ObjectRef obj) {
    // The arrival's move lasts 1 s. The passes start about 0.5, 0.8, 1.1, 1.4 and 1.7 s after the
    // drop, so the last ones come after that move has ended and the tin stays in its slot.
    co_await rt::WaitSeconds{0.5f};
    for (int i = 0; i < 5; ++i) {
        moveLocal(*obj, kLastSlot, kSlotTime, rt::EaseCurve::linear);
        rt::tweenScale(*obj, {1, 1, 1}, kDoorTime);
        if (i < 4) co_await rt::WaitSeconds{0.3f};
    }
}

// Used after a pour and again by goodBake. The count has risen in between, so the same row can
// give different doors each time; if it has none for the count, only the sound plays.
void CakeMakingManager4::OvenDoorOpen() {
    playSound(&SoundManager23::DoorSound);
    const DoorRow& row = doorRow();
    if (row.logCount) rt::logLine(rt::toText(BowlCount));
    if (const DoorOpening* doors = doorsFor(row, BowlCount)) scaleDoors(doors->children, doors->scale);
}

void CakeMakingManager4::scaleDoors(const std::vector<int>& children, rt::Vec3 scale) {
    for (int i : children) rt::tweenScale(Oven->child(i), scale, kDoorTime);
}

rt::Routine CakeMakingManager4::CloseTheDoor() {
    // Lets the 0.3 s move into the slot finish before the doors begin to close.
    co_await rt::WaitSeconds{0.5f};
    scaleDoors(doorRow().close, {1, 1, 1});
}

} // namespace game
