// The biscuit jar, the match and the small stove that warm the plate, the plate poured into the
// topping bowl, and the first topping grid.
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/ObjectParts.h"

namespace game {

namespace {

// Shared by the jar's shrinking and the plate's growing, so the two keep pace with each other.
constexpr float kBiscuitTime = 15;

} // namespace

void Level4N::StartBiscuitWorking() {
    trace("StartBiscuitWorking");
    slide(*BiscuitWorking, {0, 0, 0});
    // The bar is shared with the other steps, so it is emptied before the biscuit meter starts to
    // count on it.
    statusSlider->setValue(0);
    BiscuitButton->setActive(true);
}

// Setting the flag lets onFrame move the bar. Meanwhile child 0 of the jar shrinks towards nothing
// as child 0 of the plate grows towards 0.65.
void Level4N::BiscuitOn() {
    isBiscuit = true;
    rt::tweenScale(jar->child(0), {0, 0, 0}, kBiscuitTime);
    pulse(jar->child(1), true);
    jar->child(2).setActive(true);
    rt::tweenScale(plate->child(0), {0.65f, 0.65f, 0.65f}, kBiscuitTime);
    playSound(&SoundManager23::MachineSound);
}

void Level4N::BiscuitOff() {
    isBiscuit = false;
    // Both tweens stop together, so the jar and the plate keep matching amounts until the next
    // press, which asks for the full 15 s again.
    rt::stopTweens(jar->child(0));
    rt::stopTweens(plate->child(0));
    pulse(jar->child(1), false);
    jar->child(2).setActive(false);
    stopSound(&SoundManager23::MachineSound);
}

void Level4N::biscuitEnd() {
    trace("isBiscuit");
    isBiscuit = false;
    BiscuitButton->setActive(false);
    completion();
    hideBar(*statusSlider);
    // The button is still held when the bar fills, so the tweens and the sound are stopped here
    // before AfterBiscuit moves the jar away.
    BiscuitOff();
    AfterBiscuit();
}

void Level4N::AfterBiscuit() {
    trace("AfterBiscuit");
    // Cleared here too, because this method is also registered by name and can be entered without
    // biscuitEnd.
    isBiscuit = false;
    slide(*jar, {-2.21f, -15, 0});
    slide(*plate, {-2.1f, 0, 0});
    rt::tweenScale(*plate, {1.24f, 1.24f, 1.24f}, 0.5f);
    slide(*smallStove, {-2.1f, -1.87f, 0});
    slide(*matchBox, {3.94f, -1.35f, 0});
}

void Level4N::matchBoxCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("matchBoxCollider");
    setHitBox(collision, true);
    collision.child(1).setActive(false);
    obj.child(0).setActive(true);
    obj.setLocalScale({-1, 1, 1});
    // Opens the stove to contact, which puts this step ahead of smallStoveTouch.
    setHitBox(*smallStove, true);
    playSound(&SoundManager23::putCream);
}

void Level4N::smallStoveTouch(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("smallStoveTouch");
    // The touching object is only a part of the match. The drag script sits on its parent, so both
    // hit boxes go off and the parent is the one stopped.
    rt::SceneObject& match = parentOf(obj);
    setHitBox(obj, false);
    setHitBox(match, false);
    match.requirePart<Drage3>().isStop = true;
    setHitBox(collision, false);
    collision.child(0).setActive(true);
    playSound(&SoundManager23::putCream);
    slide(*matchBox, {-2.1f, -10, 0});
    completion();
    plate->requirePart<rt::ClipPlayer>().play();
    startRoutine(stoveWait());
}

// The plate warms for 4 s before it can be touched. Its hit box and heartbeat come on as
// fridgeBowl2, the bowl it is poured into, slides in.
rt::Routine Level4N::stoveWait() {
    co_await rt::WaitSeconds{4};
    completion();
    smallStove->child(0).setActive(false);
    setHitBox(*plate, true);
    heartbeat(*plate, true);
    slide(*fridgeBowl2, {2.28f, -1.83f, 0});
    playSound(&SoundManager23::putDough);
    trace("stoveWait");
}

void Level4N::Bowl2Collider(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("Bowl2Collider");
    if (Level3N* k = kitchen()) k->waterSound->play();
    setHitBox(obj, false);
    heartbeat(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    obj.requirePart<rt::ClipPlayer>().play("plateAnim2");
    // The filling grows for 5 s, the same time platewait waits, so the water sound and the pour
    // end together.
    rt::tweenScale(collision.child(0), {1, 1, 1}, 5);
    setHitBox(*smallStove, false);
    slide(*smallStove, {-2.5f, -18, 0});
    startRoutine(platewait(&obj));
}

// Ends the pour begun in Bowl2Collider. The kitchen is looked up again after the wait instead of
// being carried across it, and one lookup serves both the sound and the fridge.
rt::Routine Level4N::platewait(ObjectRef obj) {
    co_await rt::WaitSeconds{5};
    Level3N* k = kitchen();
    if (k) k->waterSound->stop();
    completion();
    // Undoes any turn left by the pouring clip before the plate slides out.
    obj->setLocalEulerAngles({0, 0, 0});
    slide(*obj, {2.28f, -18, 0});
    slide(*fridgeBowl2, {-2.5f, -1.83f, 0});
    armTool<Drage3>(*fridgeBowl2);
    if (k) slide(*k->NewFridge, {3.7f, -1.73f, 0}, 0.3f);
    isSecond = true;
    trace("platewait");
}

// Swaps the topping's own sprite for its first child. Only the sprite part is disabled, since
// switching off the whole object would hide that child as well.
void Level4N::startLipstick() {
    trace("startLipstick");
    rt::SceneObject& topping = fridgeBowl2->child(0);
    topping.requirePart<rt::SpriteView>().setEnabled(false);
    topping.child(0).setActive(true);
    completion();
    if (Level3N* k = kitchen()) {
        const rt::Vec3 anchor = k->rightPos->localPosition();
        // The grid is placed relative to the kitchen's rightPos, 1.8 to its left: an anchor at x =
        // 3 puts it at 1.2. Without a kitchen the grid stays where it is.
        slide(*LipstickGrid, {anchor.x - 1.8f, anchor.y, anchor.z});
        k->NewFridgeButton->setActive(false);
    }
    slide(*fridgeBowl2, {-2.77f, -1.76f, 0});
}

// Started by nothing: the biscuit chain begins from scene data.
rt::Routine Level4N::waitt() {
    co_await rt::WaitSeconds{1};
    // The cake is sent off to the lower left before BiscuitWorking slides to the centre.
    slide(*cake, {-10, -8, 0});
    StartBiscuitWorking();
}

} // namespace game
