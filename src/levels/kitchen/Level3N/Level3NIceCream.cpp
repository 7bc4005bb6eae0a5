// The after-bake steps of "level5" up to the dough: three fruits cut, their pieces and milk into
// their machines, the ice-cream machine, then the batter into the sandwich machine and the cone.
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/ObjectParts.h"

namespace game {

namespace {

constexpr int kIceFruits = 3;
constexpr int kPieces = 3;

} // namespace

// The current fruit and its machine are in the scene; otherwise one line.
bool Level3N::iceFruitThere() {
    // fruitCollider2, ShowFruit2 and MilkCollider2 call this before they index either list with
    // counter, so a missing entry ends the step early instead of reaching rt::at.
    return hasEntries(*this, "fruit", counter,
                      {{"FruitList", FruitList.size()}, {"FruitMachines", FruitMachines.size()}});
}

void Level3N::makeIceCream() {
    trace("makeIceCream done");
    parentOf(*MachineJug).setActive(false);
    // Must come before ShowFruit2, which uses counter as the index of the fruit to show.
    counter = 0;
    ShowFruit2();
}

void Level3N::ShowFruit2() {
    if (!iceFruitThere()) return;
    playSound(&SoundManager23::CutingSpeak);
    slide(*rt::at(FruitList, counter), {1.33f, 0.44f, 0}, 1);
    slide(*Knife, {5, -2.11f, 0}, 1);
    slide(*FruitPlate, {0.48f, -2.22f, 0}, 0.53f);
    // knifeStep turns the arrows by this value, so anything left on the bar would colour them
    // before the new fruit is touched.
    statusSlider->setValue(0);
    // fruitCollider2 locks the knife after each cut, so it has to be armed again for every fruit.
    armTool<Drage3>(*Knife);
}

// Runs on each physics step of the knife; everything after knifeStep happens once per fruit, on
// the step that finishes the cut.
void Level3N::fruitCollider2(rt::SceneObject&, rt::SceneObject& collision) {
    if (!iceFruitThere()) return;
    if (!knifeStep(collision, "fruitCollider2")) return;
    hideBar(*statusSlider);
    rt::SceneObject& fruit = *rt::at(FruitList, counter);
    slide(fruit, {1.81f, 0.36f, 0}, 1);
    lockTool<Drage3>(*Knife, Pulse::keep);
    slide(*Knife, {-5, -10, 0}, 1);
    slide(*rt::at(FruitMachines, counter), {-4.16f, -1.28f, 0}, 1);
    // The pieces are the first three children of the fruit's child 0, and they get their hit boxes
    // and heartbeat once the cut is done.
    for (int i = 0; i < kPieces; ++i) {
        setHitBox(fruit.child(0).child(i), true);
        heartbeat(fruit.child(0).child(i), true);
    }
}

void Level3N::fruitIn2(rt::SceneObject& obj, rt::SceneObject& collision) {
    dropPiece(obj, collision, 27);
    // One routine runs per piece, so the waits of pieces dropped quickly overlap.
    startRoutine(Waitt2(&obj));
}

// Each piece sinks in and counts when its own wait ends; the third brings the milk.
rt::Routine Level3N::Waitt2(ObjectRef obj) {
    // Matches the 0.3 seconds dropPiece gives the slide to {0, 1.7, 0}, so the piece is above the
    // machine before it sinks.
    co_await rt::WaitSeconds{0.3f};
    slide(*obj, {0, 0, 0}, 0.3f);
    rt::tweenScale(*obj, {0.57f, 0.57f, 0.57f}, 0.3f);
    // Pieces have their own count here because counter holds the fruit index. With sliceCounter at
    // 2, the next piece makes it 3 and the milk comes.
    ++sliceCounter;
    if (sliceCounter < kPieces) co_return;
    trace("Waitt2 done");
    completion();
    Milk->setActive(true);
    slide(*Milk, {0.8f, -1.11f, 0}, 0.3f);
    setHitBox(*Milk, true);
    jiggle(*Milk, true);
    // milkStep locks the milk at the end of each pour, so the hit box and isStop are set back for
    // the next fruit.
    Milk->requirePart<Drage3>().isStop = false;
    sliceCounter = 0;
    statusSlider->setValue(0);
}

// After the third fruit's milk the completion plays twice.
void Level3N::MilkCollider2(rt::SceneObject& obj, rt::SceneObject& collision) {
    if (!iceFruitThere()) return;
    if (!milkStep(obj, collision, "MilkCollider2")) return;
    slide(*rt::at(FruitMachines, counter), {-10, 0, 0});
    ++counter;
    // Counts 1 and 2 bring the next fruit; at 3 the machine comes, and counter stays at 3 until
    // AfterM3 clears it.
    if (counter < kIceFruits) {
        ShowFruit2();
        return;
    }
    completion();
    MachineCome1();
}

void Level3N::MachineCome1() {
    trace("MachineCome1 done");
    moveLocal(*machineParent, {0, 0, 0}, 1, rt::EaseCurve::linear);
    M3Button->setActive(true);
    slide(*FruitPlate, {-20, -22, 0}, 0.53f);
}

void Level3N::sandTouch(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("sandTouch done");
    waterSound->play();
    // With the hit box off and isStop set, the item stays put while its clip plays and sandWait
    // runs.
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    pulse(collision.child(0), true);
    obj.requirePart<rt::ClipPlayer>().play();
    startRoutine(sandWait());
}

rt::Routine Level3N::sandWait() {
    co_await rt::WaitSeconds{4};
    completion();
    // The machine's own sprite gives way to its child 1; AfterSand swaps them back.
    sandwitchMachine->requirePart<rt::SpriteView>().setEnabled(false);
    sandwitchMachine->child(1).setActive(true);
    sandButton->setActive(true);
    statusSlider->setValue(0);
    counter = 0;
    trace("sandWait done");
}

void Level3N::sampleTouch(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("sampleTouch done");
    setHitBox(obj, false);
    setHitBox(collision, false);
    obj.requirePart<Drage3>().isStop = true;
    obj.requirePart<rt::ClipPlayer>().play();
    startRoutine(coneWait());
}

rt::Routine Level3N::coneWait() {
    // The exit is staged: child 0 goes at 3.8 seconds, the machine leaves at 4.3, and the sample
    // leaves as the dough arrives at 4.8.
    co_await rt::WaitSeconds{3.8f};
    sandwitchMachine->child(0).setActive(false);
    co_await rt::WaitSeconds{0.5f};
    slide(*sandwitchMachine, {4, -15, 0});
    completion();
    co_await rt::WaitSeconds{0.5f};
    slide(*sample, {-10, -15, 0});
    Dough1->setActive(true);
    slide(*Dough1, {-0.57f, -1.7f, 0});
    ColorBowls->setActive(true);
    trace("coneWait done");
}

} // namespace game
