// The topping steps of "level4": the lipstick and eye-shadow grids, the four fruits of the second
// batter, the palette mixed, chilled and laid on the cake.
#include <string>

#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/ObjectParts.h"
#include "shell/helpers/PressedButton.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

// A topping grid: its images, the display that shows the pick and the tick that closes it.
struct ToppingGrid {
    // The name given to pressedIndex with the press. The routine name below is used only for the
    // trace line.
    const char* handler;
    const char* routine;
    Level3N::Sprites Level3N::*images;
    Level3N::ObjectRef Level3N::*display;
    Level3N::ObjectRef Level3N::*tick;
};

namespace {

// The second batter starts when this many fruits have dropped in. Each fruit is fetched by index,
// so the list needs at least four.
constexpr int kFruits = 4;
constexpr int kBatterLayers = 6;
constexpr int kColours = 4;
const rt::Vec3 kFruitArrival{2.66f, -1.66f, 0};
const rt::Vec3 kCakeShown{5.47f, 0.26f, 0};

const ToppingGrid kLipstick{"changeLipstick", "LipstickWait", &Level3N::LipstickImages, &Level3N::LipstickObj,
                            &Level3N::LipsDoneButton};
const ToppingGrid kEyeShadow{"changeEyeShadow", "EyeShadowWait", &Level3N::EyeShadowImages,
                             &Level3N::EyeShadow, &Level3N::EyeDoneButton};

// The anchor's local position, shifted along x.
rt::Vec3 besideAnchor(const rt::SceneObject& anchor, float dx) {
    // Works on a copy, so the anchor itself does not move. A shift of -1.8 places a grid beside
    // it, while 200 or 300 sends the grid far away.
    rt::Vec3 p = anchor.localPosition();
    p.x += dx;
    return p;
}

// A topping laid on the cake's layer stays there.
void layOn(rt::SceneObject& obj, rt::SceneObject& layer, rt::Vec3 at, float scale) {
    // Attached first, so the target position is reached as a child of the layer and the topping
    // moves with the cake afterwards.
    obj.attachTo(&layer);
    slide(obj, at);
    rt::tweenScale(obj, {scale, scale, scale}, 0.5f);
}

} // namespace

// Gives null when the second level script has no instance or no cake, so callers test the result
// before moving anything.
rt::SceneObject* Level3N::secondCake() {
    Level4N* second = instanceFor(Level4N::instance, *this, "Level4N");
    return second ? second->cake.get() : nullptr;
}

// Flies a copy of the picked image to the display, then leaves the rest to the given routine. A
// press that gives no valid index changes nothing.
void Level3N::pickTopping(const ToppingGrid& g, rt::Routine (Level3N::*wait)(ObjectRef, int)) {
    const auto pick = pressedIndex(g.handler, "item", {(this->*g.images).size()});
    if (!pick) return;
    tempDeco->requirePart<rt::SpriteView>().setSprite(rt::at(this->*g.images, pick->index));
    // A quick second pick can come while the first image is still flying; that tween has to stop
    // before the image is put back at its start.
    rt::stopTweens(*tempDeco);
    tempDeco->setPosition({0, 6, 0});
    tempDeco->setActive(true);
    moveLocal(*tempDeco, (this->*g.display)->position(), 0.3f, rt::EaseCurve::linear);
    startRoutine((this->*wait)(pick->button, pick->index));
}

// The grid is held by reference across the wait. This works because both grids are constants that
// live as long as the program; a temporary one would not do.
rt::Routine Level3N::showTopping(const ToppingGrid& g, int item) {
    // Longer than the 0.3 of the flight, so the image has arrived before it is hidden and the
    // display takes over.
    co_await rt::WaitSeconds{0.5f};
    tempDeco->setActive(false);
    rt::SceneObject& display = *(this->*g.display);
    display.setActive(true);
    display.requirePart<rt::SpriteView>().setSprite(rt::at(this->*g.images, item));
    rt::punchSize(display, {1, 1, 1}, 0.4f);
    completion();
    (this->*g.tick)->setActive(true);
    trace(std::string(g.routine) + " done");
}

void Level3N::changeLipstick() {
    pickTopping(kLipstick, &Level3N::LipstickWait);
}

rt::Routine Level3N::LipstickWait(ObjectRef, int item) {
    return showTopping(kLipstick, item);
}

void Level3N::changeEyeShadow() {
    // EyeShadowWait has two overloads. The parameter type of pickTopping selects the one that
    // takes an index.
    pickTopping(kEyeShadow, &Level3N::EyeShadowWait);
}

rt::Routine Level3N::EyeShadowWait(ObjectRef, int item) {
    return showTopping(kEyeShadow, item);
}

