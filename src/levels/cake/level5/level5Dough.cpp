// The dough machine, held until the dough is kneaded, and the rolling pin rubbed over the sheet;
// the rolled sheet hands over to the cutters.
#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr auto kLinear = rt::EaseCurve::linear;

// Local positions in each object's parent.
constexpr rt::Vec3 kBowlOut{-1.43f, -14.03f, 0};
constexpr rt::Vec3 kSheetTable{0.38f, -4.12f, 0};
constexpr rt::Vec3 kRollerTable{0.17f, -3.77f, 0};
constexpr rt::Vec3 kRollerOut{0.17f, -13.77f, 0};

constexpr float kRollRate = 0.0063f;

const std::string kHintDoughBtn = "handIndiFridgeBtnnew";

rt::ClipPlayer& clips(rt::SceneObject& tableItems) {
    return tableItems.requirePart<rt::ClipPlayer>();
}

} // namespace

rt::Routine level5::doughCome() {
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*bowl, kBowlOut, 0.8f, kLinear);
    // The machine appears after 0.5 s, while the bowl is still finishing its 0.8 s move out.
    co_await rt::WaitSeconds{0.5f};
    for (rt::SceneObject* o : {&*bgDough, &*dough, &*doughBtn, &*handDough1, &*handDough2})
        o->setActive(true);
    co_await rt::WaitSeconds{0.2f};
    startRoutine(doughBtnIndi());
}

// The button is made ready here, about 0.7 s after the machine appears, at the same moment as its
// hint.
rt::Routine level5::doughBtnIndi() {
    co_await rt::WaitSeconds{0.5f};
    hintClip(kHintDoughBtn);
    holdReady(*doughBtn);
}

// Pairs with doughWorkingStopFun: one starts the clip and sound and sets isDoughWorking, the other
// undoes all three and calls hintBack, so kneading can be broken off and resumed.
void level5::doughAqkingFun() {
    handIndi->setActive(false);
    isDoughWorking = true;
    doughSound->play();
    clips(*tableItems).play("doughAni");
}

void level5::doughWorkingStopFun() {
    clips(*tableItems).stop();
    isDoughWorking = false;
    doughSound->stop();
    hintBack();
}

// Ends the kneading for good. Unlike doughWorkingStopFun it locks the button and hides the hint
// hand instead of bringing the hint back.
rt::Routine level5::dough2Done() {
    trace("doughBtn done");
    clips(*tableItems).stop();
    isDoughWorking = false;
    hideBar(*statusSlider);
    holdLocked(*doughBtn);
    completionEffect();
    handIndi->setActive(false);
    doughSound->stop();
    co_await rt::WaitSeconds{1.5f};
    startRoutine(doughDone());
}

rt::Routine level5::doughDone() {
    // Repeats the stops of dough2Done, so the clip and sound are off before the machine is hidden.
    clips(*tableItems).stop();
    doughSound->stop();
    for (rt::SceneObject* o : {&*dough, &*bgDough, &*doughBtn, &*handDough1, &*handDough2})
        o->setActive(false);
    co_await rt::WaitSeconds{0.2f};
    completion->play();
    explosion->play();
    co_await rt::WaitSeconds{0.5f};
    startRoutine(doughCome2());
}

rt::Routine level5::doughCome2() {
    moveLocal(*doughcake, kSheetTable, 0.5f, kLinear);
    moveLocal(*roller, kRollerTable, 0.5f, kLinear);
    // Longer than the two 0.5 s moves, so the pin is armed once it and the sheet are in place.
    co_await rt::WaitSeconds{0.9f};
    arm(*roller);
}

// RubFill: one physics step of the roller on the sheet.
void level5::doughRub() {
    // The sound doubles as the marker for the clip: both start together when the sound is silent,
    // so contact steps in between do not restart the clip.
    if (!rollerSound->isSounding()) {
        rollerSound->play();
        clips(*tableItems).play("doughMake");
    }
    dougParticle->play();
    // Until the bar's step reports completion the call ends here; the rest runs as the finish of
    // the rolling.
    if (!rubStep(*statusSlider, fillValue, kRollRate)) return;

    trace("roller done");
    clips(*tableItems).stop();
    setHitBox(*doughcake, false);
    lock(*roller);
    doughcake->setActive(false);
    // The rolled sheet takes the place of the raw one; the cutter step then moves and later shakes
    // doughcake2.
    doughcake2->setActive(true);
    moveLocal(*roller, kRollerOut, 0.5f, kLinear);
    resetBar(*statusSlider, fillValue);
    rt::stopTweens(*doughcake);
    completionEffect();
    rollerSound->stop();
    dougParticle->stop();
    CoinMove();
    startRoutine(itemsPlaceBlinkCome());
}

} // namespace game
