/*
 * Starts the cake scene, picks its pass from the stored value and, frame by frame, fills the bar
 * while a hold button's machine is working. A finished fill starts the routine that carries the
 * chain on. The small helpers further down arm and lock tools, show hints and count touched spots
 * for the step routines, which share one slider, fillValue and MaskCounter, so steps that use them
 * must not overlap.
 */
#include "levels/cake/level5/level5.h"

#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/Coins.h"
#include "levels/common/HintHand.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/SoundIcon.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"

namespace game {

namespace {

const std::string kCakeBakedKey = "cakeBaked";
// The value the oven scene leaves for the making pass; every other value plays the finishing pass.
constexpr int kMakingPass = 8;
// Any number but kMakingPass would do for the choice in adLoad: with 6 stored, the next visit
// plays the finishing pass.
constexpr int kAfterLevel = 6;

} // namespace

void level5::onBegin() {
    // The contact code reaches the controller through this reference, so it is set before any step
    // can start.
    instance = this;
    showCoins(*TotalCoins);
    hideBar(*statusSlider);
    fillValue = 0;
    startRoutine(adLoad());
}

rt::Routine level5::adLoad() {
    co_await rt::WaitSeconds{0.5f};
    rt::KeyStore& store = rt::runtime().keyStore();
    // A key that was never written reads as 0 and so leads to the finishing pass. The making pass
    // leaves the stored 8 as it is.
    if (store.readInt(kCakeBakedKey, 0) == kMakingPass) {
        trace("making pass");
        startRoutine(machineCome());
        co_return;
    }
    trace("finishing pass");
    // Written as the finishing pass starts, not when it ends, so leaving halfway still makes the
    // next visit a making pass unless another value is stored in between.
    store.writeInt(kCakeBakedKey, kMakingPass);
    bowl->setActive(false);
    startRoutine(bowlcreamcome());
}

// HoldFill of the three hold buttons: the machine first, then the stove, then the dough machine.
void level5::onFrame() {
    rt::UiSlider& bar = *statusSlider;
    // The three flags are tested in a fixed order and the first one set takes the whole frame, so
    // the shared bar advances at most once per frame.
    if (isMachineWorking) {
        if (holdStep(bar) == HoldResult::done) startRoutine(machine2Done());
        return;
    }
    if (isStoveWorking) {
        // Read before holdStep moves the bar, so the fade trails the fill by one step: at 0.25,
        // layer 2 is drawn at 0.25 and layers 0 and 1 at 0.75.
        float v = bar.value();
        if (holdStep(bar) == HoldResult::done) {
            // 255, as the finished stove has always written it; drawn as 1.
            stoveCrossFade(255, 0);
            startRoutine(stove2Done());
            // Leaving here keeps the older v from overwriting the finished look just set.
            return;
        }
        stoveCrossFade(v, 1 - v);
        playChildEffect(*bowl, 3);
        return;
    }
    if (isDoughWorking && holdStep(bar) == HoldResult::done) startRoutine(dough2Done());
}

// The bowl's contents change on the stove: layer 2 fades in over layers 0 and 1.
void level5::stoveCrossFade(float layer2, float layers01) {
    setAlpha(bowl->child(2).requirePart<rt::SpriteView>(), layer2);
    setAlpha(bowl->child(0).requirePart<rt::SpriteView>(), layers01);
    setAlpha(bowl->child(1).requirePart<rt::SpriteView>(), layers01);
}

void level5::UpdateCoins(int coins) {
    tempCoins = updateCoins(*coinsSound, *TotalCoins, coins);
    trace("TotalCoins " + rt::toText(tempCoins));
}

void level5::CoinMove() {
    UpdateCoins(1);
    playCoinClip(*coin);
}

void level5::openSceneAndHidePanel(const std::string& scene) {
    rt::runtime().openScene(scene);
    levelUp->setActive(false);
}

void level5::GoTolevel5() {
    openSceneAndHidePanel("level5");
}

void level5::GoTolevel6() {
    rt::runtime().keyStore().writeInt(kCakeBakedKey, kAfterLevel);
    openSceneAndHidePanel("level6");
}

void level5::GoToSelection() {
    openSceneAndHidePanel("Selection1");
}

void level5::SoundSwitch() {
    // The icon to change is taken from the UI object selected at this moment, so this has to run
    // from the press of the sound button itself, which must carry a UiImage.
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

void level5::MoreGame() {
    rt::openLink(rt::Settings::current().getString("developerPage"));
}

void level5::arm(rt::SceneObject& tool) {
    armTool<level5DragTool>(tool);
    trace(tool.name + " ready");
}

void level5::lock(rt::SceneObject& tool) {
    lockTool<level5DragTool>(tool, Pulse::off);
}

// Turns on the hit box only; the isStop set by holdLocked is not cleared here.
void level5::holdReady(rt::SceneObject& button) {
    setHitBox(button, true);
    trace(button.name + " ready");
}

void level5::holdLocked(rt::SceneObject& button) {
    setHitBox(button, false);
    button.requirePart<level5DragTool>().isStop = true;
}

void level5::completionEffect() {
    explosion->play();
    completion->play();
}

// The shake loops without an end of its own, so whoever starts it must stop it, as mixRub does
// with rt::stopTweens.
void level5::bounceLoop(rt::SceneObject& object) {
    rt::shakeOffset(object, {{"x", 0.0f},
                             {"y", 0.16f},
                             {"easetype", rt::EaseCurve::outElastic},
                             {"looptype", rt::LoopMode::loop},
                             {"time", 0.4f},
                             {"delay", 0.0f}});
}

void level5::hintClip(const std::string& clip) {
    hintAtHead(*handIndi, clip);
}

void level5::hintBack() {
    handIndi->setActive(true);
    handIndi->requirePart<rt::ClipPlayer>().play();
}

// Each call counts one spot without testing for a repeat. With n = 10 and the bar not shown, a
// touch adds 0.1 and the ninth returns true, with the fill near 0.9. Nothing is reset here, so the
// next set of spots needs MaskCounter and fillValue back at zero; n must be above zero.
bool level5::spotTouched(rt::SceneObject& spot, int n, bool barShown) {
    ++MaskCounter;
    markSpot(spot, true);
    if (barShown) {
        addSpotToBar(*statusSlider, fillValue, n);
    } else {
        fillValue += 1.0f / static_cast<float>(n);
        statusSlider->setValue(fillValue);
    }
    return spotsDone(MaskCounter, n, SpotsNeeded::allButOne);
}

void level5::trace(const std::string& what) {
    rt::logLine("level5: " + what);
}

} // namespace game
