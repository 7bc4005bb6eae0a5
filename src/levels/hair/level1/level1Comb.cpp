// The comb step that ends the wash and care chain (or follows the skip button), and the arrival
// of the tool grid that opens free styling.
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ScrollHint.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace game {

namespace {

constexpr rt::Vec3 kCombTable{0, -4.92f, 0};
constexpr rt::Vec3 kCombAway{-0.03f, -13.26f, 0};
const RestPose kCombRest{kCombTable, 0.9f, -45, std::nullopt, 0.5f};
constexpr float kCombRate = 0.007f;
constexpr float kScrollHintTime = 2.2f;

// The grid's entries take no touch while the scroll hint runs.
void setGridEntries(const std::vector<rt::Ref<rt::SceneObject>>& entries, bool on) {
    for (const auto& entry : entries) {
        entry->requirePart<rt::UiImage>().setRaycastTarget(on);
        if (auto* box = entry->getPart<rt::HitBox>()) box->setEnabled(on);
    }
}

} // namespace

// The wash, care and repair chain ends here whatever step is under way: none of its waits may
// arm a tool over the styling stage or start a second comb step.
void level1::skip() {
    for (rt::RoutineHandle step : chain_) stopRoutine(step);
    chain_.clear();
    isSteamerWorking = false;

    for (const auto& item : skipItems) item->setActive(false);
    dropSound->stop();
    rubSound->stop();
    dryerSound->stop();
    steamerSound->stop();
    bubbles->stop();
    startRoutine(combCome());
    tickBtn->setActive(false);
}

rt::Routine level1::combCome() {
    co_await rt::WaitSeconds{0.8f};
    tickBtn->setActive(false);
    bgSpa->setActive(false);
    table2->setActive(true);
    rightArm->setActive(true);
    leftArm->setActive(true);
    cuttingCloth->setActive(false);
    foam->setActive(false);
    moveLocal(*comb, kCombTable, 0.5f);
    co_await rt::WaitSeconds{0.1f};
    arm(*comb);
    hairComb->setActive(true);
    picCanvas->setActive(true);
    changePictexture();
    co_await rt::WaitSeconds{2.0f};
    // Until now the picture stood on the layer scene data gave it.
    picCanvas->requirePart<rt::UiCanvas>().setSortingLayer("Default");
}

// RubFill: the spa hair fades out as the combed hair fades in.
void level1::combRub() {
    playUnlessSounding(*combSound);
    hairParticle->play();
    bool done = rubStep(*statusSlider, fillValue, kCombRate);
    setAlpha(*hairSpa, 1 - fillValue);
    setAlphaTree(*hairComb, fillValue);
    if (!done) return;

    trace("comb done");
    setHitBox(*headCollider, false);
    lockTool<level1DragTool>(*comb, Pulse::off);
    sendHome(*comb, kCombRest);
    resetBar(*statusSlider, fillValue);
    setAlpha(*hairSpa, 0);
    setAlphaTree(*hairComb, 1);
    explosion->play();
    completion->play();
    combSound->stop();
    hairParticle->stop();
    CoinMove();
    startRoutine(combDone());
}

rt::Routine level1::combDone() {
    co_await rt::WaitSeconds{0.9f};
    moveLocal(*comb, kCombAway, 0.5f);
    co_await rt::WaitSeconds{0.5f};
    gridTools1->object().setActive(true);
    setGridEntries(gridBtnsT, false);
    startScrollHint(object(), sb->value(), 0, kScrollHintTime, "tweenOnUpdateCallBack1");
    co_await rt::WaitSeconds{2.5f};
    setGridEntries(gridBtnsT, true);
    arm(*scissor);
    lockTool<level1DragTool>(*grower, Pulse::off);
    for (const auto& spot : maskScissor) spot->setActive(true);
    isScissorTurn = true;
    maskCounter = 0;
}

void level1::tweenOnUpdateCallBack1(float newValue) {
    sb->setValue(newValue);
}

} // namespace game
