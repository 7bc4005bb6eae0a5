// The braid salons' frame: the opening, coins, the sound button, the scene buttons and the
// helpers their steps share.
#include "levels/hair/BraidSalonCore.h"

#include "levels/common/Coins.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ScrollHint.h"
#include "levels/common/SoundIcon.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/BraidBrush.h"
#include "levels/hair/BraidShared.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {
constexpr float kBrushMoveTime = 0.5f;
} // namespace

// BraidSalon::onBegin sets the static instance before calling this, so it is in place before the
// routine and the scroll hint start.
void BraidSalonCore::open() {
    showCoins(*TotalCoins);
    resetBar(*statusSlider, fillValue);
    // The callback is given as a string, so renaming tweenOnUpdateCallBack1 means changing it here
    // too.
    startScrollHint(object(), sb->value(), 0, 2, "tweenOnUpdateCallBack1");
    startRoutine(adLoad());
}

rt::Routine BraidSalonCore::adLoad() {
    co_await rt::WaitSeconds{0.2f};
    gridTool->setActive(true);
}

void BraidSalonCore::tweenOnUpdateCallBack1(float newValue) {
    sb->setValue(newValue);
}

// Keeps the result in tempCoins, which CoinMove logs afterwards; the update therefore has to come
// before that trace.
void BraidSalonCore::UpdateCoins(int coins) {
    tempCoins = updateCoins(*coinsSound, *TotalCoins, coins);
}

void BraidSalonCore::CoinMove() {
    UpdateCoins(1);
    playCoinClip(*coin);
    trace("TotalCoins " + rt::toText(tempCoins));
}

// Takes the icon from the currently selected UI object, so it must run from a press on a button
// that carries a UiImage.
void BraidSalonCore::SoundSwitch() {
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

void BraidSalonCore::trace(const std::string& what) const {
    rt::logLine(std::string(traits().className) + ": " + what);
}

// Logged first, so a run shows the level's end even where that scene is not there. The panel
// stays: the scene is replaced at once.
void BraidSalonCore::openNamedScene(const std::string& scene) const {
    trace("open " + scene);
    rt::runtime().openScene(scene);
}

void BraidSalonCore::GoTolevel3() {
    openNamedScene("level3");
}

void BraidSalonCore::GoToSelection() {
    openNamedScene("Selection1");
}

void BraidSalonCore::MoreGame() {
    rt::openLink(rt::Settings::current().getString("developerPage"));
}

// Checks current against each size in turn and logs the first that is too small. With current 11
// and sizes {12, 11}, the first passes, the second logs "style 11 has no entry (11 there)" and the
// result is false.
bool BraidSalonCore::currentWithin(const char* handler, std::initializer_list<size_t> sizes) const {
    for (size_t size : sizes) {
        if (current >= 0 && static_cast<size_t>(current) < size) continue;
        rt::logLine(std::string(traits().className) + "." + handler + ": style " + rt::toText(current) +
                    " has no entry (" + rt::toText(static_cast<int>(size)) + " there)");
        return false;
    }
    return true;
}

void BraidSalonCore::armBrush(rt::SceneObject& brush) {
    armTool<BraidBrush>(brush);
}

// Not pressable, not following the finger, its tip off.
void BraidSalonCore::lockBrush(rt::SceneObject& brush) {
    lockTool<BraidBrush>(brush, Pulse::keep);
    setTip(brush, false);
}

// The place is local to the brush's parent, not a world position as in the grid moves.
void BraidSalonCore::moveBrush(rt::SceneObject& brush, rt::Vec3 place) {
    moveLocal(brush, place, kBrushMoveTime);
}

// The passed tool sound stops at once, after the reward sounds have started. Without a
// SoundsManagerr instance only the spoken line is left out.
void BraidSalonCore::stepPaid(rt::SoundSource& sound) {
    explosion->play();
    if (SoundsManagerr* sounds = instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr"))
        sounds->speakingSound();
    CoinMove();
    completion->play();
    sound.stop();
}

// The children include the pressed button, so its own scale must be written after the loop or the
// siblings' scale would replace it.
void markPressed(rt::SceneObject& pressed, rt::Vec3 siblings, rt::Vec3 own) {
    for (rt::SceneObject* sibling : parentOf(pressed).children()) sibling->setLocalScale(siblings);
    pressed.setLocalScale(own);
}

// Stops both tool sounds one second after it starts, whichever brush step began it.
rt::Routine BraidSalonCore::stopToolSound() {
    co_await rt::WaitSeconds{1.0f};
    combSound->stop();
    rubSound->stop();
    resetBar(*statusSlider, fillValue);
}

} // namespace game
