// The cake of "level4": the dough laid, smoothed and cut out, then the knife and the three
// pieces of the finale.
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/ObjectParts.h"

namespace game {

namespace {

constexpr int kPieces = 3;

} // namespace

void Level4N::startCakeCutting() {
    trace("startCakeCutting");
    slide(*cake, {0.7f, -2.49f, 0});
}

void Level4N::applyDough(rt::SceneObject& obj, rt::SceneObject&) {
    trace("applyDough");
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    rt::ClipPlayer& clips = obj.requirePart<rt::ClipPlayer>();
    clips.setCurrentClip("doughapply");
    clips.play();
    startRoutine(doughwait());
}

rt::Routine Level4N::doughwait() {
    co_await rt::WaitSeconds{3};
    completion();
    if (Level3N* k = kitchen()) k->shapeDough->setActive(false);
    cake->child(1).child(0).setActive(true);
    slide(*smoothTool, {2, -4, 0});
    setHitBox(*smoothTool, true);
    pulse(*smoothTool, true);
    statusSlider->setValue(0);
    trace("doughwait");
}

// The rough layer fades out and the smooth one in while the tool rubs.
void Level4N::rubDough(rt::SceneObject& obj, rt::SceneObject& collision) {
    Level3N* k = kitchen();
    if (!k) return;
    playUnlessSounding(*k->rubSound);
    const bool done = addStep(*statusSlider, 0.002f, 0.98f);
    fadeChild(collision, 0, -0.002f);
    fadeChild(collision, 1, 0.002f);
    if (!done) return;

    trace("rubDough");
    completion();
    hideBar(*statusSlider);
    lockTool<Drage3>(obj, Pulse::keep);
    slide(obj, {3.15f, -12, 0});
    collision.child(0).setActive(false);
    collision.child(1).requirePart<rt::SpriteView>().setColor({1, 1, 1, 1});
    slide(*k->cutter, {2.33f, 1.57f, 0});
    setHitBox(*k->cutter, true);
    pulse(*k->cutter, true);
    collision.child(2).setActive(true);
    collision.requirePart<rt::SpriteView>().setEnabled(false);
}

// One cut spot. The cut ends one spot short of all of them, once: a spot touched in the same
// step after the end finds the tip switched off.
void Level4N::cutterRub(rt::SceneObject& collision) {
    Level3N* k = kitchen();
    if (!k || !k->cutter->child(0).requirePart<rt::HitBox>().enabled()) return;
    ++counter;
    playUnlessSounding(*k->cuttersound);
    markSpot(collision, true);
    const int spots = static_cast<int>(maskCutter.size());
    addSpotToBar(*statusSlider, fillValue, spots);
    if (!spotsDone(counter, spots, SpotsNeeded::allButOne)) return;
    trace("cutterRub");
    cutEnd(*k);
}

void Level4N::cutEnd(Level3N& k) {
    setHitBox(k.cutter->child(0), false);
    lockTool<Drage3>(*k.cutter, Pulse::keep);
    setSpots(maskCutter, {false, false, false});
    slide(*k.cutter, {0.36f, -10.47f, 0});
    resetBar(*statusSlider, fillValue);
    completion();
    k.cuttersound->stop();
    cake->child(1).child(1).setActive(false);
    k.startDecoration();
}

void Level4N::RubCake(rt::SceneObject& obj, rt::SceneObject&) {
    Level3N* k = kitchen();
    if (!k) return;
    playUnlessSounding(*k->rubSound);
    if (!addStep(*statusSlider, 0.005f, 0.98f)) return;

    trace("RubCake");
    completion();
    hideBar(*statusSlider);
    lockTool<Drage3>(obj, Pulse::keep);
    slide(obj, {3.15f, -12, 0});
    EatingCake->setActive(true);
    cake->setActive(false);
    for (const Level3N::ObjectRef& place : {k->DecN1, k->DecN2, k->DecN3, k->DecN4, k->DecN5, k->DecN6})
        place->setActive(false);
}

// A piece to the mouth. Its HitBox is off from the drop on, so a second contact of the same
// step counts nothing.
void Level4N::Eat(rt::SceneObject& obj, rt::SceneObject& collision) {
    if (!obj.requirePart<rt::HitBox>().enabled()) return;
    if (auto* beat = obj.getPart<HeartBeatAnimationEffect>()) {
        beat->setEnabled(false);
        obj.removePart(*beat);
    }
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    moveWorld(obj, collision.position(), 0.5f, rt::EaseCurve::linear);
    rt::tweenScale(obj, {0, 0, 0}, 1);
    rt::runtime().destroyAfter(obj, 1.1f);
    ++eatCounter;
    trace("Eat");
    if (eatCounter != kPieces) return;
    flowerEffect->object().setActive(true);
    flowerEffect->play();
    startRoutine(Wait44());
}

rt::Routine Level4N::Wait44() {
    co_await rt::WaitSeconds{5};
    flowerEffect->object().setActive(false);
    levelUp->setActive(true);
    trace("Wait44");
}

} // namespace game
