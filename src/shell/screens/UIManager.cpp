/*
 * Collects the scene's sound sources at begin and from then on works from that list, so a source
 * created later is not switched by the button. Sound and onDeactivated share the muted list:
 * muting fills it, and unmuting or leaving empties it. The coins turn every frame, independently
 * of the rest.
 */
#include "shell/screens/UIManager.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/AppLinks.h"
#include "shell/screens/LoadSceneControl.h"

namespace game {

namespace {
constexpr float kScrollDelay = 0.3f;
// Degrees per second about each coin's own y axis.
constexpr float kCoinSpeeds[] = {50, 60, 40};
} // namespace

void UIManager::onBegin() {
    setScroll();
    audios.clear();
    for (rt::SoundSource* s : rt::runtime().findAllOfType<rt::SoundSource>()) audios.emplace_back(s);
}

void UIManager::setScroll() {
    // Set now and once more after 0.3 s, so whatever moves the bar in between is overridden.
    newScrollBar->setValue(1);
    startRoutineByName("scrollValue");
}

rt::Routine UIManager::scrollValue() {
    co_await rt::WaitSeconds(kScrollDelay);
    newScrollBar->setValue(1);
}

void UIManager::onFrame() {
    float dt = rt::gameClock().deltaTime();
    const rt::Ref<rt::SceneObject>* coins[] = {&coin1, &coin2, &coin3};
    // Scaled by the frame time, so the speed does not depend on the frame rate: at 50 degrees per
    // second, a 0.02 s frame turns the first coin by 1 degree.
    for (int i = 0; i < 3; ++i) (*coins[i])->rotate({0, 1, 0}, kCoinSpeeds[i] * dt);
}

void UIManager::Selection() {
    // Goes through the loader, with its delay and possible ad hand-off; GotoSelection opens the
    // same scene directly.
    loadCtrl->LoadScene("Selection");
}

void UIManager::GotoSelection() {
    rt::runtime().openScene("Selection");
}

// isSound holds what the next press will do. It starts false, so the first press shows SoundOff
// and disables the sources, and the second shows soundOn and enables them.
void UIManager::Sound() {
    rt::Ref<rt::SceneObject> pressed = rt::selectedUiObject();
    pressed->requirePart<rt::UiImage>().setSprite(isSound ? soundOn : SoundOff);
    enableAll(isSound);
    isSound = !isSound;
}

void UIManager::enableAll(bool on) {
    if (on) muted.clear();
    for (const rt::Ref<rt::SoundSource>& s : audios) {
        if (!s) continue;
        // Only sources that were on are recorded, so leaving the menu does not switch on one that
        // was already off.
        if (!on && s->enabled()) muted.push_back(s);
        s->setEnabled(on);
    }
}

void UIManager::onDeactivated() {
    for (const rt::Ref<rt::SoundSource>& s : muted)
        if (s) s->setEnabled(true);
    muted.clear();
}

void UIManager::RateUs() {
    openAppPage("storeDetailsPrefix");
}

void UIManager::describe(rt::Schema& s) {
    using M = UIManager;
    s.field("loadCtrl", &M::loadCtrl)
        .field("newScrollBar", &M::newScrollBar)
        .field("coin1", &M::coin1)
        .field("coin2", &M::coin2)
        .field("coin3", &M::coin3)
        .field("soundOn", &M::soundOn)
        .field("SoundOff", &M::SoundOff);
    s.method("setScroll", &M::setScroll)
        .method("Selection", &M::Selection)
        .method("GotoSelection", &M::GotoSelection)
        .method("Sound", &M::Sound)
        .method("RateUs", &M::RateUs);
    s.routine("scrollValue", &M::scrollValue);
}

} // namespace game
