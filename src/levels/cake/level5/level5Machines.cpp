// The making pass up to the stove: the chocolate machine run by holding its handle, the water
// poured into the bowl, and the bowl held on the stove. The hold buttons fill the bar in onFrame.
#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolParts.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/RotateHelper.h"

namespace game {

namespace {

constexpr auto kLinear = rt::EaseCurve::linear;

// Local positions in each object's parent.
constexpr rt::Vec3 kMachineIn{-0.03f, -2.7f, 0};
// Down and to the left of kMachineIn, so the machine leaves on a slant rather than straight along
// one axis.
constexpr rt::Vec3 kMachineOut{-10.81f, -5.08f, 0};
constexpr rt::Vec3 kBowlUnderMachine{0.01f, -3.9f, 0};
constexpr rt::Vec3 kBowlTable{-1.43f, -4.03f, 0};
constexpr rt::Vec3 kBowlOnStove{1.36f, -3.24f, 0};
constexpr rt::Vec3 kJugTable{2.08f, -3.65f, 0};
constexpr rt::Vec3 kJugOut{1.45f, -14.1f, 0};
constexpr rt::Vec3 kStoveIn{1.45f, -4.1f, 0};
// The same point as kJugOut and ten units straight below kStoveIn: the jug sinks to where the
// stove rises from.
constexpr rt::Vec3 kStoveOut{1.45f, -14.1f, 0};

// The machine's moving part and the bowl's first layer while the handle is held.
constexpr rt::Vec3 kPressEnd{0.88f, 4.78f, 0};
constexpr float kPressTime = 10;
constexpr rt::Vec3 kLayerFull{0.9f, 1, 1};
// Longer than kPressTime, so in one unbroken hold the moving part reaches its end at 10 s while
// the layer still grows for 2 s more.
constexpr float kLayerTime = 12;
constexpr rt::Vec3 kLayerDone{0.8f, 1, 0};
constexpr rt::Vec3 kBowlAside{0.9f, 0.9f, 0};
constexpr rt::Vec3 kBowlWhole{1, 1, 1};

// The handle rests turned once it lets go.
constexpr rt::Vec3 kHandleRest{0, 0, 10};

const std::string kHintMachine = "handIndiMachine2";
const std::string kHintStove = "handInidStove";

// Loops without an end of its own, so each caller needs a matching rt::stopTweens on the same
// object; the stop and done members make that call.
void shakeLoop(rt::SceneObject& object, float y) {
    rt::shakeOffset(object, {{"y", y}, {"time", 1.0f}, {"looptype", rt::LoopMode::loop}});
}

// Undoes the RotateHelper switch made in machineAqkingFun. The helper goes off along with setting
// the angle, so that it does not go on turning the handle away from its rest.
void handleStill(rt::SceneObject& handle) {
    handle.requirePart<RotateHelper>().setEnabled(false);
    handle.setEulerAngles(kHandleRest);
}

} // namespace

// Chocolate machine.
rt::Routine level5::machineCome() {
    // The moves run beside the waits: the bowl sets off at 0.5 s while the machine, due at 0.8 s,
    // is still sliding. The handle's hint comes 0.5 s after this routine ends, about 2 s from its
    // start.
    moveLocal(*machine, kMachineIn, 0.8f, kLinear);
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*bowl, kBowlUnderMachine, 0.5f, kLinear);
    co_await rt::WaitSeconds{1.0f};
    startRoutine(handleIndi());
}

rt::Routine level5::handleIndi() {
    co_await rt::WaitSeconds{0.5f};
    hintClip(kHintMachine);
    holdReady(*handle);
}

void level5::choclatePlaceFun() {
    startRoutine(choclatePlace());
}

rt::Routine level5::choclatePlace() {
    trace("choclate done");
    // The hit area and the tool are shut before the first wait, so the same drop cannot start this
    // routine again while the clip plays.
    setHitBox(*machine, false);
    lock(*choclate);
    co_await rt::WaitSeconds{0.1f};
    tableItems->requirePart<rt::ClipPlayer>().play("choclatePlace");
    itemDropSound->play();
    co_await rt::WaitSeconds{1.0f};
    completionEffect();
    startRoutine(handleIndi());
}

// Called by the press row of "handle" and undone by machine2WorkingStopFun at release. The flag
// marks the hold as running; the moves and the shakes run on their own until something stops them.
void level5::machineAqkingFun() {
    handle->requirePart<RotateHelper>().setEnabled(true);
    moveLocal(machine->child(0), kPressEnd, kPressTime, kLinear);
    scaleTo(bowl->child(0), kLayerFull, kLayerTime, kLinear);
    handIndi->setActive(false);
    isMachineWorking = true;
    machineSound->play();
    machineParticle->play();
    shakeLoop(*machine, 0.1f);
    shakeLoop(*bowl, 0.1f);
}

// Pauses the hold rather than resetting it: the layer keeps the scale it has reached and the bar
// is not touched. The next press tweens on from there, but with the full 10 s and 12 s again.
void level5::machine2WorkingStopFun() {
    handleStill(*handle);
    isMachineWorking = false;
    machineParticle->stop();
    machineSound->stop();
    hintBack();
    rt::stopTweens(*machine);
    rt::stopTweens(*bowl);
    rt::stopTweens(bowl->child(0));
    // The press's move runs on the moving part: it stops here too, so the next press starts it
    // again from where it stands.
    rt::stopTweens(machine->child(0));
}

