// The hub's strip of girls and its level panel, and the small buttons.
#include "shell/hub/selection1.h"

#include "platform/core/Index.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollView.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/ObjectParts.h"
#include "shell/helpers/SoundIcon.h"

namespace game {

namespace {

constexpr float kOpeningWait = 0.5f;
// Ten times as long as the scroll to a girl, 2 against 0.2.
constexpr float kOpeningScroll = 2;
constexpr float kHintWait = 3;
constexpr float kGirlScroll = 0.2f;
// How long the girls stay untouchable after a tap or a close.
constexpr float kLockOut = 0.5f;

// A locked girl wears her badge: an active child tagged "band".
bool wearsBadge(const rt::SceneObject& girl) {
    // Looks at direct children only. An inactive badge does not count, so switching it off is
    // enough for releaseGirls to give the girl her touch area back.
    for (const rt::SceneObject* child : girl.children())
        if (child->activeSelf() && child->compareTag("band")) return true;
    return false;
}

} // namespace

// Sets the strip up and starts two independent routines: the scroll begins after half a second,
// and the pointing hand appears after three.
void selection1::onBegin() {
    instance = this;
    bgScroll->setActive(true);
    startRoutine(openingScroll());
    startRoutine(hint());
    applyDeco();
    // Locked girls are shown as well; what sets them apart is the badge and the touch area.
    for (const auto& girl : girls) girl->setActive(true);
}

// The wait comes first, so the strip stands still for a moment before it moves to 0 from wherever
// the bar is then.
rt::Routine selection1::openingScroll() {
    co_await rt::WaitSeconds(kOpeningWait);
    scrollTo(0, kOpeningScroll);
}

rt::Routine selection1::hint() {
    co_await rt::WaitSeconds(kHintWait);
    handPointer->setActive(true);
}

// Number tweens on one object run side by side, so a girl's scroll and the opening one both run.
void selection1::scrollTo(float value, float time) {
    // The tween starts from the bar's current value, so a new scroll does not jump. The callback
    // is given by name and must match the string registered in describe.
    ExtensionMethods::ValueUpdate(object(), sb->value(), value, time, object(), "tweenOnUpdateCallBack1");
}

void selection1::tweenOnUpdateCallBack1(float newValue) {
    sb->setValue(newValue);
}

// Only the horizontal drag is switched; setting the bar's value through the tween does not go
// through here.
void selection1::setScrolling(bool on) {
    bgScroll->requirePart<rt::UiScrollView>().setHorizontal(on);
}

// The panel's first child takes touches only between the end of lockOut and the start of
// releaseGirls, so a tap during either half-second wait does not reach it.
void selection1::setPanelTouch(bool on) {
    btnPanel->child(0).requirePart<rt::UiImage>().setRaycastTarget(on);
}

void selection1::clickOnGirl(rt::Ref<rt::SceneObject> currentGir) {
    // One check covers the three arrays read below. With 8, 8 and 7 entries a girl named "7" is
    // refused here, before the scroll, the panel or the stored choice has changed.
    std::optional<int> i =
        indexBelow(*currentGir, {girlPos.size(), girlsNameSprite.size(), namesSounds.size()}, "girl");
    if (!i) return;
    // Dragging stops before the tween starts, so the player's finger does not pull against it. It
    // stays off until releaseGirls.
    setScrolling(false);
    scrollTo(girlPos[*i], kGirlScroll);
    handPointer->setActive(false);
    btnPanel->setActive(true);
    gName->requirePart<rt::UiImage>().setSprite(girlsNameSprite[*i]);
    namesSounds[*i]->play();
    // girlItems reads this key back to choose what it shows.
    rt::runtime().keyStore().writeInt("girlSelected", *i);
    startRoutine(lockOut());
}

// Takes touch away from the girls before the wait and gives it to the panel after it, so a quick
// second tap hits neither. The girls stay off until the panel is closed.
rt::Routine selection1::lockOut() {
    for (const auto& girl : girls) setHitBox(*girl, false);
    co_await rt::WaitSeconds(kLockOut);
    setPanelTouch(true);
}

void selection1::btnPanelClose() {
    startRoutine(releaseGirls());
}

// Undoes lockOut in the same manner: the panel loses its touch first, and the girls and the
// dragging come back half a second later.
rt::Routine selection1::releaseGirls() {
    setPanelTouch(false);
    // The badges are read after this wait, so a girl whose badge goes off during it is released
    // too.
    co_await rt::WaitSeconds(kLockOut);
    // A girl still locked keeps her touch area off.
    for (const auto& girl : girls)
        if (!wearsBadge(*girl)) setHitBox(*girl, true);
    setScrolling(true);
}

void selection1::gotoLevel(std::string levelName) {
    selecSound->play();
    // Puts the effect on the pressed button, which means this handler has to be called from a
    // press, while a UI object is selected.
    clickParticle->object().setPosition(rt::selectedUiObject()->position());
    clickParticle->play();
    rt::runtime().openScene(levelName);
}

void selection1::SoundSwitch() {
    rt::Ref<rt::SceneObject> pressed = rt::selectedUiObject();
    // The icon is changed on the pressed button's own image, so the class keeps no reference to
    // that button.
    toggleSoundIcon(isSound, pressed->requirePart<rt::UiImage>(), SoundOn, SoundOff, "bgsound");
}

void selection1::MoreGame() {
    // The address is read from the settings at each press, so it can change without a change here.
    rt::openLink(rt::Settings::current().getString("developerPage"));
}

void selection1::GoToMain() {
    selecSound->play();
    rt::runtime().openScene("MainScene");
}

void selection1::replay() {
    rt::runtime().openScene("selection1");
}

void selection1::BigBannerClose() {
    adLoadBg->setActive(false);
}

void selection1::describe(rt::Schema& s) {
    using M = selection1;
    s.field("adLoadBg", &M::adLoadBg)
        .field("sb", &M::sb)
        .field("bgScroll", &M::bgScroll)
        .field("clickParticle", &M::clickParticle)
        .field("handPointer", &M::handPointer)
        .field("selecSound", &M::selecSound)
        .field("girlPos", &M::girlPos)
        .field("btnPanel", &M::btnPanel)
        .field("girls", &M::girls)
        .field("gName", &M::gName)
        .field("girlsNameSprite", &M::girlsNameSprite)
        .field("namesSounds", &M::namesSounds)
        .field("SoundOn", &M::SoundOn)
        .field("SoundOff", &M::SoundOff)
        .field("lightObj", &M::lightObj)
        .field("decobuttons", &M::decobuttons)
        .field("decoGrids", &M::decoGrids)
        .field("homebtn", &M::homebtn)
        .field("decotn", &M::decotn)
        .field("backbtn", &M::backbtn)
        .field("mirrorObj", &M::mirrorObj)
        .field("tableObj", &M::tableObj)
        .field("bedObj", &M::bedObj)
        .field("chairObj", &M::chairObj)
        .field("QaleenObj", &M::QaleenObj);
    // These strings are the names used for calls from outside C++. The one for
    // tweenOnUpdateCallBack1 is also written out in scrollTo, so the two must be changed together.
    s.method("gotoLevel", &M::gotoLevel)
        .method("btnPanelClose", &M::btnPanelClose)
        .method("tweenOnUpdateCallBack1", &M::tweenOnUpdateCallBack1)
        .method("showDecoration", &M::showDecoration)
        .method("cross", &M::cross)
        .method("changeLight", &M::changeLight)
        .method("changemirro", &M::changemirro)
        .method("changetable", &M::changetable)
        .method("changebed", &M::changebed)
        .method("changechair", &M::changechair)
        .method("changeQaleen", &M::changeQaleen)
        .method("SoundSwitch", &M::SoundSwitch)
        .method("MoreGame", &M::MoreGame)
        .method("GoToMain", &M::GoToMain)
        .method("replay", &M::replay)
        .method("BigBannerClose", &M::BigBannerClose);
}

} // namespace game
