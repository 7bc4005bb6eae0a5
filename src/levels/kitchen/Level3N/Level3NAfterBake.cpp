// The second phase's entries and the first building steps of "level3": the baked base comes in,
// three layers are glittered spot by spot, and the second and third layers are dropped onto
// the base. showDogh brings in the dough and the roller.
#include "levels/common/MaskSpots.h"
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
#include "platform/tween/Tweens.h"

namespace game {

// A glitter layer: which member it is, whether it ends with putDough, whether each spot logs
// the count, and its own ending.
struct GlitterLayer {
    const char* member;
    bool putDough;
    bool logCount;
    void (Level3N::*ending)();
};

namespace {

constexpr int kGlitterSpots = 27;

// A layer ready to drag onto the base.
void armLayer(rt::SceneObject& layer) {
    setHitBox(layer, true);
    pulse(layer, true);
    layer.requirePart<Drage3>().isStop = false;
}

} // namespace

void Level3N::secondWorking() {
    parentOf(*MachineJug).setActive(false);
    Bowl->setActive(false);
    startRoutine(doughCome());
}

rt::Routine Level3N::doughCome() {
    slide(*doughcake, {-4.1f, -0.87f, 0});
    gridColor->setActive(true);
    moveWorld(*gridColor, {2.27f, -0.55f, 0}, 0.4f, rt::EaseCurve::linear);
    co_await rt::WaitSeconds{0.5f};
    counter = 0;
}

void Level3N::glitterApply1(rt::SceneObject& obj, rt::SceneObject& collision) {
    static const GlitterLayer layer{"glitterApply1", true, false, &Level3N::showSecondDough};
    glitterSpot(layer, obj, collision);
}

void Level3N::glitterApply2(rt::SceneObject& obj, rt::SceneObject& collision) {
    static const GlitterLayer layer{"glitterApply2", true, true, &Level3N::armSecondLayer};
    glitterSpot(layer, obj, collision);
}

void Level3N::glitterApply3(rt::SceneObject& obj, rt::SceneObject& collision) {
    static const GlitterLayer layer{"glitterApply3", false, true, &Level3N::armThirdLayer};
    glitterSpot(layer, obj, collision);
}

// One glitter spot: it counts once, the bar shows k/27, and the 27th completes the layer.
void Level3N::glitterSpot(const GlitterLayer& layer, rt::SceneObject& tool, rt::SceneObject& spot) {
    ++counter;
    playUnlessSounding(*rubSound);
    markSpot(spot, false);
    addSpotToBar(*statusSlider, fillValue, kGlitterSpots);
    playChildEffect(tool, 0);
    if (layer.logCount) rt::logLine(rt::toText(counter));
    if (!spotsDone(counter, kGlitterSpots, SpotsNeeded::all)) return;

    if (layer.putDough) playSound(&SoundManager23::putDough);
    counter = 0;
    resetBar(*statusSlider, fillValue);
    stopChildEffect(tool, 0);
    completion();
    trace(std::string(layer.member) + " done");
    (this->*layer.ending)();
}

void Level3N::armSecondLayer() {
    armLayer(*lower2);
    setHitBox(*doughcake, true);
}

void Level3N::armThirdLayer() {
    armLayer(*lower3);
    setHitBox(*doughcake, true);
}

void Level3N::showSecondDough() {
    completion();
    slide(*SecondDough, {-0.8f, -0.98f, 0});
    counter = 0;
}

void Level3N::showThirdDough() {
    completion();
    slide(*ThirdDough, {-0.8f, -0.98f, 0});
    counter = 0;
}

// A layer dropped onto the base stays on it, locked, drawn above the layers before it.
void Level3N::dropLayer(rt::SceneObject& layer, rt::SceneObject& base, int sortingOrder) {
    layer.attachTo(&base);
    setHitBox(base, false);
    setHitBox(layer, false);
    layer.requirePart<Drage3>().isStop = true;
    completion();
    setSortingOrder(layer, sortingOrder);
}

void Level3N::placeDough(rt::SceneObject& obj, rt::SceneObject& collision) {
    dropLayer(obj, collision, 35);
    trace("placeDough done");
    slide(obj, {0, 1.12f, 0});
    showThirdDough();
}

void Level3N::placeDough2(rt::SceneObject& obj, rt::SceneObject& collision) {
    dropLayer(obj, collision, 36);
    trace("placeDough2 done");
    slide(obj, {0, 2.3f, 0});
    rt::tweenScale(obj, {0.71f, 0.71f, 0.71f}, 0.5f);
    slide(*SecondDough, {10, -10, 0}, 0.3f);
    slide(*ThirdDough, {10, -10, 0}, 0.53f);
    counter = 0;
    startRoutine(fruitWait());
}

void Level3N::showDogh() {
    if (inScene("level4")) {
        shapeDough->requirePart<rt::ClipPlayer>().setCurrentClip("doughAnim2");
        slide(*shapeDough, {2, 1.81f, 0});
        slide(*roller, {-1.6f, 1.32f, 0});
    } else {
        slide(*shapeDough, {-0.962f, -1.54f, 0});
        slide(*roller, {-5.18f, -0.93f, 0});
    }
    setHitBox(*roller, true);
    pulse(*roller, true);
    hideBar(*statusSlider);
    trace("showDogh done");
}

} // namespace game
