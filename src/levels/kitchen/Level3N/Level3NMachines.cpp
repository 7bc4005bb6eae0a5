// The held machines: each runs while its button is held, its meter growing the bar every
// frame, and ends at its threshold. The heat steps of "level4" also drive the heat bar.
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/Rotate.h"

namespace game {

using ObjectRef = Level3N::ObjectRef;

// A held machine's meter: its running flag, its button, where it ends, its Off, what it does
// every frame besides the bar, and what its end does once the flag is cleared, Off called and
// the button hidden.
struct HeldMachine {
    bool Level3N::*running;
    ObjectRef Level3N::*button;
    // The value of the status bar at which the machine ends. heldFrame hands it to addStep as the
    // threshold.
    float doneAt;
    void (Level3N::*off)();
    // May be null, and heldFrame tests for that. The Off and the end are called without a test, so
    // a row has to set both.
    void (Level3N::*everyFrame)();
    void (Level3N::*end)();
};

// A heat step: while active, the heat rises while its machine is held and falls while not.
struct HeatStep {
    // RetryGrander sets this flag and heatFailed clears it. While it is false, heatFrame touches
    // neither the heat nor the meter.
    bool Level3N::*active;
    const HeldMachine* meter;
    // Selects the grinder's special cases: the heat still moves in the frame its meter ends, and a
    // failure also hides the second button and stops the wobble and the bowl effect.
    bool grinder;
};

// The meters, in the order the frame runs them.
struct MachineMeters {
    static constexpr HeldMachine crusher{
        &Level3N::isCrusher, &Level3N::CrusherButton, 0.98f, &Level3N::CrusherOff, nullptr,
        &Level3N::crusherEnd};
    static constexpr HeldMachine crusher2{
        &Level3N::isCrusher2, &Level3N::M2Button, 0.98f, &Level3N::CrusherOff2, nullptr,
        &Level3N::crusher2End};
    static constexpr HeldMachine stove{&Level3N::isStove,  &Level3N::stoveButton, 0.95f,
                                       &Level3N::stoveOff, &Level3N::stoveFrame,  &Level3N::stoveEnd};
    // The mixer and the grinder share MachineButton. The blender's machineButton differs only in
    // its first letter and is another member.
    static constexpr HeldMachine mixer{
        &Level3N::isMixing, &Level3N::MachineButton, 0.95f, &Level3N::MixOff, nullptr, &Level3N::mixerEnd};
    static constexpr HeldMachine blender{&Level3N::isBlender,  &Level3N::machineButton, 0.98f,
                                         &Level3N::BlenderOff, &Level3N::blenderFrame,  &Level3N::blenderEnd};
    static constexpr HeldMachine fridge{
        &Level3N::isFridge, &Level3N::NewFridgeButton, 0.95f, &Level3N::FridgeOff, nullptr,
        &Level3N::fridgeEnd};
    static constexpr HeldMachine pop{
        &Level3N::isMixing2, &Level3N::popButton, 0.95f, &Level3N::MixOff2, nullptr, &Level3N::popEnd};
    // This row is missing from the list in onFrame, as is the burner's. Both advance only through
    // their heat steps, so only in "level4".
    static constexpr HeldMachine grinder{
        &Level3N::isGrander, &Level3N::MachineButton, 0.95f, &Level3N::GranderOff, nullptr,
        &Level3N::grinderEnd};
    static constexpr HeldMachine burner{
        &Level3N::isBurner, &Level3N::BurnerButton, 0.95f, &Level3N::BurnerOff, nullptr, &Level3N::burnerEnd};
    static constexpr HeldMachine m3{&Level3N::isM3,  &Level3N::M3Button, 0.98f,
                                    &Level3N::M3Off, &Level3N::m3Frame,  &Level3N::m3End};
    static constexpr HeldMachine sand{&Level3N::isSand, &Level3N::sandButton, 0.95f, &Level3N::SandOff,
                                      nullptr,          &Level3N::sandEnd};

