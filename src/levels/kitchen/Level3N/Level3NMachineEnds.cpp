// What the machines do when they end and hand over to the next step; the stove knob, the
// shaker and the tap machines, which have no meter of their own.
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"

namespace game {

using ObjectRef = Level3N::ObjectRef;

// Ends the mixer's run: sound, bar and wobble stop, the bowl is switched off and redBowl comes in
// at a place that depends on the scene. machineWait then readies the jug two seconds later.
void Level3N::mixerEnd() {
    stopSound(&SoundManager23::MachineSound);
    completion();
    hideBar(*statusSlider);
    armTool<Drage3>(*MachineJug);
    wobble(*MachineJug, false);
    bowl->setActive(false);
    MachineJug->child(3).setActive(true);
    bounce(*redBowl, inScene("level5") ? rt::Vec3{2.56f, -1.44f, 0} : rt::Vec3{0.8f, 0.3f, 0});
    startRoutine(machineWait());
}

rt::Routine Level3N::machineWait() {
    co_await rt::WaitSeconds{2};
    pulse(*MachineJug, true);
    setHitBox(*MachineJug, true);
    MachineJug->requirePart<Drage3>().isStop = false;
    wobble(*MachineJug, false);
    // Comes after the wobble is stopped, so the jug stands upright whatever angle the wobble left
    // it at.
    MachineJug->setLocalEulerAngles({0, 0, 0});
    trace("machineWait done");
}

// Finds the layer of the colour picked in colorCollider. That method accepts only an index below
// the child count of this same child 5, so colorNumber 2 means its third child.
rt::SpriteView& Level3N::blenderLayer() {
    return GranderMachine->child(0).child(5).child(colorNumber).requirePart<rt::SpriteView>();
}

// The chosen colour fades in with the bar.
void Level3N::blenderFrame() {
    rt::SpriteView& layer = blenderLayer();
    // Only the alpha changes and the layer keeps its own tint: a bar at 0.4 gives alpha 0.4.
    cl = layer.color();
    cl.a = statusSlider->value();
    layer.setColor(cl);
}

// The bar keeps its value: the next step resets it.
void Level3N::blenderEnd() {
    // Makes the layer fully opaque even if the bar ended a little short of 1.
    blenderLayer().setColor({1, 1, 1, 1});
    fullScreenEffect->play();
    playSound(&SoundManager23::ApplySound);
    AfterBlender();
}

void Level3N::fridgeEnd() {
    completion();
    hideBar(*statusSlider);
    AfterFridge();
}

void Level3N::popEnd() {
    stopSound(&SoundManager23::MachineSound);
    completion();
    hideBar(*statusSlider);
    wobble(*PopMachine, false);
    AfterPOp();
}

void Level3N::grinderEnd() {
    completion();
    hideBar(*statusSlider);
    // Cleared before AfterGrander, which opens another scene.
    startBlender = false;
    AfterGrander();
}

void Level3N::burnerEnd() {
    completion();
    hideBar(*statusSlider);
    BurnerStart = false;
    AfterBurner();
}

// Runs while the machine works: each call gives it a small angular punch and sets every colour
// layer's alpha to the bar value, so all layers fade in together.
void Level3N::m3Frame() {
    rt::punchAngle(*machineParent, {0, 0, 1}, 0.3f);
    const float v = statusSlider->value();
    for (const auto& layer : ColorLayers) setAlpha(*layer, v);
}

// Completion and hiding the bar are left to AfterM3, unlike in the ends that do both themselves.
void Level3N::m3End() {
    fullScreenEffect->play();
    playSound(&SoundManager23::ApplySound);
    AfterM3();
}

void Level3N::sandEnd() {
    completion();
    hideBar(*statusSlider);
    AfterSand();
}

void Level3N::AfterCrusher() {
    trace("AfterCrusher done");
    wobble(*Crusher, false);
    statusSlider->object().setActive(false);
    slide(*Crusher, {-20, 0, 0}, 1);
    startRoutine(crusherWait());
    statusSlider->setValue(0);
}

rt::Routine Level3N::crusherWait() {
    // Equals the one second of the crusher's slide, so it is switched off only after it has left.
    co_await rt::WaitSeconds{1};
    Crusher->setActive(false);
    CrusherButton->setActive(false);
    pulse(*Bowl, true);
    setHitBox(*Bowl, true);
    slide(*stove, {0.98f, -1.19f, 0});
    statusSlider->setValue(0);
}

void Level3N::EyeshadowCome2() {
    trace("EyeshadowCome2 done");
    isCrusher2 = false;
    completion();
    M2Button->setActive(false);
    setHitBox(*newBowl, true);
    pulse(*newBowl, true);
    wobble(*newBowl, false);
    // Together with the hit box and the pulse above, this hands the bowl to the player for the
    // next drag.
    newBowl->requirePart<Drage3>().isStop = false;
    slide(*EyeShadow, {2.66f, -1.35f, 0});
    hideBar(*statusSlider);
    startRoutine(StopMachine());
}

// This overload without arguments only stops newBowl's wobble once more after a second;
// StopMachine with an item belongs to the tap machines.
rt::Routine Level3N::StopMachine() {
    co_await rt::WaitSeconds{1};
    wobble(*newBowl, false);
}

void Level3N::stoveDone() {
    trace("stoveDone done");
    StoveSpoon->setActive(false);
    setHitBox(*pan, true);
    pulse(*pan, true);
    pan->requirePart<Drage3>().isStop = false;
    ChoclateCone->setActive(true);
    slide(*ChoclateCone, {-3.14f, -1.51f, 0});
}

void Level3N::AfterBlender() {
    trace("AfterBlender done");
    slide(*GranderMachine, {1.25f, -1.93f, 0}, 0.3f);
    slide(*redBowl2, {-4.26f, 0.22f, 0}, 2);
    slide(*redBowl3, {-3.26f, -1, 0}, 2);
    rt::SceneObject& juiceJug = GranderMachine->child(0);
    // AfterColor turned the jug's hit box off for the blending; here the jug becomes draggable
    // again so it can be poured over the two bowls that slide in.
    juiceJug.requirePart<Drage3>().isStop = false;
    pulse(juiceJug, true);
    setHitBox(juiceJug, true);
}

void Level3N::AfterFridge() {
    trace("AfterFridge done");
    NewFridge->child(0).setActive(false);
    NewFridgeButton->setActive(false);
    // isFourth sends the cake off by way of AfterPallet2. Otherwise fridgeWait runs, and it makes
    // its own choice between "level4" and the pillar steps.
    if (isFourth)
        AfterPallet2();
    else
        startRoutine(fridgeWait());
}

void Level3N::AfterPOp() {
    trace("AfterPOp done");
    popButton->setActive(false);
    slide(*BallBowl, {-0.27f, -1.19f, 0}, 1);
    slide(PopMachine->child(4), {5.88f, -1.42f, 0}, 1);
    startRoutine(we34());
}

void Level3N::AfterGrander() {
    trace("AfterGrander done");
    // The grinder's end leaves for another scene, so no next step is set up here.
    openSceneLogged("CakeMaking");
}

void Level3N::AfterBurner() {
    trace("AfterBurner done");
    playSound(&SoundManager23::putAllAccessry);
    hideBar(*statusSlider);
    ColorSlider->setValue(0.5f);
    ColorSlider->object().setActive(false);
    BurntPanel->setActive(false);
    UnbakePanel->setActive(false);
    BurnerButton->setActive(false);
    Bowl->child(4).setActive(true);
    slide(*Bowl, {4.53f, -0.18f, 0});
    startRoutine(BurnerWait());
}

void Level3N::AfterM3() {
    trace("AfterM3 done");
    completion();
    hideBar(*statusSlider);
    // MilkCollider2 leaves counter at 3 after the last fruit, so it is cleared before the cream
    // step.
    counter = 0;
    IceCreamBowl->setActive(true);
    slide(*IceCreamBowl, {-3.57f, -2.1f, 0}, 1);
    // Children 1 to 4 are the taps; they get their hit boxes here, once the machine has finished,
    // and child 0 is left out.
    for (int tap = 1; tap <= 4; ++tap) setHitBox(machineParent->child(tap), true);
    playSound(&SoundManager23::putCream);
}

void Level3N::AfterSand() {
    trace("AfterSand done");
    stopSound(&SoundManager23::MachineSound);
    sample->setActive(true);
    slide(*sample, {-2.3f, -2, 0});
    // Undoes the swap made in sandWait: the machine's own sprite shows again and child 1 is
    // hidden.
    sandwitchMachine->requirePart<rt::SpriteView>().setEnabled(true);
    sandwitchMachine->child(1).setActive(false);
    wobble(*sandwitchMachine, false);
    sandwitchMachine->setLocalEulerAngles({0, 0, 0});
}

// The knob lights the flame; the spoon in the water keeps the stove heating.
void Level3N::TurnONStove() {
    // The knob is taken from the UI's current selection, so this has to be called from the knob's
    // own press; the knob then disappears.
    rt::selectedUiObject()->setActive(false);
    stove->child(0).setActive(true);
    stoveSound->play();
}

void Level3N::stoveOn() {
    isStove = true;
    stove->child(0).setActive(true);
    // Does not restart the sound if it is already playing, for instance from TurnONStove.
    playUnlessSounding(*stoveSound);
}

void Level3N::stoveOff() {
    isStove = false;
    stove->child(0).setActive(false);
}

// Each press shakes the two bowls and starts them down; a press that finds them low enough
// completes the step.
void Level3N::shakeOn() {
    for (rt::SceneObject* b : {redBowl2.get(), redBowl3.get()}) {
        rt::shakeAngle(*b, {0, 0, 3}, 0.5f);
        // The target is relative to where the bowl is now: from y -0.35 it heads for -5.35 over
        // five seconds. shakeOff cuts the move short, so the descent adds up over several presses.
        slide(*b, b->position() + rt::Vec3{1, -5, 0}, 5);
    }
    // Only redBowl2 is measured, and before this press has moved it far: at -2.8 or higher the
    // step goes on, at -2.9 it completes.
    if (redBowl2->position().y >= -2.8f) return;
    trace("shakeOn done");
    ExtraPillar->setActive(true);
    slide(*ExtraPillar, {2.28f, -1.46f, 0}, 1);
    // Removing the button keeps further presses from completing the step again.
    shakeButton->setActive(false);
    setHitBox(*doughcake, true);
    completion();
}

// Stops the shake and the slide together, so the next press starts from the height reached.
void Level3N::shakeOff() {
    rt::stopTweens(*redBowl2);
    rt::stopTweens(*redBowl3);
}

// Opens a tap. In "level5" it starts the particles and pulses the ice-cream layers, then returns;
// elsewhere Bowl moves to the tap's x at y -2, so a tap at x 1.5 puts it at {1.5, -2, 0}.
void Level3N::StartMachine(rt::SceneObject& item) {
    playSound(&SoundManager23::LiquadSound);
    wobble(item, true);
    if (inScene("level5")) {
        item.child(1).setActive(true);
        tick1->setActive(true);
        for (const ObjectRef& p : M3Particles) p->setActive(true);
        for (const ObjectRef& layer : M3BowlLayers) pulse(*layer, true);
        pulse(IceCreamBowl->child(1), true);
        return;
    }
    // The bowl goes under the tap.
    slide(*Bowl, {item.position().x, -2, 0}, 0.3f);
    item.child(1).setActive(true);
    tick1->setActive(true);
    pulse(Crusher->child(2), true);
}

// Reverses StartMachine for the same item, branch by branch. tick1 stays visible, and Bowl stays
// under the tap.
void Level3N::StopMachine(rt::SceneObject& item) {
    stopSound(&SoundManager23::LiquadSound);
    wobble(item, false);
    item.child(1).setActive(false);
    if (inScene("level5")) {
        for (const ObjectRef& p : M3Particles) p->setActive(false);
        for (const ObjectRef& layer : M3BowlLayers) pulse(*layer, false);
        pulse(IceCreamBowl->child(1), false);
        return;
    }
    pulse(Crusher->child(2), false);
}

} // namespace game
