// The repair chain: the first hand rub works the conditioner in; three passes each find a
// damaged spot with the magnifier, oil it and rub it in; then the steamer is held over the hair.
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// Table positions, local in each tool's parent.
constexpr rt::Vec3 kHandAway{0.13f, 2.69f, 0};
constexpr rt::Vec3 kConditionerAway{-2.22f, -14.2f, 0};
constexpr rt::Vec3 kShowerAway{0.14f, -14.2f, 0};
constexpr rt::Vec3 kTowelAway{2.02f, -14.56f, 0};
constexpr rt::Vec3 kOilTable{-2.22f, -4.2f, 0};
constexpr rt::Vec3 kOilAway{-2.22f, -14.2f, 0};
constexpr rt::Vec3 kMagnifierTable{1, -4.78f, 0};
constexpr rt::Vec3 kMagnifierAway{1, -14.78f, 0};
constexpr rt::Vec3 kSteamerOver{0.09f, 2.77f, 0};
constexpr rt::Vec3 kSteamerAway{0.09f, 15.77f, 0};
// The hint points from the steamer's marker (its child 2).
constexpr rt::Vec3 kSteamerHintOffset{-0.3f, 2, 0};

const RestPose kOilRest{kOilTable, 0.8f, 0, std::nullopt};
constexpr float kMagnifierRestZ = -50;

constexpr float kFirstHandRate = 0.007f;
constexpr float kRubRate = 0.01f;

// A damaged spot's own sprite shows the damage; its child 1 is the oil layer.
rt::SpriteView& damageSprite(rt::SceneObject& spot) {
    return spot.requirePart<rt::SpriteView>();
}
rt::SpriteView& oilLayer(rt::SceneObject& spot) {
    return spot.child(1).requirePart<rt::SpriteView>();
}

} // namespace

rt::SceneObject& level1::currentSpot() {
    return *rt::at(damageHair, magnifierCount);
}

// Hand rub 1.
rt::Routine level1::handRubBlink1() {
    co_await rt::WaitSeconds{0.8f};
    handR1->setActive(true);
    arm(*handR1);
}

void level1::handRub1() {
    playUnlessSounding(*rubSound);
    bool done = rubStep(*statusSlider, fillValue, kFirstHandRate);
    setAlphaTree(*foam2, 1 - fillValue);
    if (!done) return;

    trace("handRub1 done");
    setHitBox(*headCollider, false);
    lockTool<level1DragTool>(*handR1, Pulse::off);
    // Hidden at once, so the move stands still until the hand is shown again.
    moveLocal(*handR1, kHandAway, 0.5f);
    handR1->setActive(false);
    resetBar(*statusSlider, fillValue);
    setAlphaTree(*foam2, 0);
    explosion->play();
    callSpeakingSound();
    completion->play();
    rubSound->stop();
    CoinMove();
    eyeBlink2->setActive(false);
    chainStep(magnifierCome());
}

rt::Routine level1::magnifierCome() {
    co_await rt::WaitSeconds{1.0f};
    moveLocal(*conditioner, kConditionerAway, 0.4f);
    moveLocal(*shower, kShowerAway, 0.4f);
    moveLocal(*towel, kTowelAway, 0.4f);
    moveLocal(*dryer, kTowelAway, 0.4f);
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*oil, kOilTable, 0.4f);
    moveLocal(*magnifier, kMagnifierTable, 0.5f);
    co_await rt::WaitSeconds{0.6f};
    chainStep(magnifierBlink());
}

// One repair pass, for the spot at magnifierCount.
rt::Routine level1::magnifierBlink() {
    co_await rt::WaitSeconds{0.1f};
    arm(*magnifier);
}

void level1::magnifierMOveFun() {
    chainStep(magnifierMOve());
}

rt::Routine level1::magnifierMOve() {
    // Both arrays are read before anything changes, so a pass past their end changes nothing.
    rt::Ref<rt::SceneObject> spot = &currentSpot();
    rt::Vec3 over = rt::at(magPositions, magnifierCount);
    // The spot's area off ends the overlap, so this runs once per pass.
    setHitBox(*spot, false);
    lockTool<level1DragTool>(*magnifier, Pulse::off);
    dragSound->play();
    moveLocal(*magnifier, over, 0.6f);
    co_await rt::WaitSeconds{0.4f};
    damageSprite(*spot).setEnabled(true);
    trace("damage " + rt::toText(magnifierCount) + " found");
    co_await rt::WaitSeconds{2.4f};
    spot->child(0).setActive(true);
    explosion->play();
    completion->play();
    moveLocal(*magnifier, kMagnifierTable, 0.5f);
    setRotationZ(*magnifier, kMagnifierRestZ);
    chainStep(oilBlink());
}

