#include "levels/hair/level1/level1.h"

#include "levels/common/Coins.h"
#include "levels/common/LevelUpPanel.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "shell/helpers/SceneInstance.h"
#include "levels/common/SoundIcon.h"
#include "levels/common/ToolArm.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

void level1::onBegin() {
    instance = this;
    showCoins(*TotalCoins);
    hideBar(*statusSlider);
    fillValue = 0;
    startRoutine(adLoad());
}

// HoldFill: the steamer's bar grows while its button is held.
void level1::onFrame() {
    if (!isSteamerWorking) return;
    if (holdStep(*statusSlider) == HoldResult::done) startRoutine(steamerDone());
}

rt::Routine level1::adLoad() {
    co_await rt::WaitSeconds{0.2f};
    startRoutine(shampooCome());
}

void level1::UpdateCoins(int coins) {
    tempCoins = updateCoins(*coinsSound, *TotalCoins, coins);
}

void level1::CoinMove() {
    UpdateCoins(1);
    playCoinClip(*coin);
    trace("TotalCoins " + rt::toText(tempCoins));
}

void level1::arm(rt::SceneObject& tool) {
    armTool<level1DragTool>(tool);
    trace(tool.name + " ready");
}

void level1::trace(const std::string& what) {
    rt::logLine("level1: " + what);
}

void level1::SoundSwitch() {
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

void level1::openSceneAndHidePanel(const std::string& scene) {
    rt::runtime().openScene(scene);
    levelUp->setActive(false);
}

void level1::GoTolevel1() {
    openSceneAndHidePanel("level1");
}

void level1::GoToLevel2() {
    openSceneAndHidePanel("level2");
}

void level1::GoToSelection() {
    openSceneAndHidePanel("Selection1");
}

rt::Routine level1::levelUpCal() {
    co_await rt::WaitSeconds{1.5f};
    levelUpCall();
}

void level1::levelUpCall() {
    showLevelUp(*levelUp, *congratzSound, *explosion1, *levelUpSound);
}

void level1::callSpeakingSound() {
    if (SoundsManagerr* sounds = instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr"))
        sounds->speakingSound();
}

void level1::describe(rt::Schema& s) {
    s.field("magicShine", &level1::magicShine)
        .field("coin", &level1::coin)
        .field("TotalCoins", &level1::TotalCoins)
        .field("tempCoins", &level1::tempCoins)
        .field("coinsSound", &level1::coinsSound)
        .field("clickSound", &level1::clickSound)
        .field("completion", &level1::completion)
        .field("rubSound", &level1::rubSound)
        .field("explosion", &level1::explosion)
        .field("fillValue", &level1::fillValue)
        .field("statusSlider", &level1::statusSlider)
        .field("handIndi", &level1::handIndi)
        .field("bubbles", &level1::bubbles)
        .field("MaskCounter", &level1::MaskCounter)
        .field("isSteamerWorking", &level1::isSteamerWorking)
        .field("eyeBlink2", &level1::eyeBlink2)
        .field("isSound", &level1::isSound)
        .field("SoundOn", &level1::SoundOn)
        .field("SoundOff", &level1::SoundOff)
        .field("congratzSound", &level1::congratzSound)
        .field("levelUpSound", &level1::levelUpSound)
        .field("levelUp", &level1::levelUp)
        .field("explosion1", &level1::explosion1)
        .field("girl", &level1::girl)
        .field("shampoo", &level1::shampoo)
        .field("shower", &level1::shower)
        .field("towel", &level1::towel)
        .field("dryer", &level1::dryer)
        .field("conditioner", &level1::conditioner)
        .field("maskBrush", &level1::maskBrush)
        .field("maskHead", &level1::maskHead)
        .field("foam", &level1::foam)
        .field("maskHair", &level1::maskHair)
        .field("foam2", &level1::foam2)
        .field("hairDryer", &level1::hairDryer)
        .field("headCollider", &level1::headCollider)
        .field("dropSound", &level1::dropSound)
        .field("showerSound", &level1::showerSound)
        .field("dryerSound", &level1::dryerSound)
        .field("showerTurn2", &level1::showerTurn2)
        .field("towelTurn2", &level1::towelTurn2)
        .field("handR1", &level1::handR1)
        .field("handR", &level1::handR)
        .field("magnifier", &level1::magnifier)
        .field("oil", &level1::oil)
        .field("damageHair", &level1::damageHair)
        .field("magPositions", &level1::magPositions)
        .field("magnifierCount", &level1::magnifierCount)
        .field("dragSound", &level1::dragSound)
        .field("steamer", &level1::steamer)
        .field("steamerBtn", &level1::steamerBtn)
        .field("steamerSound", &level1::steamerSound)
        .field("steamerParticle", &level1::steamerParticle)
        .field("gridTools1", &level1::gridTools1)
        .field("isScissorTurn", &level1::isScissorTurn)
        .field("colorCount", &level1::colorCount)
        .field("scissor", &level1::scissor)
        .field("hairParticle", &level1::hairParticle)
        .field("combSound", &level1::combSound)
        .field("scissorSound", &level1::scissorSound)
        .field("spraySound", &level1::spraySound)
        .field("curlerSound", &level1::curlerSound);
    s.method("UpdateCoins", &level1::UpdateCoins)
        .method("CoinMove", &level1::CoinMove)
        .method("SoundSwitch", &level1::SoundSwitch)
        .method("GoTolevel1", &level1::GoTolevel1)
        .method("GoToLevel2", &level1::GoToLevel2)
        .method("GoToSelection", &level1::GoToSelection)
        .method("levelUpCall", &level1::levelUpCall)
        .method("towelRub", &level1::towelRub)
        .method("dryerRub", &level1::dryerRub)
        .method("conditionerRub", &level1::conditionerRub)
        .method("handRub1", &level1::handRub1)
        .method("magnifierMOveFun", &level1::magnifierMOveFun)
        .method("oilRub", &level1::oilRub)
        .method("handRub", &level1::handRub)
        .method("steamerWorkingFun", &level1::steamerWorkingFun)
        .method("steamerWorkingStopFun", &level1::steamerWorkingStopFun);
    s.routine("adLoad", &level1::adLoad)
        .routine("levelUpCal", &level1::levelUpCal)
        .routine("shampooCome", &level1::shampooCome)
        .routine("showerCome", &level1::showerCome)
        .routine("towelCome", &level1::towelCome)
        .routine("maskBrushCome", &level1::maskBrushCome)
        .routine("dryerCome", &level1::dryerCome)
        .routine("conditionerCome", &level1::conditionerCome)
        .routine("handRubBlink1", &level1::handRubBlink1)
        .routine("magnifierCome", &level1::magnifierCome)
        .routine("magnifierBlink", &level1::magnifierBlink)
        .routine("magnifierMOve", &level1::magnifierMOve)
        .routine("oilBlink", &level1::oilBlink)
        .routine("handRubBlink", &level1::handRubBlink)
        .routine("magnifierDone", &level1::magnifierDone)
        .routine("steamerCome", &level1::steamerCome)
        .routine("steamerIndi", &level1::steamerIndi)
        .routine("steamerDone", &level1::steamerDone)
        .routine("combCome", &level1::combCome);
}

} // namespace game
