// The stacked dough of "level5": four discs coloured cell by cell, three of their layers stacked
// on the base, then the cone on the cake.
#include <string>

#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "platform/core/Index.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitCircle.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/ObjectParts.h"

namespace game {

namespace {

// Serves both as the count that finishes a disc and as the number of shares its bar is divided
// into, so the two have to change together.
constexpr int kCellsPerDisc = 23;
const rt::Vec3 kNextDisc{0.38f, -1.7f, 0};

using Layer = rt::Ref<rt::SpriteView> Level3N::*;
// Both tables are indexed by doughCounter, 0 to 3, and entry i of one belongs to the same disc as
// entry i of the other.
constexpr Layer kUpper[] = {&Level3N::upperLayer1, &Level3N::upperLayer2, &Level3N::upperLayer3,
                            &Level3N::upperLayer4};
constexpr Layer kLower[] = {&Level3N::lowerLayer1, &Level3N::lowerLayer2, &Level3N::lowerLayer3,
                            &Level3N::lowerLayer4};

// Where a carried layer lands on the base, by the discs finished before it.
struct StackRow {
    int sortingOrder;
    // The y the layer slides to once it is attached to the base.
    float height;
    float scale;
};
// Indexed by doughCounter - 1, because the first disc is the base and carries no layer onto it.
// Each row lies higher, is smaller and draws above the one before.
constexpr StackRow kStack[] = {{35, 1.23f, 0.85f}, {36, 2.48f, 0.78f}, {37, 3.6f, 0.7f}};

void armCell(rt::SceneObject& cell) {
    enableIfAny<rt::HitCircle>(cell, true);
    enableIfAny<rt::MaskShape>(cell, true);
}

} // namespace

// A colour chosen: every disc's top takes it and every cell is armed again; the bar goes on.
// A colour whose name indexes no image changes nothing.
void Level3N::changeDoughImage(rt::SceneObject& item) {
    // In this scene a colour choice is ignored altogether.
    if (inScene("level3")) return;
    const auto index = indexBelow(item, {doughImages.size()}, "colour");
    if (!index) return;
    for (Layer upper : kUpper) (this->*upper)->setSprite(rt::at(doughImages, *index));
    for (const ObjectRef& cell : maskColor) armCell(*cell);
    for (const ObjectRef& group : {SecondDoughMask, ThirdDoughMask, FourthDoughMask})
        for (rt::SceneObject* cell : group->children()) armCell(*cell);
    // Every cell is live again, so the count has to restart with them. After 10 cells and a new
    // colour, the disc needs another 23, not 13.
    MaskCounter = 0;
}

// Colours one cell of the current disc. The 23rd finishes it: the bar and count are reset, the
// tick T1 appears and the lower layer takes the chosen colour.
void Level3N::glitterApplyColor(rt::SceneObject& obj, rt::SceneObject& collision) {
    // A cell already coloured is ignored, so each counts once until changeDoughImage arms it
    // again.
    if (!spotLive(collision)) return;
    ++MaskCounter;
    playUnlessSounding(*waterSound);
    markSpot(collision, false);
    addSpotToBar(*statusSlider, fillValue, kCellsPerDisc);
    playChildEffect(obj, 0);
    if (MaskCounter < kCellsPerDisc) return;

    trace("glitterApplyColor done");
    MaskCounter = 0;
    resetBar(*statusSlider, fillValue);
    stopChildEffect(obj, 0);
    completion();
    waterSound->stop();
    T1->setActive(true);
    // Switched off first, so a heartbeat left from an earlier disc is not doubled.
    heartbeat(*T1, false);
    heartbeat(*T1, true);
    const int disc = doughCounter;
    // The lower layer is the one carried to the base, while T1Click hides the upper, so the colour
    // has to be copied before that click.
    if (disc >= 0 && disc < 4) (this->*kLower[disc])->setSprite((this->*kUpper[disc])->sprite());
}

// Closes a coloured disc. The first only brings in the second disc; for the others the lower layer
// becomes draggable, and doughCounter moves on later, in placeDough23.
void Level3N::T1Click() {
    trace("T1Click done");
    T1->setActive(false);
    completion();
    setHitBox(*Dough1, true);
    slide(*Dough1, {-3.86f, -1.7f, 0});
    rt::tweenScale(*Dough1, {0.9f, 0.9f, 0.9f}, 0.5f);
    if (doughCounter == 0) {
        Dough2->setActive(true);
        slide(*Dough2, kNextDisc);
        doughCounter = 1;
        return;
    }
    if (doughCounter < 1 || doughCounter > 3) return;
    armTool<Drage3>((this->*kLower[doughCounter])->object());
    (this->*kUpper[doughCounter])->object().setActive(false);
}

void Level3N::placeDough23(rt::SceneObject& obj, rt::SceneObject& collision) {
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    completion();
    // Keeps the row index below within 0 to 2.
    if (doughCounter < 1 || doughCounter > 3) return;
    trace("placeDough23 done");
    // With doughCounter at 2 this is row 1: sorting order 36, height 2.48, scale 0.78.
    const StackRow& row = kStack[doughCounter - 1];
    setSortingOrder(obj, row.sortingOrder);
    obj.attachTo(&collision);
    slide(obj, {0, row.height, 0});
    rt::tweenScale(obj, {row.scale, row.scale, row.scale}, 0.5f);
    if (doughCounter == 1) {
        rt::stopTweens(*Dough3);
        Dough3->setActive(true);
        // The layer was attached to the base above, so it no longer depends on the disc that is
        // switched off here.
        Dough2->setActive(false);
        slide(*Dough3, kNextDisc);
        startRoutine(doughpos(Dough3, kNextDisc));
        doughCounter = 2;
    } else if (doughCounter == 2) {
        Dough4->setActive(true);
        Dough3->setActive(false);
        slide(*Dough4, kNextDisc);
        startRoutine(doughpos(Dough4, kNextDisc));
        doughCounter = 3;
    } else {
        Dough4->setActive(false);
        // Back to 0 before the next step, so a later T1Click would take the first-disc branch.
        doughCounter = 0;
        AfterPlacing();
    }
}

// Sends the same slide again 0.5, 1 and 1.5 seconds after the start, so the disc heads for its
// place even if another move has interfered.
rt::Routine Level3N::doughpos(ObjectRef obj, rt::Vec3 pos) {
    co_await rt::WaitSeconds{0.5f};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await rt::WaitSeconds{0.5f};
        slide(*obj, pos);
    }
}

void Level3N::AfterPlacing() {
    trace("AfterPlacing done");
    completion();
    ColorBowls->setActive(false);
    hideBar(*statusSlider);
    moveWorld(*doughcake, {-0.75f, -1.7f, 0}, 0.5f, rt::EaseCurve::linear);
    moveWorld(*sample, {-5.16f, -2.11f, 0}, 0.5f, rt::EaseCurve::linear);
    // The cone can be dragged only from here on, once all layers are placed.
    armTool<Drage3>(*sample);
}

void Level3N::applySample(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("applySample done");
    // Both hit areas go off, so the same contact cannot run this step twice.
    setHitBox(obj, false);
    setHitBox(collision, false);
    obj.requirePart<Drage3>().isStop = true;
    slide(obj, {-0.7f, 2, 0}, 2.5f);
    // Starts at once, without waiting for the cone's slide.
    startDecoration();
}

} // namespace game