void Level3N::afterLipstick() {
    trace("afterLipstick done");
    LipsDoneButton->setActive(false);
    completion();
    Level4N* second = instanceFor(Level4N::instance, *this, "Level4N");
    // Without the second level script the tick is still hidden and the step completed, but no cake
    // comes.
    if (!second) return;
    slide(*second->LipstickGrid, besideAnchor(*rightPos, 200));
    // Placed at its starting point first, so the slide always enters from the same corner.
    second->cake->setPosition({10, -10, 0});
    slide(*second->cake, kCakeShown);
    armTool<Drage3>(*second->fridgeBowl2);
    rt::tweenScale(*second->cake, {1.24f, 1.24f, 1.24f}, 0.5f);
}

void Level3N::applyLipstick(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("applyLipstick done");
    lockTool<Drage3>(obj, Pulse::off);
    completion();
    layOn(obj, collision, {-0.7f, 1.9f, 0}, 0.72f);
    // fruitWait23 counts the fruits from here, so a count left by an earlier step must not remain.
    counter = 0;
    startRoutine(Wait6());
}

rt::Routine Level3N::Wait6() {
    co_await rt::WaitSeconds{2};
    completion();
    if (rt::SceneObject* cake = secondCake()) slide(*cake, {10, -10, 0});
    slide(*newBowl, {-1.44f, -0.4f, 0});
    setHitBox(*newBowl, true);
    slide(*rt::at(fruits, 0), kFruitArrival);
    trace("Wait6 done");
}

void Level3N::fruitCollider23(rt::SceneObject& obj, rt::SceneObject& collision) {
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    obj.attachTo(&collision);
    // Lifts the fruit above the bowl; fruitWait23 lets it fall to 0.43 half a second later.
    slide(obj, {0, 3.5f, 0});
    startRoutine(fruitWait23(&obj));
}

// The fruit drops in; the fourth starts the second batter in the new bowl.
rt::Routine Level3N::fruitWait23(ObjectRef obj) {
    co_await rt::WaitSeconds{0.5f};
    slide(*obj, {0, 0.43f, 0});
    rt::tweenScale(*obj, {1, 1, 1}, 0.3f);
    fullScreenEffect->play();
    playSound(&SoundManager23::ApplySound);
    ++counter;
    trace("fruitWait23 done");
    if (counter != kFruits) {
        // After the increment the count is also the index of the next fruit: with one dropped in,
        // fruits[1] arrives.
        slide(*rt::at(fruits, counter), kFruitArrival);
        co_return;
    }
    completion();
    counter = 0;
    // Set before bowlCome2 starts, together with the list of layers, so the routine finds both
    // ready.
    isThird = true;
    // The list is emptied first, so it holds exactly the six children of the new bowl and nothing
    // from an earlier batter.
    bowlItems.clear();
    for (int i = 0; i < kBatterLayers; ++i) bowlItems.push_back(&newBowl->child(i));
    startRoutine(bowlCome2());
}

void Level3N::M2Touch(rt::SceneObject& obj, rt::SceneObject&) {
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    obj.requirePart<rt::ClipPlayer>().play();
    startRoutine(EyeShadowWait(&obj));
}

// The overload without an index: it ends the clip of the touched tool and brings in the eye-shadow
// grid, while the other one shows a pick.
rt::Routine Level3N::EyeShadowWait(ObjectRef obj) {
    co_await rt::WaitSeconds{4};
    obj->setLocalEulerAngles({0, 0, 0});
    completion();
    slide(*obj, {5, -13, 0});
    // Stays locked while the player chooses; afterEyeShadow arms it for the drag to the cake.
    lockTool<Drage3>(*EyeShadow, Pulse::off);
    slide(*EyeShadow, {-1.74f, -1.35f, 0});
    slide(*EyeShadowGrid, besideAnchor(*rightPos, -1.8f));
    trace("EyeShadowWait done");
}

void Level3N::afterEyeShadow() {
    trace("afterEyeShadow done");
    EyeDoneButton->setActive(false);
    completion();
    slide(*EyeShadow, {-1.74f, -1.35f, 0});
    slide(*EyeShadowGrid, besideAnchor(*rightPos, 300));
    if (rt::SceneObject* cake = secondCake()) slide(*cake, kCakeShown);
    armTool<Drage3>(*EyeShadow);
}

void Level3N::applyEyeShadow(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("applyEyeShadow done");
    lockTool<Drage3>(*EyeShadow, Pulse::off);
    completion();
    layOn(obj, collision, {0.88f, 1.7f, 0}, 0.54f);
    counter = 0;
    startRoutine(Wait7());
}

rt::Routine Level3N::Wait7() {
    co_await rt::WaitSeconds{2};
    rt::SceneObject* cake = secondCake();
    // The cake is optional in this routine: without it the palette still comes in and the bar is
    // still emptied.
    if (cake) slide(*cake, {0, -10, 0});
    colorgrid->setActive(true);
    slide(*pallet, {0, -2, 0});
    slide(*colorgrid, {0, 0, 0});
    statusSlider->setValue(0);
    if (cake) {
        cake->child(2).setActive(true);
        cake->child(3).setActive(true);
    }
    trace("Wait7 done");
}