    static constexpr HeatStep grinderHeat{&Level3N::startBlender, &grinder, true};
    static constexpr HeatStep burnerHeat{&Level3N::BurnerStart, &burner, false};
};

namespace {

constexpr float kHoldRate = 0.002f;
// Heat rises twice as fast as it falls, so one held frame is cancelled by two released ones. A
// full meter of about 475 held frames adds 1.9 heat, far more than the bar has room for, so the
// player has to let go in between.
constexpr float kHeatRise = 0.004f;
constexpr float kHeatFall = 0.002f;
constexpr float kBurntAt = 0.98f;
constexpr float kUnbakedAt = 0.05f;

} // namespace

void Level3N::onFrame() {
    progressStars();
    using M = MachineMeters;
    // The running flags are independent, and every meter here writes the same status bar. Two
    // flags set at once would each add their step in one frame.
    for (const HeldMachine* m :
         {&M::crusher, &M::crusher2, &M::stove, &M::mixer, &M::blender, &M::fridge, &M::pop})
        heldFrame(*m);
    if (inScene("level4")) {
        heatFrame(M::grinderHeat);
        heatFrame(M::burnerHeat);
    }
    // These two run in any scene, after the heat steps.
    heldFrame(M::m3);
    heldFrame(M::sand);
}

// Advances one machine by a frame. It returns true only in the frame the meter ends; an idle
// machine and one still filling both give false.
bool Level3N::heldFrame(const HeldMachine& m) {
    if (!(this->*m.running)) return false;
    const bool done = addStep(*statusSlider, kHoldRate, m.doneAt);
    // Runs after the bar has moved, so stoveFrame scales by the new value. It also runs in the
    // last frame, before the end sets its final state.
    if (m.everyFrame) (this->*m.everyFrame)();
    if (!done) return false;
    // The flag and the Off come before the end, so whatever the end starts is not switched off
    // again here. The bar keeps its value; emptying or hiding it is left to the end and the later
    // steps.
    this->*m.running = false;
    (this->*m.off)();
    (this->*m.button)->setActive(false);
    (this->*m.end)();
    return true;
}

// Moves the heat by one frame and runs the meter from inside it. The meter goes first, so a burner
// that finishes in this frame cannot burn in it as well.
void Level3N::heatFrame(const HeatStep& h) {
    if (!(this->*h.active)) return;
    rt::UiSlider& heat = *ColorSlider;
    if (this->*h.meter->running) {
        // The burner's end hides the heat bar for the rest of the scene; the grinder's end
        // leaves the scene, so its heat changes once more.
        if (heldFrame(*h.meter) && !h.grinder) return;
        // The bar is limited by neither branch here; the two thresholds end the step instead.
        showBar(heat, heat.value() + kHeatRise);
        if (heat.value() >= kBurntAt) heatFailed(h, true);
    } else {
        // Cooling starts as soon as the step is active, even before the first press. From 0.5 the
        // heat falls to 0.05 in about 225 idle frames.
        showBar(heat, heat.value() - kHeatFall);
        if (heat.value() <= kUnbakedAt) heatFailed(h, false);
    }
}

void Level3N::heatFailed(const HeatStep& h, bool burnt) {
    (this->*h.meter->button)->setActive(false);
    // Exactly one of the two panels is shown, and RetryGrander hides both.
    BurntPanel->setActive(burnt);
    UnbakePanel->setActive(!burnt);
    // With the step inactive, heatFrame returns at its first line, so a failure is reported once
    // and not every frame.
    this->*h.active = false;
    this->*h.meter->running = false;
    if (h.grinder) {
        machineButton->setActive(false);
        if (burnt) completion();
        wobble(*grander, false);
        stopChildEffect(*bowl, 8);
    }
    fullScreenEffect->play();
    playSound(&SoundManager23::ApplySound);
    trace(burnt ? "burnt" : "unbaked");
}

// Restarts the failed heat step from the beginning. granderComplete, set once the burner step has
// begun, decides between burner and grinder for the flag, the step and the button alike.
void Level3N::RetryGrander() {
    // Any missing object ends the retry there, silently.
    bool Level3N::*held = granderComplete ? &Level3N::isBurner : &Level3N::isGrander;
    bool Level3N::*step = granderComplete ? &Level3N::BurnerStart : &Level3N::startBlender;
    rt::SceneObject* button = (granderComplete ? BurnerButton : MachineButton).get();
    if (!button) return;
    button->setActive(true);
    for (const ObjectRef& panel : {BurntPanel, UnbakePanel}) {
        if (!panel) return;
        panel->setActive(false);
    }
    // The step is active again while the held flag is false, so the heat begins to fall at once,
    // until the button is pressed.
    this->*step = true;
    this->*held = false;
    if (!statusSlider) return;
    statusSlider->setValue(0);
    if (!ColorSlider) return;
    // The middle of the bar leaves room both ways: about 120 held frames to burnt at 0.98, or 225
    // idle ones to unbaked at 0.05.
    ColorSlider->setValue(0.5f);
}

// The shared start of a held machine. The flag is passed by reference, and setting it is what lets
// onFrame advance the meter. A null machine means no wobble, which the ice-cream machine uses.
void Level3N::machineOn(bool& running, rt::SceneObject* machine) {
    running = true;
    if (machine) wobble(*machine, true);
    playSound(&SoundManager23::MachineSound);
}

// May run with the flag already false, since heldFrame clears it before calling the Off.
void Level3N::machineOff(bool& running, rt::SceneObject* machine) {
    running = false;
    if (machine) wobble(*machine, false);
    stopSound(&SoundManager23::MachineSound);
}

void Level3N::CrusherOn() {
    machineOn(isCrusher, Crusher.get());
    Crusher->child(1).setActive(true);
    pulse(Bowl->child(2), true);
    // The child shrinks while the button is held; CrusherOff stops this tween, so shrinking goes
    // on only during a hold.
    rt::tweenScale(Crusher->child(2), {0, 0, 0}, 10);
}

void Level3N::CrusherOff() {
    machineOff(isCrusher, Crusher.get());
    Crusher->child(1).setActive(false);
    pulse(Bowl->child(2), false);
    rt::stopTweens(Crusher->child(2));
}

void Level3N::CrusherOn2() {
    machineOn(isCrusher2, newBowl.get());
}

void Level3N::CrusherOff2() {
    machineOff(isCrusher2, newBowl.get());
}

void Level3N::MixOn() {
    machineOn(isMixing, MachineJug.get());
    MachineJug->child(2).setActive(true);
}

void Level3N::MixOff() {
    machineOff(isMixing, MachineJug.get());
    MachineJug->child(2).setActive(false);
}

void Level3N::GranderOn() {
    machineOn(isGrander, grander.get());
    pulse(*grander, true);
    // Grinder and blender play the same effect, child 8 of bowl. Note that bowl and Bowl are two
    // different members.
    playChildEffect(*bowl, 8);
}

void Level3N::GranderOff() {
    machineOff(isGrander, grander.get());
    pulse(*grander, false);
    stopChildEffect(*bowl, 8);
}

// The burner does not wobble; its sound is the stove's.
void Level3N::BurnerOn() {
    isBurner = true;
    Burner->child(0).setActive(true);
    stoveSound->play();
}

void Level3N::BurnerOff() {
    isBurner = false;
    Burner->child(0).setActive(false);
    stoveSound->stop();
}

void Level3N::BlenderOn() {
    machineOn(isBlender, GranderMachine.get());
    playChildEffect(*bowl, 8);
}

void Level3N::BlenderOff() {
    machineOff(isBlender, GranderMachine.get());
    stopChildEffect(*bowl, 8);
}

// The fridge hums its own sound in place of the machine sound.
void Level3N::FridgeOn() {
    isFridge = true;
    wobble(*NewFridge, true);
    fridgeParticle->object().setActive(true);
    fridgeParticle->play();
    fridgeSound->play();
    // FridgeOff does not start the water sound again.
    waterSound->stop();
}

void Level3N::FridgeOff() {
    isFridge = false;
    wobble(*NewFridge, false);
    fridgeParticle->object().setActive(false);
    fridgeParticle->stop();
    fridgeSound->stop();
    // The wobble can be stopped at any moment, so the fridge is set upright explicitly.
    NewFridge->setLocalEulerAngles({0, 0, 0});
}

void Level3N::MixOn2() {
    machineOn(isMixing2, PopMachine.get());
    handle->requirePart<Rotate>().setEnabled(true);
    pulse(PopMachine->child(4), true);
}

void Level3N::MixOff2() {
    machineOff(isMixing2, PopMachine.get());
    handle->requirePart<Rotate>().setEnabled(false);
    pulse(PopMachine->child(4), false);
}

// The ice-cream machine shakes its group instead of wobbling.
void Level3N::M3On() {
    machineOn(isM3, nullptr);
    rt::punchAngle(*machineParent, {0, 0, 1}, 0.3f);
}

void Level3N::M3Off() {
    machineOff(isM3, nullptr);
    // Called before m3End, so a tween that the end starts on the group is not stopped here.
    rt::stopTweens(*machineParent);
}

void Level3N::SandON() {
    machineOn(isSand, sandwitchMachine.get());
}

void Level3N::SandOff() {
    machineOff(isSand, sandwitchMachine.get());
}

void Level3N::crusherEnd() {
    completion();
    AfterCrusher();
}

void Level3N::crusher2End() {
    fullScreenEffect->play();
    playSound(&SoundManager23::ApplySound);
    EyeshadowCome2();
}

// The pan's filling melts as the bar grows.
void Level3N::stoveFrame() {
    // The two scales always add up to 1: at 0.25 the old filling stands at 0.75 and the melted one
    // at 0.25. The old one begins at full size because panCollider left it at 1.
    const float v = statusSlider->value();
    pan->child(6).setLocalScale({1 - v, 1 - v, 1});
    pan->child(1).setLocalScale({v, v, 1});
}

void Level3N::stoveEnd() {
    fullScreenEffect->play();
    playSound(&SoundManager23::ApplySound);
    hideBar(*statusSlider);
    // The last frame left the fillings near 0.05 and 0.95. These lines replace that with the
    // finished look, the melted one larger than the bar alone would make it.
    pan->child(6).setLocalScale({0, 0, 0});
    pan->child(1).setLocalScale({1.3f, 1.3f, 1});
    stoveDone();
}

} // namespace game
