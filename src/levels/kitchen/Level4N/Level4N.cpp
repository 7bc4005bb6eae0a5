// The second controller's core: its completion, the three hold meters, the big bowl's pours and
// colour, and the fridge.
#include "levels/kitchen/Level4N/Level4N.h"

#include <string>

#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/Rotate.h"
#include "shell/helpers/ObjectParts.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

// One of the big bowl's two pours: its flag, the bowl it comes from, the stirring child of the
// big bowl and the size its filling grows to.
struct Pour4 {
    // Pointers to members, so that one pourOn and one pourOff serve both bowls and the two pours
    // differ only in this data.
    bool Level4N::*flag;
    Level4N::ObjectRef Level4N::*from;
    int stir;
    float fill;
};

namespace {

// The step and the end mark of the hold meters. At 0.003 a step an empty bar needs 317 steps to
// reach 0.95. The rate is handed over once a frame without any frame time.
constexpr float kHoldRate = 0.003f;
constexpr float kHoldDone = 0.95f;
// Child index in BigBowl. Both pours scale this same child, so the second goes on from the size
// the first one left.
constexpr int kFilling = 3;
constexpr float kPourTime = 5;

// The first pour fills to 0.7 and turns child 5; the second raises the same filling to 1.7 and
// turns child 6.
const Pour4 kPour1{&Level4N::isPouring, &Level4N::FirstBowl, 5, 0.7f};
const Pour4 kPour2{&Level4N::isPouring1, &Level4N::secondBowl, 6, 1.7f};

void stir(rt::SceneObject& bowl, int child, bool on) {
    bowl.child(child).requirePart<Rotate>().setEnabled(on);
}

} // namespace

void Level4N::onCreate() {
    instance = this;
}

void Level4N::trace(const char* what) {
    rt::logLine(std::string("Level4N: ") + what + " done");
}

Level3N* Level4N::kitchen() {
    return instanceFor(Level3N::instance, *this, "Level3N");
}

SoundManager23* Level4N::sounds() {
    return instanceFor(SoundManager23::instance, *this, "SoundManager23");
}

void Level4N::playSound(rt::Ref<rt::SoundSource> SoundManager23::*source) {
    // The member pointer picks the source from the holder found at the time of the call. Without a
    // holder the call plays nothing, so the steps of the level go on silently.
    if (SoundManager23* s = sounds()) (s->*source)->play();
}

void Level4N::stopSound(rt::Ref<rt::SoundSource> SoundManager23::*source) {
    if (SoundManager23* s = sounds()) (s->*source)->stop();
}

// No praise bubble here.
void Level4N::completion() {
    // The effect belongs to the kitchen and the sound to the holder. Each is looked up by itself,
    // so a missing one does not hold back the other.
    if (Level3N* k = kitchen()) k->fullScreenEffect->play();
    playSound(&SoundManager23::ApplySound);
}

// The meters run in this order; a released button keeps the bar where it is.
void Level4N::onFrame() {
    struct Meter {
        bool Level4N::*flag;
        void (Level4N::*end)();
    };
    static const Meter meters[] = {{&Level4N::isPouring, &Level4N::pour1End},
                                   {&Level4N::isPouring1, &Level4N::pour2End},
                                   {&Level4N::isBiscuit, &Level4N::biscuitEnd}};
    // The flag is tested before addStep, so the shared bar moves only for a meter that is being
    // held. Each end method clears its own flag, which keeps it from running again in the next
    // frame.
    for (const Meter& m : meters)
        if (this->*m.flag && addStep(*statusSlider, kHoldRate, kHoldDone)) (this->*m.end)();
}

void Level4N::pourOn(const Pour4& p) {
    this->*p.flag = true;
    wobble(*BigBowl, true);
    pulse((this->*p.from)->child(0), true);
    stir(*BigBowl, p.stir, true);
    // Each press asks for the full 5 s again, however far the filling has already grown.
    rt::tweenScale(BigBowl->child(kFilling), {p.fill, p.fill, p.fill}, kPourTime);
    playSound(&SoundManager23::MachineSound);
}

