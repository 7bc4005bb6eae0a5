// The steps around the batter: the tick after the tap, the first bowl poured into the pan and
// the stove, the pan emptied, the burner of "level4", the moulds that open the oven, and the
// steps that start or end the later batter passes.
#include <algorithm>

#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

constexpr float kPanRate = 0.002f;
// Added per physics step to both the bar and the filling's scale. A filling that starts at zero is
// full at 0.95 after about 238 steps.
constexpr float kMouldRate = 0.004f;
constexpr float kMouldFull = 0.95f;
constexpr int kBowlItemsPerPass = 6;

// Two locks are needed: the hit box ends further contacts, and isStop holds the item against
// dragging.
void lockItem(rt::SceneObject& item) {
    setHitBox(item, false);
    item.requirePart<Drage3>().isStop = true;
}

} // namespace

// The tick closes the ice-cream machine. In "level5" the next batter pass follows directly;
// elsewhere the bowl goes to the crusher and its button appears.
void Level3N::done1() {
    trace("done1 done");
    tick1->setActive(false);
    slide(*machineParent, {20, 2, 0}, 1);
    if (inScene("level5")) {
        AfterIceCreame();
        return;
    }
    slide(*Bowl, {-2.48f, -1.38f, 0});
    rt::tweenScale(*Bowl, {0.9f, 0.9f, 0.9f}, 0.5f);
    Crusher->child(0).setActive(true);
    CrusherButton->setActive(true);
    pulse(Crusher->child(2), false);
    completion();
    playSound(&SoundManager23::putCream);
}

// One physics step of the first bowl over the pan.
void Level3N::panCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    // lockItem below switches the bowl's hit box off, so a contact that arrives after the pour has
    // ended adds nothing.
    if (!obj.requirePart<rt::HitBox>().enabled()) return;
    playUnlessSounding(*powderound);
    playChildEffect(obj, 3);
    const bool done = addStep(*statusSlider, kPanRate);
    const float v = statusSlider->value();
    // The filling's size is read from the bar, so the two grow together from 0 to full.
    collision.child(6).setLocalScale({v, v, 1});
    if (!done) return;

    trace("panCollider done");
    powderound->stop();
    // Set to exactly full size, whatever value the bar ended on. stoveFrame shrinks this same
    // child from 1.
    collision.child(6).setLocalScale({1, 1, 1});
    statusSlider->setValue(0);
    completion();
    lockItem(*Bowl);
    Bowl->setLocalEulerAngles({0, 0, 0});
    slide(*Bowl, {0, -10, 0});
    Startstove();
}

void Level3N::Startstove() {
    slide(*stove, {0.98f, -1.19f, 0});
    stoveButton->setActive(true);
    // The stove's meter uses the same bar and scales the fillings by it, so it has to start from
    // 0.
    statusSlider->setValue(0);
    powderound->stop();
}

void Level3N::BowlTouch(rt::SceneObject& obj, rt::SceneObject& collision) {
    waterSound->play();
    lockItem(obj);
    obj.requirePart<rt::ClipPlayer>().play();
    setHitBox(collision, false);
    pulse(collision.child(1), true);
    startRoutine(panWait());
}

// The three-second wait gives the pouring clip started by BowlTouch time to play before the step
// counts as complete.
rt::Routine Level3N::panWait() {
    co_await rt::WaitSeconds{3};
    trace("panWait done");
    completion();
    co_await rt::WaitSeconds{1};
    slide(*Bowl, {-10, -10, 0});
    slide(*ChoclateCone, {-10, -10, 0});
    slide(*stove, {10, -10, 0});
    // The jug's parent is switched on and moved, not the jug itself, so whatever else hangs on
    // that group comes along.
    rt::SceneObject& jugGroup = parentOf(*MachineJug);
    jugGroup.setActive(true);
    slide(jugGroup, {-3.6f, 0.14f, 0});
    startRoutine(bowlCome());
}

void Level3N::BowlCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    lockItem(obj);
    obj.requirePart<rt::ClipPlayer>().play();
    pulse(collision.child(1), true);
    waterSound->play();
    startRoutine(Bowlwait());
}