rt::Routine level1::oilBlink() {
    co_await rt::WaitSeconds{0.1f};
    arm(*oil);
}

void level1::oilRub() {
    rt::SceneObject& spot = currentSpot();
    playUnlessSounding(*dropSound);
    playChildEffect(*oil, 0);
    bool done = rubStep(*statusSlider, fillValue, kRubRate);
    setAlpha(oilLayer(spot), fillValue);
    if (!done) return;

    trace("oil done");
    setHitBox(spot, false);
    lockTool<level1DragTool>(*oil, Pulse::off);
    sendHome(*oil, kOilRest);
    stopChildEffect(*oil, 0);
    resetBar(*statusSlider, fillValue);
    setAlpha(oilLayer(spot), 1);
    explosion->play();
    completion->play();
    dropSound->stop();
    setSortingOrder(*oil, 60);
    CoinMove();
    chainStep(handRubBlink());
}

rt::Routine level1::handRubBlink() {
    co_await rt::WaitSeconds{0.1f};
    handR->setActive(true);
    arm(*handR);
}

void level1::handRub() {
    rt::SceneObject& spot = currentSpot();
    playUnlessSounding(*rubSound);
    bool done = rubStep(*statusSlider, fillValue, kRubRate);
    // Damage and oil fade together.
    setAlpha(damageSprite(spot), 1 - fillValue);
    setAlpha(oilLayer(spot), 1 - fillValue);
    if (!done) return;

    trace("handRub done");
    setHitBox(spot, false);
    lockTool<level1DragTool>(*handR, Pulse::off);
    // Hidden at once; the next pass shows the hand and the move goes on from there.
    moveLocal(*handR, kHandAway, 0.5f);
    handR->setActive(false);
    resetBar(*statusSlider, fillValue);
    setAlpha(damageSprite(spot), 0);
    setAlpha(oilLayer(spot), 0);
    spot.setActive(false);
    explosion->play();
    completion->play();
    rubSound->stop();
    CoinMove();
    ++magnifierCount;
    if (magnifierCount == kRepairPasses) {
        callSpeakingSound();
        chainStep(magnifierDone());
    } else {
        chainStep(magnifierBlink());
    }
}

rt::Routine level1::magnifierDone() {
    co_await rt::WaitSeconds{0.9f};
    moveLocal(*oil, kOilAway, 0.4f);
    moveLocal(*magnifier, kMagnifierAway, 0.5f);
    co_await rt::WaitSeconds{0.6f};
    chainStep(steamerCome());
}

// The steamer: held, its bar grows in onFrame.
rt::Routine level1::steamerCome() {
    co_await rt::WaitSeconds{0.9f};
    moveLocal(*steamer, kSteamerOver, 0.5f);
    co_await rt::WaitSeconds{0.5f};
    chainStep(steamerIndi());
}

rt::Routine level1::steamerIndi() {
    co_await rt::WaitSeconds{0.5f};
    handIndi->requirePart<rt::ClipPlayer>().stop();
    handIndi->setActive(true);
    handIndi->setEulerAngles({0, 0, 0});
    handIndi->setPosition(steamer->child(2).position() + kSteamerHintOffset);
    setHitBox(*steamerBtn, true);
    trace("steamer ready");
}

void level1::steamerWorkingFun() {
    handIndi->setActive(false);
    isSteamerWorking = true;
    steamerSound->play();
    steamerParticle->play();
    rt::shakeOffset(*steamer, {{"y", 0.03f}, {"time", 1.0f}, {"looptype", rt::LoopMode::loop}});
    eyeBlink2->setActive(true);
}

void level1::steamerWorkingStopFun() {
    isSteamerWorking = false;
    steamerSound->stop();
    steamerParticle->stop();
    handIndi->setActive(true);
    rt::stopTweens(*steamer);
}

rt::Routine level1::steamerDone() {
    trace("steamer done");
    isSteamerWorking = false;
    eyeBlink2->setActive(false);
    steamerSound->stop();
    steamerParticle->stop();
    rt::stopTweens(*steamer);
    hideBar(*statusSlider);
    setHitBox(*steamerBtn, false);
    steamerBtn->requirePart<level1DragTool>().isStop = true;
    moveLocal(*steamer, kSteamerAway, 0.5f);
    callSpeakingSound();
    co_await rt::WaitSeconds{1.2f};
    explosion->play();
    completion->play();
    co_await rt::WaitSeconds{1.0f};
    startRoutine(combCome());
}

} // namespace game
