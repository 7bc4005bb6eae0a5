// The batter: powder, milk, egg and sugar dropped on the bowl and poured by the table's clips, the
// spoon and the mixer rubbed in the bowl, then the bowl goes to the oven scene. The second powder
// and the second bowl are here too; the scene starts them only if its data starts their arrival.
#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/HintHand.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

using ObjectField = level5::ObjectRef level5::*;
using SoundField = rt::Ref<rt::SoundSource> level5::*;
using Step = rt::Routine (level5::*)();
constexpr auto kLinear = rt::EaseCurve::linear;

// Each later tool: the previous one out, the new one in, armed 2.2 s after the arrival began.
struct Arrival {
    ObjectField previous;
    rt::Vec3 exit;
    ObjectField next;
    rt::Vec3 place;
};
enum ArrivalRow { milkArrives, eggArrives, sugarArrives, spoonArrives, granderArrives };
const Arrival kArrivals[] = {
    {&level5::powder, {2.05f, -13.6f, 0}, &level5::milk, {2.05f, -3.19f, 0}},
    {&level5::milk, {2, -13.6f, 0}, &level5::egg, {2, -3.6f, 0}},
    {&level5::egg, {2, -13.6f, 0}, &level5::sugar, {2, -3.6f, 0}},
    {&level5::sugar, {2, -13.6f, 0}, &level5::spoon, {1.75f, -3.99f, 0}},
    {&level5::spoon, {2, -13.6f, 0}, &level5::grander, {1.81f, -3.3f, 0}},
};

constexpr rt::Vec3 kBowlForward{-0.69f, -4.02f, 0};
constexpr rt::Vec3 kPowderIn{2, -3.6f, 0};
constexpr rt::Vec3 kJugAway{2.08f, -13.6f, 0};
constexpr rt::Vec3 kPowder2In{2, -2.93f, 0};

// A drop on the bowl: the table's clip pours while the sound plays and the tool's stream (child 0)
// flows; the egg has no stream, and its sound is the crack 1 s in.
struct Pour {
    ObjectField tool;
    const char* clip;
    SoundField sound;
    bool stream;
    bool milkLayer;
    Step next;
};
enum PourRow { powderPours, milkPours, eggCracks, sugarPours, powder2Pours };
const Pour kPours[] = {
    {&level5::powder, "powderMove5", &level5::powderound, true, false, &level5::milkCome},
    {&level5::milk, "milkMove5", &level5::waterSound, true, true, &level5::eggCome},
    {&level5::egg, "eggMove5", &level5::eggCrackSound, false, false, &level5::sugarCome},
    {&level5::sugar, "sugarMove5", &level5::powderound, true, false, &level5::spoonCome},
    {&level5::powder2, "powderMove42", &level5::powderound, true, false, &level5::milkCome},
};
constexpr rt::Vec3 kMilkLayerFull{1, 1, 1};

// The spoon stirs items 0 to 3 of the bowl (0 to 2 fade out, 3 in); the mixer 3 and 4.
struct Mixer {
    ObjectField tool;
    SoundField sound;
    int first, incoming;
    bool tableClip;
    rt::Vec3 rest;
    float restZ;
    Step next;
};
enum MixerRow { spoonStirs, granderWhips };
const Mixer kMixers[] = {
    {&level5::spoon, &level5::mixSound, 0, 3, false, {1.65f, -3.8f, 0}, -36, &level5::granderCome},
    {&level5::grander, &level5::granderSOund, 3, 4, true, {1.81f, -3.3f, 0}, 0, &level5::ovenSceneCome},
};
constexpr float kMixRate = 0.005f;
constexpr int kStirringOrder = 47;
constexpr int kRestOrder = 51;

constexpr rt::Vec3 kGranderAway{0.8f, -10, 0};
constexpr rt::Vec3 kBowlToOven{-1.01f, -3.42f, 0};
constexpr rt::Vec3 kBowlToOvenScale{0.6730884f, 0.6730884f, 0};
const std::string kOvenScene = "CakeMaking5";

constexpr rt::Vec3 kGranderAside{0.8f, -10.8f, 0};
constexpr rt::Vec3 kBowl2In{1.94f, -3.97f, 0};
constexpr rt::Vec3 kBowlBeside2{0.8f, 0.8f, 0};

rt::ClipPlayer& clips(rt::SceneObject& tableItems) {
    return tableItems.requirePart<rt::ClipPlayer>();
}

} // namespace

rt::Routine level5::powderCome() {
    moveLocal(*bowl, kBowlForward, 0.8f, kLinear);
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*powder, kPowderIn, 0.5f, kLinear);
    co_await rt::WaitSeconds{1.0f};
    arm(*powder);
}

rt::Routine level5::milkCome() {
    return toolArrives(milkArrives);
}
rt::Routine level5::eggCome() {
    return toolArrives(eggArrives);
}
rt::Routine level5::sugarCome() {
    return toolArrives(sugarArrives);
}
rt::Routine level5::spoonCome() {
    return toolArrives(spoonArrives);
}
rt::Routine level5::granderCome() {
    return toolArrives(granderArrives);
}

rt::Routine level5::toolArrives(int row) {
    const Arrival& a = kArrivals[row];
    co_await rt::WaitSeconds{0.4f};
    moveLocal(*(this->*a.previous), a.exit, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.8f};
    moveLocal(*(this->*a.next), a.place, 0.5f, kLinear);
    co_await rt::WaitSeconds{1.0f};
    arm(*(this->*a.next));
}