// Ends the hold for good. All that moves or sounds is halted before the 1.5 s wait, so the machine
// stands still under the completion effect, and holdLocked takes the handle out of play before
// machineDone slides everything away.
rt::Routine level5::machine2Done() {
    trace("handle done");
    handleStill(*handle);
    bowl->child(0).setLocalScale(kLayerDone);
    rt::stopTweens(bowl->child(0));
    rt::stopTweens(*machine);
    rt::stopTweens(*bowl);
    hideBar(*statusSlider);
    isMachineWorking = false;
    holdLocked(*handle);
    completionEffect();
    handIndi->setActive(false);
    machineSound->stop();
    machineParticle->stop();
    co_await rt::WaitSeconds{1.5f};
    startRoutine(machineDone());
}

rt::Routine level5::machineDone() {
    moveLocal(*machine, kMachineOut, 0.8f, kLinear);
    moveLocal(*bowl, kBowlTable, 0.8f, kLinear);
    // The bowl stays at this smaller size through the water and the stove; stoveDone brings it
    // back to kBowlWhole.
    scaleTo(*bowl, kBowlAside, 0.8f, kLinear);
    // As long as the three tweens above, so the jug is not called until the bowl is at rest.
    co_await rt::WaitSeconds{0.8f};
    itemDropCount = 0;
    startRoutine(jugCome());
}

// Water.
rt::Routine level5::jugCome() {
    co_await rt::WaitSeconds{0.1f};
    moveLocal(*jug, kJugTable, 0.5f, kLinear);
    // The jug's slide takes 0.5 s of this second, so it has stood still for half a second before
    // it can be dragged.
    co_await rt::WaitSeconds{1.0f};
    arm(*jug);
}

void level5::waterPourFun() {
    startRoutine(waterPour());
}

rt::Routine level5::waterPour() {
    trace("jug done");
    setHitBox(*bowl, false);
    lock(*jug);
    co_await rt::WaitSeconds{0.1f};
    tableItems->requirePart<rt::ClipPlayer>().play("waterMove5");
    waterSound->play();
    playChildEffect(*jug, 0);
    // The length of the pour: effect and sound stop together after it. With the waits around it
    // the stove is called 3.2 s after the drop (0.1 + 2.6 + 0.5).
    co_await rt::WaitSeconds{2.6f};
    stopChildEffect(*jug, 0);
    waterSound->stop();
    co_await rt::WaitSeconds{0.5f};
    completionEffect();
    startRoutine(stoveCome());
}

// Stove.
rt::Routine level5::stoveCome() {
    co_await rt::WaitSeconds{0.7f};
    moveLocal(*jug, kJugOut, 0.5f, kLinear);
    moveLocal(*stove, kStoveIn, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.1f};
    arm(*bowl);
}

void level5::BowlStoveMoveFun() {
    startRoutine(BowlStoveMove());
}

rt::Routine level5::BowlStoveMove() {
    trace("bowl done");
    setHitBox(*stove, false);
    lock(*bowl);
    moveLocal(*bowl, kBowlOnStove, 0.6f, kLinear);
    // Covers the 0.6 s slide, so the sound and the completion effect come 0.4 s after the bowl has
    // settled.
    co_await rt::WaitSeconds{1.0f};
    dragSound->play();
    completionEffect();
    startRoutine(stoveIndi());
}

rt::Routine level5::stoveIndi() {
    co_await rt::WaitSeconds{0.5f};
    hintClip(kHintStove);
    holdReady(*stove);
}

void level5::stoveAqkingFun() {
    handIndi->setActive(false);
    isStoveWorking = true;
    stoveSOund->play();
    playChildEffect(*stove, 0);
    // Barely visible: the stove hums rather than shakes.
    shakeLoop(*stove, 0.0001f);
}

// The release half of stoveAqkingFun: each thing started there is stopped here, and the hint
// returns. The bar keeps its fill, so a later press can carry on.
void level5::StoveWorkingStopFun() {
    isStoveWorking = false;
    stopChildEffect(*stove, 0);
    stoveSOund->stop();
    hintBack();
    rt::stopTweens(*stove);
}

// The stove's counterpart of machine2Done, with the same order: halt, hide the bar, lock, then
// wait before the stove leaves.
rt::Routine level5::stove2Done() {
    trace("stove done");
    isStoveWorking = false;
    stopChildEffect(*stove, 0);
    stoveSOund->stop();
    rt::stopTweens(*stove);
    hideBar(*statusSlider);
    handIndi->setActive(false);
    holdLocked(*stove);
    completionEffect();
    co_await rt::WaitSeconds{1.5f};
    startRoutine(stoveDone());
}

rt::Routine level5::stoveDone() {
    moveLocal(*stove, kStoveOut, 0.5f, kLinear);
    moveLocal(*bowl, kBowlTable, 0.8f, kLinear);
    scaleTo(*bowl, kBowlWhole, 0.8f, kLinear);
    // Timed to the bowl's 0.8 s move and growth, the longest of the three; the stove is gone after
    // 0.5 s.
    co_await rt::WaitSeconds{0.8f};
    itemDropCount = 0;
    stopChildEffect(*bowl, 3);
    startRoutine(doughCome());
}

} // namespace game