void Level4N::pourOff(const Pour4& p) {
    this->*p.flag = false;
    wobble(*BigBowl, false);
    pulse((this->*p.from)->child(0), false);
    // Stopping the tween leaves the filling at the size it has reached, ready for the next press.
    rt::stopTweens(BigBowl->child(kFilling));
    // Straightened after the wobble is switched off, so the bowl does not rest at whatever tilt it
    // had on release.
    BigBowl->setLocalEulerAngles({0, 0, 0});
    stir(*BigBowl, p.stir, false);
    stopSound(&SoundManager23::MachineSound);
}

void Level4N::BowlOn1() {
    pourOn(kPour1);
}
void Level4N::BowlOff1() {
    pourOff(kPour1);
}
void Level4N::BowlOn2() {
    pourOn(kPour2);
}
void Level4N::BowlOff2() {
    pourOff(kPour2);
}

// Stops both stirring children, whichever pour is ending.
void Level4N::stirOff() {
    stir(*BigBowl, kPour2.stir, false);
    stir(*BigBowl, kPour1.stir, false);
}

// Runs from onFrame while the button is still held, so the machine sound, the wobble and the
// filling are still going. BowlOff1 ends them here instead of waiting for a release from a button
// that has just been hidden. The second button appears only now, which keeps the pours in order.
void Level4N::pour1End() {
    trace("isPouring");
    isPouring = false;
    FirstBowlButton->setActive(false);
    SecondBowlButton->setActive(true);
    completion();
    hideBar(*statusSlider);
    BowlOff1();
    stirOff();
}

// Ends the second pour as pour1End does the first, but with both buttons hidden. It then brings in
// colorTool, whose contact carries the chain on through colorCollider.
void Level4N::pour2End() {
    trace("isPouring1");
    stirOff();
    isPouring1 = false;
    FirstBowlButton->setActive(false);
    SecondBowlButton->setActive(false);
    completion();
    hideBar(*statusSlider);
    BowlOff2();
    slide(*colorTool, {4.19f, -1.55f, 0});
    pulse(*colorTool, true);
}

// Starts the chain with the first button only; pour1End swaps it for the second.
void Level4N::startBigBowl() {
    trace("startBigBowl");
    slide(*BigBowl, {0, 0, 0});
    FirstBowlButton->setActive(true);
}

void Level4N::colorCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("colorCollider");
    // This hit box and the one of the other object go off so that the same contact cannot start a
    // second colorWait.
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    obj.requirePart<rt::ClipPlayer>().play();
    playChildEffect(obj, 0);
    setHitBox(collision, false);
    startRoutine(colorWait());
}

// Waits 5 s after the contact, then clears the tool and the big bowl away and makes FridgeBowl
// touchable. Without a kitchen the fridge does not slide in, but the rest still happens.
rt::Routine Level4N::colorWait() {
    co_await rt::WaitSeconds{5};
    completion();
    // The clip started by colorCollider may have turned the tool, so its rotation is reset before
    // it slides out.
    colorTool->setLocalEulerAngles({0, 0, 0});
    slide(*colorTool, {4.19f, -15, 0});
    slide(*BigBowl, {-10, -15, 0});
    if (Level3N* k = kitchen()) slide(*k->NewFridge, {3.7f, -1.73f, 0}, 0.3f);
    slide(*FridgeBowl, {-2, -1.76f, 0}, 0.3f);
    setHitBox(*FridgeBowl, true);
    pulse(*FridgeBowl, true);
    trace("colorWait");
}

