/*
 * Opens the hair level and supplies the coin, sound, log and scene helpers its steps use. onBegin
 * publishes the instance and starts adLoad, which starts shampooCome 0.2 seconds later. Both go
 * through chainStep, which keeps their handles in chain_. onFrame acts only while isSteamerWorking
 * is set, and starts steamerDone once holdStep reports done.
 */
#include "levels/hair/level1/level1.h"

#include "levels/common/Coins.h"
#include "levels/common/LevelUpPanel.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/SoundIcon.h"
#include "levels/common/ToolArm.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

void level1::onBegin() {
    instance = this;
    showCoins(*TotalCoins);
    hideBar(*statusSlider);
    fillValue = 0;
    chainStep(adLoad());
}

// HoldFill: the steamer's bar grows while its button is held.
void level1::onFrame() {
    if (!isSteamerWorking) return;
    if (holdStep(*statusSlider) == HoldResult::done) chainStep(steamerDone());
}

rt::Routine level1::adLoad() {
    co_await rt::WaitSeconds{0.2f};
    chainStep(shampooCome());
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

// Takes the routine by value and moves it into the runtime. Handles are only appended here, so
// those of finished steps stay in the list.
void level1::chainStep(rt::Routine step) {
    chain_.push_back(startRoutine(std::move(step)));
}

void level1::trace(const std::string& what) {
    rt::logLine("level1: " + what);
}

void level1::SoundSwitch() {
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

void level1::openSceneAndHidePanel(const std::string& scene) {
    // Logged first, so a run shows the level's end even where that scene is not there yet.
    trace("open " + scene);
    rt::runtime().openScene(scene);
    // Touches a member after openScene, so it relies on this controller still existing when that
    // call returns.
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

// Does nothing more when instanceFor yields no manager, so steps can call it without checking.
void level1::callSpeakingSound() {
    if (SoundsManagerr* sounds = instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr"))
        sounds->speakingSound();
}

} // namespace game