rt::Routine Level3N::Bowlwait() {
    co_await rt::WaitSeconds{5};
    waterSound->stop();
    trace("Bowlwait done");
    completion();
    // The clip may leave the bowl tilted; it is set upright before it goes.
    bowl->setLocalEulerAngles({0, 0, 0});
    co_await rt::WaitSeconds{0.5f};
    bounce(*bowl, {10, -10, 0});
    bounce(*Burner, {-2.67f, -1, 0});
    pulse(*Bowl, true);
    // Undoes lockItem for the large Bowl: hit box on and isStop cleared, so it can be dragged and
    // touched again.
    setHitBox(*Bowl, true);
    Bowl->requirePart<Drage3>().isStop = false;
}

void Level3N::BurnerCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("BurnerCollider done");
    lockItem(obj);
    obj.attachTo(&collision);
    bounce(obj, {0.23f, 2.16f, 0});
    BurnerButton->setActive(true);
    // Starts the burner's heat step. From the next frame in "level4" the heat falls while the
    // button is not held.
    BurnerStart = true;
    completion();
    // From now on RetryGrander restarts the burner instead of the grinder.
    granderComplete = true;
}

rt::Routine Level3N::BurnerWait() {
    co_await rt::WaitSeconds{1};
    trace("BurnerWait done");
    completion();
    slide(*Burner, {4.53f, -18, 0});
    // Without an instance of the second level script the step ends here and no big bowl starts.
    if (Level4N* second = instanceFor(Level4N::instance, *this, "Level4N")) second->startBigBowl();
}

// One physics step of the jug over a mould. The bar is not reset between moulds.
void Level3N::RedBowlCollider(rt::SceneObject& collision) {
    // A full mould has its hit area off; a pair the overlap pass collected before adds nothing.
    if (!collision.requirePart<rt::HitBox>().enabled()) return;
    showBar(*statusSlider, statusSlider->value() + kMouldRate);
    rt::SceneObject& filling = collision.child(1);
    filling.setLocalScale(filling.localScale() + rt::Vec3{kMouldRate, kMouldRate, kMouldRate});
    // Each mould is judged by its own filling and not by the bar, which runs on across all of
    // them.
    if (filling.localScale().x < kMouldFull) return;
    setHitBox(collision, false);
    ++counter;
    // "level5" has one mould more than the other scenes, so the oven opens after four instead of
    // three.
    const int moulds = inScene("level5") ? 4 : 3;
    if (counter < moulds) return;

    trace("RedBowlCollider done");
    completion();
    lockItem(*MachineJug);
    MachineJug->setLocalEulerAngles({0, 0, 0});
    bounce(*MachineJug, {1.19f, 0.93f, 0});
    hideBar(*statusSlider);
    counter = 0;
    openSceneLogged(inScene("level5") ? "CakeMaking56" : "CakeMaking55");
}

void Level3N::AfterIceCreame() {
    isFive = true;
    slide(*IceCreamBowl, {-10, -21, 0}, 1);
    bowl3->setActive(true);
    slide(*bowl3, {-2.74f, -1.55f, 0}, 1);
    // Only grows the list: a longer one keeps its length, and just the first six entries are
    // replaced by the children of bowl3.
    bowlItems.resize(std::max<size_t>(bowlItems.size(), kBowlItemsPerPass));
    for (int i = 0; i < kBowlItemsPerPass; ++i) bowlItems[i] = &bowl3->child(i);
    startRoutine(bowlCome3());
}

void Level3N::EyeshadowCome() {
    trace("EyeshadowCome done");
    completion();
    // This is the button of the second crusher meter. The bar is emptied below because that meter
    // fills it from the start.
    M2Button->setActive(true);
    setHitBox(*newBowl, false);
    statusSlider->setValue(0);
}

void Level3N::SandwitchMachineCome() {
    sandwitchMachine->setActive(true);
    bowl3->setActive(true);
    slide(*sandwitchMachine, {3.19f, -1.55f, 0});
    slide(*bowl3, {-2.74f, -1.55f, 0});
    // Clears a stop left by an earlier step, so the bowl can be dragged to the sandwich machine.
    bowl3->requirePart<Drage3>().isStop = false;
    pulse(*bowl3, true);
}

} // namespace game