// Either bowl into the fridge. In "level4" the second scale request replaces the first.
void Level4N::FridgeCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("FridgeCollider");
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    slide(obj, {3.62f, -1.76f, 0}, 0.3f);
    rt::tweenScale(obj, {0.53f, 0.53f, 0.53f}, 0.5f);
    // The fridge button comes on only once a bowl is in place, together with an empty bar.
    if (Level3N* k = kitchen()) k->NewFridgeButton->setActive(true);
    showBar(*statusSlider, 0);
    collision.child(0).setActive(true);
    statusSlider->setValue(0);
    // Scenes with another name stop here and keep the bowl at 0.53. In "level4" it shrinks to 0.33
    // in x and y, while z stays 0.53.
    if (rt::runtime().activeSceneName() != "level4") return;
    rt::tweenScale(obj, {0.33f, 0.33f, 0.53f}, 0.5f);
    startRoutine(watttt(&obj));
}

// Asks for the small size again 1 s and 2 s after the contact, so a scale set by something else in
// between does not last. The bowl is passed as an ObjectRef because the routine runs on after
// FridgeCollider has returned; it has to exist through both waits.
rt::Routine Level4N::watttt(ObjectRef obj) {
    for (int i = 0; i < 2; ++i) {
        co_await rt::WaitSeconds{1};
        rt::tweenScale(*obj, {0.33f, 0.33f, 0.53f}, 0.5f);
    }
}

void Level4N::describe(rt::Schema& s) {
    s.field("statusSlider", &Level4N::statusSlider)
        .field("BigBowl", &Level4N::BigBowl)
        .field("FirstBowl", &Level4N::FirstBowl)
        .field("secondBowl", &Level4N::secondBowl)
        .field("FirstBowlButton", &Level4N::FirstBowlButton)
        .field("SecondBowlButton", &Level4N::SecondBowlButton)
        .field("isPouring", &Level4N::isPouring)
        .field("isPouring1", &Level4N::isPouring1)
        .field("colorTool", &Level4N::colorTool)
        .field("FridgeBowl", &Level4N::FridgeBowl)
        .field("cake", &Level4N::cake)
        .field("smoothTool", &Level4N::smoothTool)
        .field("cl", &Level4N::cl)
        .field("fillValue", &Level4N::fillValue)
        .field("maskCutter", &Level4N::maskCutter)
        .field("counter", &Level4N::counter)
        .field("BiscuitWorking", &Level4N::BiscuitWorking)
        .field("BiscuitButton", &Level4N::BiscuitButton)
        .field("isBiscuit", &Level4N::isBiscuit)
        .field("jar", &Level4N::jar)
        .field("plate", &Level4N::plate)
        .field("smallStove", &Level4N::smallStove)
        .field("matchBox", &Level4N::matchBox)
        .field("fridgeBowl2", &Level4N::fridgeBowl2)
        .field("isSecond", &Level4N::isSecond)
        .field("LipstickGrid", &Level4N::LipstickGrid)
        .field("EatingCake", &Level4N::EatingCake)
        .field("eatCounter", &Level4N::eatCounter)
        .field("flowerEffect", &Level4N::flowerEffect)
        .field("levelUp", &Level4N::levelUp);
    // The methods and routines registered here take no arguments. watttt and platewait need an
    // object and are started only from their contact handlers.
    s.method("BowlOn1", &Level4N::BowlOn1)
        .method("BowlOff1", &Level4N::BowlOff1)
        .method("BowlOn2", &Level4N::BowlOn2)
        .method("BowlOff2", &Level4N::BowlOff2)
        .method("BiscuitOn", &Level4N::BiscuitOn)
        .method("BiscuitOff", &Level4N::BiscuitOff)
        .method("StartBiscuitWorking", &Level4N::StartBiscuitWorking)
        .method("AfterBiscuit", &Level4N::AfterBiscuit);
    // These routines can be started by name as well as from the code.
    s.routine("colorWait", &Level4N::colorWait)
        .routine("doughwait", &Level4N::doughwait)
        .routine("stoveWait", &Level4N::stoveWait)
        .routine("Wait44", &Level4N::Wait44)
        .routine("waitt", &Level4N::waitt);
}

} // namespace game
