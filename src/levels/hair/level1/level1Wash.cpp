// The wash and care chain: shampoo, shower, towel, mask brush, shower and towel again, dryer,
// conditioner. One tool is armed at a time; each completion pays a coin and arms the next.
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/draw/SpriteView.h"

namespace game {

namespace {

// Table positions, local in each tool's parent.
constexpr rt::Vec3 kGirlPlace{0.5f, -5.8f, 0};
constexpr rt::Vec3 kGirlScale{1.25f, 1.25f, 0};
constexpr rt::Vec3 kShampooTable{-2.22f, -4.2f, 0};
// The away places keep the table place's x and lie 10 units lower, here -4.2 to -14.2.
constexpr rt::Vec3 kShampooAway{-2.22f, -14.2f, 0};
constexpr rt::Vec3 kShowerTable{-0.52f, -4.2f, 0};
constexpr rt::Vec3 kTowelTable{2.02f, -4.56f, 0};
constexpr rt::Vec3 kTowelAway{2.02f, -14.56f, 0};
constexpr rt::Vec3 kBrushHolderTable{-2.12f, -4.79f, 0};
constexpr rt::Vec3 kBrushHolderAway{-2.12f, -14.79f, 0};
constexpr rt::Vec3 kDryerTable{2.02f, -4.56f, 0};
// The same place as the shampoo's, as the dryer's is the towel's, so the earlier tool has to be
// sent away before the later one takes over.
constexpr rt::Vec3 kConditionerTable{-2.22f, -4.2f, 0};

// Rest poses after each step.
const RestPose kShampooRest{kShampooTable, 0.8f, 0, 50};
const RestPose kShowerRest{kShowerTable, 0.5f, 0, 50};
// The 0.6 and -21 are also what the towel's release row passes to pose, so a towel let go midway
// and one sent home look alike; change both together.
const RestPose kTowelRest{kTowelTable, 0.6f, -21, std::nullopt};
// Relative to the brush's holder, which makes its own way to and from the table.
const RestPose kBrushRest{{0, 1.3f, 0}, 1, 0, 53};
const RestPose kDryerRest{kDryerTable, 0.8f, 0, std::nullopt};
const RestPose kConditionerRest{kConditionerTable, 0.8f, 0, std::nullopt};

constexpr float kRubRate = 0.01f;

// Spots of the wash steps: shown, mask as the step starts it, touchable.
constexpr SpotState kSpotsUnmasked{true, false, true};
constexpr SpotState kSpotsMasked{true, true, true};
// After a step: every spot in its final state, none touchable.
constexpr SpotState kSpotsRevealed{true, true, false};
constexpr SpotState kSpotsWashed{false, false, false};

} // namespace

// A wash spot touched: its mask to the step's state and the bar up by one spot; true once the
// step has the spots it needs.
bool level1::washSpotTouched(rt::SceneObject& spot, bool maskOn) {
    // The caller must have raised MaskCounter for this touch already, since spotsDone judges the
    // count as it stands. fillValue is updated here, so anything that follows the bar has to be
    // set after this call.
    const int n = static_cast<int>(maskHead.size());
    markSpot(spot, maskOn);
    addSpotToBar(*statusSlider, fillValue, n);
    return spotsDone(MaskCounter, n, SpotsNeeded::allButOne);
}

// The foam's first child must carry a SpriteView. Its alpha rises with the bar under the shower
// and falls under the towel.
rt::SpriteView& level1::wetOverlay() {
    return foam->child(0).requirePart<rt::SpriteView>();
}

// Step 1.
rt::Routine level1::shampooCome() {
    moveLocal(*girl, kGirlPlace, 0.4f);
    scaleTo(*girl, kGirlScale, 0.4f);
    moveLocal(*shampoo, kShampooTable, 0.4f);
    moveLocal(*shower, kShowerTable, 0.4f);
    moveLocal(*towel, kTowelTable, 0.4f);
    // The half second outlasts the 0.4 moves, so the tools are in place before the shampoo is
    // armed.
    co_await rt::WaitSeconds{0.5f};
    foam->setActive(true);
    setSpots(maskHead, kSpotsUnmasked);
    arm(*shampoo);
}

void level1::shampooRub(rt::SceneObject& collision) {
    ++MaskCounter;
    playUnlessSounding(*dropSound);
    bubbles->play();
    playChildEffect(*shampoo, 1);
    // Most touches end here; what follows is the step's one-time finish.
    if (!washSpotTouched(collision, true)) return;

    trace("shampoo done");
    setTip(*shampoo, false);
    lockTool<level1DragTool>(*shampoo, Pulse::keep);
    setSpots(maskHead, kSpotsRevealed);
    sendHome(*shampoo, kShampooRest);
    resetBar(*statusSlider, fillValue);
    stopChildEffect(*shampoo, 1);
    explosion->play();
    callSpeakingSound();
    CoinMove();
    completion->play();
    dropSound->stop();
    bubbles->stop();
    eyeBlink2->setActive(false);
    chainStep(showerCome());
}

// Steps 2 and 5.
rt::Routine level1::showerCome() {
    co_await rt::WaitSeconds{1.0f};
    setSpots(maskHead, kSpotsMasked);
    arm(*shower);
    // No wait lies between arming and this reset, so the shower's touches start from zero and not
    // from the count left by the step before.
    MaskCounter = 0;
}

void level1::showerRub(rt::SceneObject& collision) {
    ++MaskCounter;
    playUnlessSounding(*showerSound);
    bubbles->play();
    playChildEffect(*shower, 1);
    // The step began with masks on, so each touch takes one off, the reverse of shampoo and mask
    // brush.
    bool done = washSpotTouched(collision, false);
    setAlpha(wetOverlay(), fillValue);
    if (!done) return;

    trace("shower done");
    setTip(*shower, false);
    lockTool<level1DragTool>(*shower, Pulse::keep);
    setSpots(maskHead, kSpotsWashed);
    sendHome(*shower, kShowerRest);
    resetBar(*statusSlider, fillValue);
    // Set outright, because the bar has just been reset and no longer gives the full value.
    setAlpha(wetOverlay(), 1);
    stopChildEffect(*shower, 1);
    explosion->play();
    CoinMove();
    completion->play();
    showerSound->stop();
    bubbles->stop();
    // maskBrushRub sets showerTurn2, so this is the second shower: the hair mask goes, and
    // towelTurn2 sends the next towel step on to the dryer.
    if (showerTurn2) {
        maskHair->requirePart<rt::SpriteView>().setEnabled(false);
        towelTurn2 = true;
    } else {
        // Only the foam's own view is switched off, not the object, because the wet overlay is its
        // child and the towel still has to fade it.
        foam->requirePart<rt::SpriteView>().setEnabled(false);
    }
    eyeBlink2->setActive(false);
    chainStep(towelCome());
}

// Steps 3 and 6.
rt::Routine level1::towelCome() {
    co_await rt::WaitSeconds{0.5f};
    arm(*towel);
}

void level1::towelRub() {
    playUnlessSounding(*rubSound);
    bool done = rubStep(*statusSlider, fillValue, kRubRate);
    // Drying runs the overlay backwards: a fill of 0.25 leaves an alpha of 0.75.
    setAlpha(wetOverlay(), 1 - fillValue);
    if (!done) return;

    trace("towel done");
    setHitBox(*headCollider, false);
    lockTool<level1DragTool>(*towel, Pulse::off);
    sendHome(*towel, kTowelRest);
    resetBar(*statusSlider, fillValue);
    setAlpha(wetOverlay(), 0);
    explosion->play();
    callSpeakingSound();
    completion->play();
    rubSound->stop();
    bubbles->stop();
    CoinMove();
    eyeBlink2->setActive(false);
    setSortingOrder(*towel, 60);
    // The first towel leads to the mask brush, the second to the dryer. The flag is cleared as it
    // is used.
    if (towelTurn2) {
        towelTurn2 = false;
        chainStep(dryerCome());
    } else {
        chainStep(maskBrushCome());
    }
}

// Step 4.
rt::Routine level1::maskBrushCome() {
    co_await rt::WaitSeconds{0.5f};
    // The holder is moved, not the brush, whose rest place is measured from it.
    rt::SceneObject& holder = parentOf(*maskBrush);
    moveLocal(*shampoo, kShampooAway, 0.4f);
    moveLocal(holder, kBrushHolderTable, 0.4f);
    maskHair->setActive(true);
    // Masks start off because maskBrushRub turns them on, spot by spot, as the shampoo does.
    setSpots(maskHead, kSpotsUnmasked);
    holder.setActive(true);
    arm(*maskBrush);
    MaskCounter = 0;
}

void level1::maskBrushRub(rt::SceneObject& collision) {
    ++MaskCounter;
    playUnlessSounding(*rubSound);
    bubbles->play();
    if (!washSpotTouched(collision, true)) return;

    trace("maskBrush done");
    setTip(*maskBrush, false);
    lockTool<level1DragTool>(*maskBrush, Pulse::keep);
    setSpots(maskHead, kSpotsRevealed);
    sendHome(*maskBrush, kBrushRest);
    resetBar(*statusSlider, fillValue);
    explosion->play();
    callSpeakingSound();
    CoinMove();
    completion->play();
    rubSound->stop();
    bubbles->stop();
    // Must be set before the second shower finishes, or showerRub would take its first-pass branch
    // and lead back to the mask brush.
    showerTurn2 = true;
    eyeBlink2->setActive(false);
    chainStep(showerCome());
}

// Step 7.
rt::Routine level1::dryerCome() {
    co_await rt::WaitSeconds{0.7f};
    // Towel and dryer share one table place, so they swap together, and the wait below lets the
    // 0.4 moves end before the dryer is armed.
    moveLocal(*towel, kTowelAway, 0.4f);
    moveLocal(*dryer, kDryerTable, 0.4f);
    co_await rt::WaitSeconds{0.5f};
    arm(*dryer);
}

void level1::dryerRub() {
    playUnlessSounding(*dryerSound);
    playChildEffect(*dryer, 0);
    hairDryer->setActive(true);
    if (!rubStep(*statusSlider, fillValue, kRubRate)) return;

    trace("dryer done");
    // Needed here as well as in the release row, since the step can finish while the dryer is
    // still held.
    hairDryer->setActive(false);
    setHitBox(*headCollider, false);
    lockTool<level1DragTool>(*dryer, Pulse::off);
    sendHome(*dryer, kDryerRest);
    stopChildEffect(*dryer, 0);
    resetBar(*statusSlider, fillValue);
    explosion->play();
    callSpeakingSound();
    completion->play();
    dryerSound->stop();
    bubbles->stop();
    setSortingOrder(*dryer, 60);
    CoinMove();
    eyeBlink2->setActive(false);
    chainStep(conditionerCome());
}

// Step 8.
rt::Routine level1::conditionerCome() {
    co_await rt::WaitSeconds{0.5f};
    // The brush holder stands almost where the conditioner goes, x -2.12 against -2.22, so it
    // leaves as the conditioner arrives.
    moveLocal(parentOf(*maskBrush), kBrushHolderAway, 0.4f);
    moveLocal(*conditioner, kConditionerTable, 0.4f);
    arm(*conditioner);
}

void level1::conditionerRub() {
    playUnlessSounding(*dropSound);
    bubbles->play();
    playChildEffect(*conditioner, 0);
    bool done = rubStep(*statusSlider, fillValue, kRubRate);
    // The whole foam2 tree follows the bar; at the end it is set to 1 by hand because the bar has
    // been reset by then.
    setAlphaTree(*foam2, fillValue);
    if (!done) return;

    trace("conditioner done");
    setHitBox(*headCollider, false);
    lockTool<level1DragTool>(*conditioner, Pulse::off);
    sendHome(*conditioner, kConditionerRest);
    stopChildEffect(*conditioner, 0);
    resetBar(*statusSlider, fillValue);
    setAlphaTree(*foam2, 1);
    explosion->play();
    callSpeakingSound();
    completion->play();
    dropSound->stop();
    bubbles->stop();
    eyeBlink2->setActive(false);
    CoinMove();
    setSortingOrder(*conditioner, 60);
    // The wash chain ends here and control passes to the hand rub.
    chainStep(handRubBlink1());
}

} // namespace game
