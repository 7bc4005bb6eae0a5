/*
 * Runs the title's entrance from onBegin, then answers its buttons. The button's slide and the
 * popIn routine start together and keep step only through their times, not through a completion
 * callback. Play goes through a routine started by name, which describe must therefore register;
 * the links and the sound icon are left to shared helpers.
 */
#include "shell/screens/MainController.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/AppLinks.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/helpers/SoundIcon.h"
#include "shell/sound/SoundManager.h"

namespace game {

namespace {
constexpr rt::EaseCurve kBounce = rt::EaseCurve::outBounce;
// Counted from onBegin: the slide lasts 1 s, so the first child pops 1 s after the button has come
// to rest.
constexpr float kPopInStart = 2;
constexpr float kPopTime = 0.5f;
} // namespace

void MainController::onBegin() {
    instance = this;
    playPart->stop();
    rt::tweenMove(*PlayButton, {{"position", playBtnPos->position()}, {"easeType", kBounce}, {"time", 1.f}});
    startRoutine(popIn());
}

// Waiting out each tween before the next makes the children follow one another: with three of
// them, the pops start at 2, 2.5 and 3 s.
rt::Routine MainController::popIn() {
    co_await rt::WaitSeconds(kPopInStart);
    for (int i = 0; i < PlayButton->childCount(); ++i) {
        rt::tweenScale(PlayButton->child(i),
                       {{"scale", rt::Vec3{1, 1, 1}}, {"easeType", kBounce}, {"time", kPopTime}});
        co_await rt::WaitSeconds(kPopTime);
    }
}

void MainController::ToSelection() {
    playPart->play();
    // The sound is optional: with no SoundManager the routine below still starts and the hub still
    // opens.
    if (SoundManager* sounds = instanceFor(SoundManager::instance, *this, "SoundManager"))
        sounds->PlayAudio("touch");
    startRoutineByName("goToSelection");
}

rt::Routine MainController::goToSelection() {
    co_await rt::WaitSeconds(1);
    rt::runtime().openScene("selection1");
}

void MainController::RateUs() {
    openAppPage("storeDetailsPrefix");
}

void MainController::MoreGame() {
    openSettingLink("storePage");
}

void MainController::SoundSwitch() {
    // The button is not passed in but read from the UI selection, so this has to run as the
    // response to a press on an object with a UiImage.
    rt::Ref<rt::SceneObject> pressed = rt::selectedUiObject();
    toggleSoundIcon(isSound, pressed->requirePart<rt::UiImage>(), SoundOn, SoundOff, "bgsound");
}

void MainController::describe(rt::Schema& s) {
    using M = MainController;
    s.field("playPart", &M::playPart)
        .field("playBtnPos", &M::playBtnPos)
        .field("PlayButton", &M::PlayButton)
        .field("SoundOn", &M::SoundOn)
        .field("SoundOff", &M::SoundOff);
    s.method("ToSelection", &M::ToSelection)
        .method("RateUs", &M::RateUs)
        .method("MoreGame", &M::MoreGame)
        .method("SoundSwitch", &M::SoundSwitch);
    s.routine("goToSelection", &M::goToSelection);
}

} // namespace game
