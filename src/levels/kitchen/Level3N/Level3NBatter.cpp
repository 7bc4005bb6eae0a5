// The batter chain: six ingredients poured over the bowl one after another, each brought in by
// an arrival routine and locked and sent away when its pour is done; then the scene's machine.
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"

namespace game {

using ObjectRef = Level3N::ObjectRef;

// One pour: the item, its sound, how far it tilts, the bowl layer it fills, where it goes when
// done and the arrival it starts (none for the sugar, whose next step is per scene).
struct Pour {
    const char* handler;
    ObjectRef Level3N::*item;
    rt::Ref<rt::SoundSource> Level3N::*sound;
    float tilt;
    int layer;
    rt::Vec3 back;
    rt::Routine (Level3N::*next)();
};

// One arrival: the first wait, the item sent away and where to, the new item and its place per
// scene ("level3" and any other, "level4", "level5"), and whether it is armed at once or 1 s
// after its glide starts.
struct Arrival {
    float firstWait;
    ObjectRef Level3N::*away;
    rt::Vec3 awayTo;
    ObjectRef Level3N::*item;
    rt::Vec3 place3, place4, place5;
    bool armAtOnce;
    // The "level4" egg shows its own sprite and hides its children's.
    bool eggSprites;
    // The sugar asks for the "level3" place first in every scene.
    bool askFirstPlaceFirst;
};

namespace {

constexpr float kPourRate = 0.01f;
constexpr float kPourDone = 0.9f;
// Stored as written; drawing clamps it to opaque.
constexpr float kPouredAlpha = 255;

constexpr rt::Vec3 kPlace3{1.4f, -0.5f, 0};
constexpr rt::Vec3 kPlace4{2.1f, 2.0f, 0};

const Pour kPowder{"powderPourFun", &Level3N::powder, &Level3N::powderound, 85, 0,
                   {4, -1, 0},      &Level3N::jugCome};
const Pour kWater{"waterPourFun", &Level3N::jug,        &Level3N::waterSound, 75, 1,
                  {4, -1, 0},     &Level3N::powderCome2};
const Pour kPowder2{"powderPourFun2", &Level3N::powder2, &Level3N::powderound, 85, 2,
                    {4, -1.4f, 0},    &Level3N::milkCome};
const Pour kMilk{"milkPourFun",  &Level3N::milk,   &Level3N::waterSound, 85, 3,
                 {4, -1.18f, 0}, &Level3N::eggCome};
const Pour kSugar{"sugarPourFun", &Level3N::sugar, &Level3N::powderound, 85, 5, {4, -1, 0}, nullptr};

const Arrival kJugCome{
    0.5f, &Level3N::powder, {1.93f, -13.6f, 0}, &Level3N::jug, kPlace3, kPlace4, kPlace3, false, false,
    false};
const Arrival kPowderCome2{0.5f, &Level3N::jug, {4, -13.6f, 0}, &Level3N::powder2, kPlace3, kPlace4, kPlace3,
                           true, false,         false};
const Arrival kMilkCome{0.4f,    &Level3N::powder2, {4, -13.6f, 0}, &Level3N::milk, kPlace3,
                        kPlace4, kPlace3,           false,          false,          false};
const Arrival kEggCome{0.4f,    &Level3N::milk, {4, -13.6f, 0}, &Level3N::egg, kPlace3,
                       kPlace4, kPlace3,        false,          true,          false};
const Arrival kSugarCome{0.4f,    &Level3N::egg, {4, -13.6f, 0}, &Level3N::sugar, kPlace3,
                         kPlace4, kPlace3,       false,          false,           true};

} // namespace

void Level3N::arm(rt::SceneObject& item) {
    setHitBox(item, true);
    jiggle(item, true);
    item.requirePart<Drage3>().isStop = false;
}

void Level3N::lock(rt::SceneObject& item) {
    setHitBox(item, false);
    jiggle(item, false);
    item.requirePart<Drage3>().isStop = true;
}

void Level3N::firstWorking() {
    slide(*machineParent, {0, 0, 0}, 1);
    Bowl->setActive(true);
    Bowl->setPosition({-4, -1.54f, 0});
}

rt::Routine Level3N::bowlCome() {
    slide(*powder, {1.4f, -0.5f, 0});
    co_await rt::WaitSeconds{1};
    setHitBox(*powder, true);
}

rt::Routine Level3N::bowlCome2() {
    if (!isThird) slide(*bowl, {-1.43f, 1.6f, 0});
    slide(*powder, {2.1f, 2.0f, 0});
    co_await rt::WaitSeconds{1};
    setHitBox(*powder, true);
    powder->requirePart<Drage3>().isStop = false;
}

rt::Routine Level3N::bowlCome3() {
    slide(*powder, {2.35f, -0.65f, 0});
    co_await rt::WaitSeconds{1};
    setHitBox(*powder, true);
    powder->requirePart<Drage3>().isStop = false;
}

void Level3N::powderPourFun() {
    pour(kPowder);
}

void Level3N::waterPourFun() {
    pour(kWater);
}

void Level3N::powderPourFun2() {
    pour(kPowder2);
}

void Level3N::milkPourFun() {
    pour(kMilk);
}

void Level3N::sugarPourFun() {
    pour(kSugar);
}

// One physics step of a pour. A finished item has its hit area off; the overlap pass may still
// deliver it a pair collected before, which must not pour it again.
void Level3N::pour(const Pour& p) {
    rt::SceneObject& item = *(this->*p.item);
    if (!item.requirePart<rt::HitBox>().enabled()) return;
    rt::SoundSource& sound = *(this->*p.sound);
    playUnlessSounding(sound);
    setRotationZ(item, p.tilt);
    playChildEffect(item, 0);
    rt::SpriteView& layer = rt::at(bowlItems, p.layer)->requirePart<rt::SpriteView>();
    const bool done = rubStep(*statusSlider, fillValue, kPourRate, kPourDone);
    setAlpha(layer, fillValue);
    if (!done) return;

    trace(std::string(p.handler) + " done");
    lock(item);
    setRotationZ(item, 0);
    slide(item, p.back);
    resetBar(*statusSlider, fillValue);
    setAlpha(layer, kPouredAlpha);
    completion();
    sound.stop();
    stopChildEffect(item, 0);
    if (p.next)
        startRoutine((this->*p.next)());
    else
        afterSugar();
}

void Level3N::afterSugar() {
    if (inScene("level3")) {
        MachineButton->setActive(true);
        MachineJug->setLocalEulerAngles({0, 0, -2});
        startRoutine(sugarWait());
    }
    if (inScene("level4")) {
        if (isThird) {
            EyeshadowCome();
        } else {
            MachineButton->setActive(true);
            slide(*grander, {0.34f, 3.42f, 0});
            slide(*bowl, {0.31f, 2.55f, 0});
            startBlender = true;
        }
        startRoutine(sugarWait());
    }
    if (inScene("level5")) {
        if (isFive) {
            SandwitchMachineCome();
        } else {
            MachineButton->setActive(true);
            MachineJug->setLocalEulerAngles({0, 0, -1});
            MachineJug->child(0).setActive(true);
        }
        startRoutine(sugarWait());
    }
}

rt::Routine Level3N::sugarWait() {
    co_await rt::WaitSeconds{0.5f};
    slide(*sugar, {4, -10, 0});
    if (SoundManager23* s = sounds())
        if (s->ProperMixture) s->ProperMixture->play();
}

// The egg is not poured: its first touch of the bowl cracks it. The crack locks it at once, so
// a second pair delivered in the same step finds it locked.
void Level3N::eggCrackFun() {
    if (!egg->requirePart<rt::HitBox>().enabled()) return;
    startRoutine(eggCrack());
}

rt::Routine Level3N::eggCrack() {
    lock(*egg);
    co_await rt::WaitSeconds{0.1f};
    egg->requirePart<rt::ClipPlayer>().play();
    co_await rt::WaitSeconds{1};
    eggCrackSound->play();
    co_await rt::WaitSeconds{0.7f};
    co_await rt::WaitSeconds{0.5f};
    bowl->child(4).setActive(true);
    if (isThird) newBowl->child(4).setActive(true);
    trace("eggCrack done");
    completion();
    startRoutine(sugarCome());
}

rt::Routine Level3N::jugCome() {
    return arrive(&kJugCome);
}

rt::Routine Level3N::powderCome2() {
    return arrive(&kPowderCome2);
}

rt::Routine Level3N::milkCome() {
    return arrive(&kMilkCome);
}

rt::Routine Level3N::eggCome() {
    return arrive(&kEggCome);
}

rt::Routine Level3N::sugarCome() {
    return arrive(&kSugarCome);
}

rt::Routine Level3N::arrive(const Arrival* a) {
    co_await rt::WaitSeconds{a->firstWait};
    slide(*(this->*a->away), a->awayTo);
    co_await rt::WaitSeconds{0.8f};
    rt::SceneObject& item = *(this->*a->item);
    if (a->eggSprites && inScene("level4")) {
        item.requirePart<rt::SpriteView>().setEnabled(true);
        for (rt::SceneObject* child : item.children()) child->requirePart<rt::SpriteView>().setEnabled(false);
    }
    if (a->askFirstPlaceFirst) slide(item, a->place3);
    slide(item, inScene("level4") ? a->place4 : inScene("level5") ? a->place5 : a->place3);
    if (!a->armAtOnce) co_await rt::WaitSeconds{1};
    arm(item);
}

} // namespace game
