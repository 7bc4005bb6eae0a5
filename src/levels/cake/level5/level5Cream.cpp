// The finishing pass's first step: the cream knife rubbed over the cake until the cream shows, then
// the tray. The knife path (two cuts through the cake before the cream) is here too; the scene
// starts it only if its data starts knifeCome.
#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"

namespace game {

namespace {

constexpr auto kLinear = rt::EaseCurve::linear;

constexpr rt::Vec3 kCakeForCream{-0.82f, -3.56f, 0};
// World space; creamDone repeats the move in the knife's parent.
constexpr rt::Vec3 kKnife2In{1.99f, -4.33f, 0};
constexpr rt::Vec3 kKnife2Out{1.99f, -14.33f, 0};

constexpr rt::Vec3 kCakeForCuts{-0.66f, -3.4f, 0};
constexpr rt::Vec3 kKnifeIn{1.94f, -3.86f, 0};
constexpr rt::Vec3 kKnifeOut{1.94f, -13.86f, 0};
constexpr int kCuts = 2;

constexpr SpotState kSpotsArmed{true, false, true};
constexpr SpotState kSpotsOff{false, false, false};

} // namespace

// Also the follow-on of the knife path: knifeMove starts it after the second cut.
rt::Routine level5::bowlcreamcome() {
    co_await rt::WaitSeconds{1.0f};
    moveLocal(*dollCake, kCakeForCream, 0.5f, kLinear);
    moveWorld(*knife2, kKnife2In, 0.7f, kLinear);
    // The 0.9 s outlasts the knife's 0.7 s slide, so the knife is armed at rest and not on its way
    // in.
    co_await rt::WaitSeconds{0.9f};
    creamOnDoll->setActive(true);
    setSpots(maskCream1, kSpotsArmed);
    arm(*knife2);
    // The glitter and piping steps use the same MaskCounter, so each arming sets it back to zero
    // before its own spots are rubbed.
    MaskCounter = 0;
}

void level5::creamApply1(rt::SceneObject& collision) {
    if (!spotLive(collision)) return;
    playChildEffect(*knife2, 1);
    handIndi->setActive(false);
    playUnlessSounding(*rubSound);
    // False until the step is complete, so everything below runs as the finish of the step, while
    // the effect and the rub sound above answer each live spot.
    if (!spotTouched(collision, static_cast<int>(maskCream1.size()), true)) return;

    trace("knife2 done");
    setTip(*knife2, false);
    playChildEffect(*knife2, 1);
    lockTool<level5DragTool>(*knife2, Pulse::keep);
    setSpots(maskCream1, kSpotsOff);
    moveWorld(*knife2, kKnife2Out, 0.7f, kLinear);
    // With masking off the cream is drawn whole, including the parts the knife did not rub.
    creamOnDoll->requirePart<rt::SpriteView>().setMaskInteraction(rt::MaskInteraction::None);
    resetBar(*statusSlider, fillValue);
    stopChildEffect(*knife2, 1);
    explosion->play();
    CoinMove();
    completion->play();
    rubSound->stop();
    startRoutine(creamDone());
}

rt::Routine level5::creamDone() {
    co_await rt::WaitSeconds{1.5f};
    moveLocal(*knife2, kKnife2Out, 0.7f, kLinear);
    // The tray routine starts while the knife's 0.7 s move is still running; its own first wait is
    // 0.5 s.
    co_await rt::WaitSeconds{0.1f};
    startRoutine(itemsPlaceBlinkCome2());
}

rt::Routine level5::knifeCome() {
    co_await rt::WaitSeconds{1.5f};
    moveLocal(*dollCake, kCakeForCuts, 0.5f, kLinear);
    moveLocal(*knife, kKnifeIn, 0.5f, kLinear);
    arm(*knife);
}

void level5::knifeMoveFun() {
    startRoutine(knifeMove());
}

rt::Routine level5::knifeMove() {
    trace("knife done");
    // knifeCount picks the hit box, the clip and the piece to hide. The first cut (0) uses child
    // 0, "knifeMove1" and child 2; the second (1) uses child 1, "knifeMove2" and child 3. The
    // children of dollCake must keep that order.
    setHitBox(dollCake->child(knifeCount), false);
    lock(*knife);
    tableItems->requirePart<rt::ClipPlayer>().play("knifeMove" + rt::toText(knifeCount + 1));
    knifeSound->play();
    co_await rt::WaitSeconds{0.5f};
    dollCake->child(knifeCount + 2).setActive(false);
    co_await rt::WaitSeconds{1.5f};
    knifeSound->stop();
    completionEffect();
    ++knifeCount;
    co_await rt::WaitSeconds{1.0f};
    // Compared after the increment: 1 after the first cut re-arms the knife, 2 after the second
    // falls through to the exit and the cream.
    if (knifeCount != kCuts) {
        arm(*knife);
        co_return;
    }
    co_await rt::WaitSeconds{0.8f};
    moveLocal(*knife, kKnifeOut, 1.0f, kLinear);
    co_await rt::WaitSeconds{0.8f};
    startRoutine(bowlcreamcome());
}

} // namespace game