void level5::powderPourFun() {
    startRoutine(powderPour());
}
void level5::milkPourFun() {
    startRoutine(milkPour());
}
void level5::eggCrackFun() {
    startRoutine(eggCrack());
}
void level5::sugarPourFun() {
    startRoutine(sugarPour());
}
void level5::powderPourFun2() {
    startRoutine(powderPour2());
}

rt::Routine level5::powderPour() {
    return pour(powderPours);
}
rt::Routine level5::milkPour() {
    return pour(milkPours);
}
rt::Routine level5::eggCrack() {
    return pour(eggCracks);
}
rt::Routine level5::sugarPour() {
    return pour(sugarPours);
}
rt::Routine level5::powderPour2() {
    return pour(powder2Pours);
}

// The first step runs in the contact's physics step: both hit areas off, so one drop pours once.
rt::Routine level5::pour(int row) {
    const Pour& p = kPours[row];
    ObjectRef tool = this->*p.tool;
    rt::Ref<rt::SoundSource> sound = this->*p.sound;
    trace(tool->name + " done");
    setHitBox(*bowl, false);
    lock(*tool);
    co_await rt::WaitSeconds{0.1f};
    clips(*tableItems).play(p.clip);
    if (p.stream) {
        sound->play();
        playChildEffect(*tool, 0);
        if (p.milkLayer) scaleTo(bowl->child(2), kMilkLayerFull, 2.4f, kLinear);
        co_await rt::WaitSeconds{2.6f};
        stopChildEffect(*tool, 0);
        sound->stop();
    } else {
        co_await rt::WaitSeconds{1.0f};
        sound->play();
        co_await rt::WaitSeconds{0.7f};
    }
    co_await rt::WaitSeconds{0.5f};
    completionEffect();
    startRoutine((this->*p.next)());
}

void level5::spoonRub() {
    mixRub(spoonStirs);
}

void level5::granderRub() {
    mixRub(granderWhips);
}

// RubFill: one physics step of the spoon or the mixer in the bowl.
void level5::mixRub(int row) {
    const Mixer& m = kMixers[row];
    rt::SceneObject& tool = *(this->*m.tool);
    rt::SoundSource& sound = *(this->*m.sound);
    if (!sound.isSounding()) {
        sound.play();
        setSortingOrder(tool, kStirringOrder);
        if (m.tableClip) clips(*tableItems).play("granderAni");
    }
    mixParticle->play();
    bool done = rubStep(*statusSlider, fillValue, kMixRate);
    for (int i = m.first; i <= m.incoming; ++i) {
        rt::SceneObject& item = *rt::at(bowlItems, i);
        bounceLoop(item);
        setAlpha(item.requirePart<rt::SpriteView>(), i == m.incoming ? fillValue : 1 - fillValue);
    }
    if (!done) return;

    trace(tool.name + " done");
    if (m.tableClip) clips(*tableItems).stop();
    setHitBox(*bowlCollider, false);
    lock(tool);
    setSortingOrder(tool, kRestOrder);
    setRotationZ(tool, m.restZ);
    moveLocal(tool, m.rest, 0.5f, kLinear);
    resetBar(*statusSlider, fillValue);
    for (int i = m.first; i <= m.incoming; ++i) {
        rt::SceneObject& item = *bowlItems[i];
        rt::stopTweens(item);
        // 255, drawn fully opaque.
        setAlpha(item.requirePart<rt::SpriteView>(), i == m.incoming ? 255.0f : 0.0f);
    }
    completionEffect();
    sound.stop();
    mixParticle->stop();
    CoinMove();
    startRoutine((this->*m.next)());
}

// The bowl's glide is cut off by the scene switch. No key is written: the next visit's pass
// follows what the oven scene leaves in "cakeBaked".
rt::Routine level5::ovenSceneCome() {
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*grander, kGranderAway, 0.5f, kLinear);
    scaleTo(*bowl, kBowlToOvenScale, 0.2f, kLinear);
    moveLocal(*bowl, kBowlToOven, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.4f};
    explosion->play();
    trace("open " + kOvenScene);
    rt::runtime().openScene(kOvenScene);
}

rt::Routine level5::powderCome2() {
    co_await rt::WaitSeconds{0.4f};
    moveLocal(*jug, kJugAway, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.8f};
    moveLocal(*powder2, kPowder2In, 0.5f, kLinear);
    arm(*powder2);
}

rt::Routine level5::bowlCome2() {
    moveLocal(*grander, kGranderAside, 0.5f, kLinear);
    moveLocal(*bowl2, kBowl2In, 0.5f, kLinear);
    scaleTo(*bowl, kBowlBeside2, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.9f};
    hintClip("handIndiBowlShape");
    setHitBox(*bowl, true);
    bowl->requirePart<level5DragTool>().isStop = false;
}

void level5::putDoughInBowl2Fun() {
    startRoutine(putDoughInBowl2());
}

rt::Routine level5::putDoughInBowl2() {
    trace("bowl2 done");
    hintHide(*handIndi);
    setHitBox(*bowl2, false);
    setHitBox(*bowl, false);
    bowl->requirePart<level5DragTool>().isStop = true;
    clips(*tableItems).play("putInShapeBowl");
    co_await rt::WaitSeconds{0.9f};
    dragSound->play();
    co_await rt::WaitSeconds{1.0f};
    explosion->play();
}

} // namespace game