// The chosen colour fades in on its layer while the other three fade out. Alphas are stored as
// written, past 1 and below 0; drawing clamps them.
void Level3N::showColors(rt::SceneObject& obj, rt::SceneObject& collision) {
    // The name has to be an index below 4 and below the number of layers, since it is used to pick
    // a child.
    const auto chosen = indexWithin(obj.name, {kColours, static_cast<std::size_t>(collision.childCount())});
    if (!chosen) {
        rt::logLine("Level3N.showColors: \"" + obj.name + "\" is not a colour of " + collision.name);
        return;
    }
    // Called again on every contact, so the sound is started only when it is silent and does not
    // begin anew each time.
    if (!waterSound->isPlaying()) waterSound->play();
    for (int i = 0; i < kColours; ++i)
        if (i != *chosen) fadeChild(collision, i, -0.01f);
    // The chosen layer gains twice what another loses. After 75 contacts from zero it is stored as
    // 1.5, so another colour needs 50 contacts before it starts to look paler.
    fadeChild(collision, *chosen, 0.02f);
    playChildEffect(obj, 0);
    // An empty bar takes about 97 contacts, whichever colours they were spent on.
    if (!addStep(*statusSlider, 0.01f, 0.97f)) return;
    trace("showColors done");
    waterSound->stop();
    completion();
    palletdone->setActive(true);
    statusSlider->setValue(0);
}

void Level3N::AfterPallet() {
    trace("AfterPallet done");
    palletdone->setActive(false);
    slide(*pallet, {-2.56f, -2, 0});
    slide(*colorgrid, {20, 0, 0});
    // The colour areas go off and the palette's own hit box on, so it is now handled as one piece.
    // Children without a hit box are skipped.
    for (rt::SceneObject* child : pallet->children()) enableIfAny<rt::HitBox>(*child, false);
    setHitBox(*pallet, true);
    pulse(*pallet, true);
    startRoutine(palletWait());
}

rt::Routine Level3N::palletWait() {
    co_await rt::WaitSeconds{1};
    // Switched off only after the wait, so its slide out can be seen.
    colorgrid->setActive(false);
    slide(*NewFridge, {3.7f, -1.73f, 0}, 0.3f);
    isFourth = true;
    trace("palletWait done");
}

void Level3N::FridgeCollider2(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("FridgeCollider2 done");
    setHitBox(obj, false);
    setSortingOrder(obj, 23);
    obj.requirePart<Drage3>().isStop = true;
    slide(obj, {3.62f, -1.76f, 0}, 0.3f);
    rt::tweenScale(obj, {0.53f, 0.53f, 0.53f}, 0.5f);
    // The button of the fridge meter, which fills the bar shown empty below.
    NewFridgeButton->setActive(true);
    showBar(*statusSlider, 0);
    collision.child(0).setActive(true);
}

rt::Routine Level3N::wwait() {
    co_await rt::WaitSeconds{3};
    // FridgeCollider2 stopped the palette; this makes it draggable again for the cake.
    armTool<Drage3>(*pallet);
    slide(*pallet, {-2.46f, -2, 0}, 0.3f);
    rt::tweenScale(*pallet, {0.7f, 0.7f, 1.57f}, 0.5f);
    trace("wwait done");
}

void Level3N::applyPallet(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("applyPallet done");
    lockTool<Drage3>(*pallet, Pulse::off);
    completion();
    layOn(obj, collision, {-0.18f, 2, 0}, 0.84f);
    counter = 0;
    startRoutine(Wait66());
}

// The cake laid out for the decoration.
rt::Routine Level3N::Wait66() {
    co_await rt::WaitSeconds{2};
    rt::SceneObject* cake = secondCake();
    // Without a cake there is nothing to lay out, and the decoration is not started either.
    if (!cake) co_return;
    cake->child(4).setActive(false);
    rt::SceneObject& top = cake->child(1);
    top.child(4).setLocalPosition({1.33f, 1.39f, 0});
    setUniformScale(top.child(4), 0.37f);
    cake->child(2).setLocalPosition({-1.704f, 0, 0.37f});
    cake->child(3).setLocalPosition({-2.201f, -0.246f, 0.37f});
    top.child(3).setLocalPosition({-1.24f, 1.44f, 0.37f});
    setUniformScale(top.child(3), 0.38f);
    setSortingOrder(top.child(5), 27);
    setUniformScale(top.child(5), 0.48f);
    // One below its parent's 27, so this child is drawn behind it.
    setSortingOrder(top.child(5).child(8), 26);
    trace("Wait66 done");
    // Comes last, so the decoration begins with every topping already in its final place.
    startDecoration();
}

} // namespace game
