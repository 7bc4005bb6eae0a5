// The cut shape and the pop machine: the cutter along the cut line, the brush over the shape,
// the shape dropped on the base, and the first-phase bowl brought back to the pop machine.
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr int kPaintSpots = 18;
constexpr int kShapeOrder = 60;

void lockItem(rt::SceneObject& item) {
    setHitBox(item, false);
    item.requirePart<Drage3>().isStop = true;
}

} // namespace

// One spot of the cut line. The cut ends one spot short of all of them, once: a spot touched
// in the same step after the end finds the tip switched off.
void Level3N::cutterRub(rt::SceneObject& collision) {
    if (!cutter->child(0).requirePart<rt::HitBox>().enabled()) return;
    ++counter;
    playUnlessSounding(*cuttersound);
    collision.requirePart<rt::MaskShape>().setEnabled(true);
    setHitBox(collision, false);
    const int spots = static_cast<int>(maskCutter.size());
    addSpotToBar(*statusSlider, fillValue, spots);
    if (!spotsDone(counter, spots, SpotsNeeded::allButOne)) return;

    trace("cutterRub done");
    cutterEnd();
    completion();
    startRoutine(cutterDone2());
}

void Level3N::cutterEnd() {
    setHitBox(cutter->child(0), false);
    lockItem(*cutter);
    shapeDough->requirePart<rt::SpriteView>().setEnabled(false);
    setSpots(maskCutter, {false, false, false});
    slide(*cutter, {0.36f, -10.47f, 0});
    resetBar(*statusSlider, fillValue);
    cuttersound->stop();
}

rt::Routine Level3N::cutterDone2() {
    co_await rt::WaitSeconds{0.5f};
    cutterEnd();
    slide(*shapeDough, {-3.69f, -1, 0});
    ColorTool->setActive(true);
    slide(*ColorTool, {0, 0, 0});
    rt::tweenScale(*shapeDough, {0.95f, 0.95f, 1.92f}, 0.5f);
    shape1Masks->setActive(true);
    counter = 0;
    trace("cutterDone2 done");
}

void Level3N::shapeReady() {
    rt::SceneObject& shape = parentOf(*shape1Masks);
    setHitBox(shape, true);
    shape.requirePart<rt::SpriteView>().setEnabled(false);
    heartbeat(shape, true);
}

// One paint spot of the shape; the bar stays as it is. The 18th locks the brush.
void Level3N::showColor(rt::SceneObject& obj, rt::SceneObject& collision) {
    setHitBox(collision, false);
    collision.requirePart<rt::MaskShape>().setEnabled(false);
    playUnlessSounding(*rubSound);
    ++counter;
    obj.child(0).setActive(true);
    playChildEffect(obj, 0);
    if (counter < kPaintSpots) return;

    trace("showColor done");
    lockItem(parentOf(obj));
    lockItem(obj);
    completion();
    shapeReady();
    doughcake->setPosition({15, -10, 0});
    slide(*doughcake, {0.91f, -0.26f, 0});
    slide(*ColorTool, {3.15f, -12, 0});
    setHitBox(*doughcake, true);
    counter = 0;
    startRoutine(wait5());
}

rt::Routine Level3N::wait5() {
    co_await rt::WaitSeconds{1};
    ColorTool->setActive(false);
}

// Ends the paint at once; the brush stays armed and its count goes on.
void Level3N::colorDone2() {
    trace("colorDone2 done");
    completion();
    slide(*ColorTool, {0, -20, 0});
    slide(*doughcake, {0.18f, -0.87f, 0});
    setHitBox(*doughcake, true);
    shapeReady();
}

// The shape stays on the base: it neither drags nor glides any more.
void Level3N::applyShape(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("applyShape done");
    setHitBox(obj, false);
    heartbeat(obj, false);
    obj.requirePart<Drage3>().setEnabled(false);
    rt::SpriteView& top = obj.child(0).requirePart<rt::SpriteView>();
    top.setMaskInteraction(rt::MaskInteraction::None);
    top.setSortingOrder(kShapeOrder);
    obj.attachTo(&collision);
    slide(obj, {0, 0, 0});
    completion();
    startRoutine(Mwait(&obj));
}

// The pillars take their tops, the base leaves, and the first-phase bowl comes back as the pop
// machine's bowl under the name its contact row tests.
rt::Routine Level3N::Mwait(ObjectRef obj) {
    co_await rt::WaitSeconds{1};
    obj->setActive(false);
    for (rt::SceneObject* pillar : PillarParent->children()) pillar->child(0).setActive(true);
    co_await rt::WaitSeconds{2};
    slide(*doughcake, {15, -10, 0});
    Bowl->name = "Bowl3";
    Bowl->setActive(true);
    rt::SpriteView& filling = Bowl->child(2).requirePart<rt::SpriteView>();
    rt::Color colour = filling.color();
    colour.a = 255;
    filling.setColor(colour);
    slide(*Bowl, {0, 0, 0}, 1);
    armTool<Drage3>(*Bowl);
    slide(*PopMachine, {-4.45f, -0.31f, 0}, 1);
    Bowl->child(1).setActive(false);
    Bowl->child(2).setLocalScale({1.3f, 1.3f, 1.3f});
    trace("Mwait done");
}

void Level3N::popMCollider(rt::SceneObject& obj, rt::SceneObject& collison) {
    pulse(collison.child(3), true);
    waterSound->play();
    lockItem(obj);
    obj.requirePart<rt::ClipPlayer>().play();
    startRoutine(wait4());
}

rt::Routine Level3N::wait4() {
    co_await rt::WaitSeconds{4};
    trace("wait4 done");
    completion();
    popButton->setActive(true);
    counter = 0;
    statusSlider->setValue(0);
}

rt::Routine Level3N::we34() {
    co_await rt::WaitSeconds{2};
    PopMachine->child(4).setActive(false);
    slide(*PopMachine, {-10, -10, 0}, 1);
    BallBowl->child(3).setActive(true);
    statusSlider->setValue(0);
    trace("we34 done");
}

} // namespace game
