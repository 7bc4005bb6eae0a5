/*
 * Takes a scene name by one of two routes to openScene. Without an ad panel, LoadScene starts the
 * delay routine straight away; with one, the name is kept in toBeloadScene and CallIntilAd tries
 * the hand-off. A refused hand-off falls back to the same delay, while after an accepted one this
 * class opens nothing until LoadSceneAfterAd is called. LoadSceneWithAds stands apart from both:
 * it waits and opens without asking AdManager.
 */
#include "shell/screens/LoadSceneControl.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdPanelControl.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

void LoadSceneControl::LoadScene(std::string str) {
    if (!adPanelCtrl) {
        rt::logLine("showing load Panel 2");
        startRoutine(openAfterDelay(str));
        return;
    }
    // Kept before CallIntilAd, since both its fallback and LoadSceneAfterAd read the name from
    // here; a later request replaces it.
    toBeloadScene = str;
    rt::logLine("showing load Panel 1");
    CallIntilAd();
}

void LoadSceneControl::CallIntilAd() {
    rt::logLine("Init called");
    ShowLoadPanel();
    if (handOff()) return;
    // Nobody would call back: go on without the ad panel.
    HideLoadPanel();
    startRoutine(openAfterDelay(toBeloadScene));
}

// True means that ShowInterstitialAd was called and the caller must wait; false leaves the caller
// to open the scene itself.
bool LoadSceneControl::handOff() {
    AdManager* ads = instanceFor(AdManager::Instance, *this, "AdManager");
    if (!ads) return false;
    if (rt::runtime().activeSceneName() == "Load") {
        rt::logLine(describeForFault() + ": no ad hand-off in \"Load\"");
        return false;
    }
    ads->ShowInterstitialAd();
    return true;
}

void LoadSceneControl::ShowLoadPanel() {
    if (!loadPanel) return;
    rt::logLine("showing load Panel");
    loadPanel->setActive(true);
}

void LoadSceneControl::HideLoadPanel() {
    if (loadPanel) loadPanel->setActive(false);
}

void LoadSceneControl::LoadSceneAfterAdFail() {
    HideLoadPanel();
    adPanelCtrl->object().setActive(true);
}

void LoadSceneControl::LoadSceneAfterAd() {
    startRoutine(openAfterDelay(toBeloadScene));
}

// The name comes by value, so the coroutine holds its own copy across the wait and a later change
// of toBeloadScene does not reach it.
rt::Routine LoadSceneControl::openAfterDelay(std::string scene) {
    co_await rt::WaitSeconds(delayTime);
    rt::runtime().openScene(scene);
}

void LoadSceneControl::LoadSceneWithAds(std::string str) {
    ExtensionMethods::EnableDrag(object(), false);
    startRoutine(openWithAds(str));
}

rt::Routine LoadSceneControl::openWithAds(std::string scene) {
    co_await rt::WaitSeconds(delayTime);
    rt::runtime().openScene(scene);
    ExtensionMethods::setAlpha(object(), 1);
    object().setActive(false);
}

// Counts before it writes, so the first call shows "Ad Opened:1".
void LoadSceneControl::AdOPened() {
    ++txtC;
    OPTxt->setText("Ad Opened:" + std::to_string(txtC));
}

void LoadSceneControl::describe(rt::Schema& s) {
    using M = LoadSceneControl;
    s.field("OPTxt", &M::OPTxt)
        .field("adPanelCtrl", &M::adPanelCtrl)
        .field("loadPanel", &M::loadPanel)
        .field("delayTime", &M::delayTime);
    s.method("LoadScene", &M::LoadScene)
        .method("LoadSceneWithAds", &M::LoadSceneWithAds)
        .method("CallIntilAd", &M::CallIntilAd)
        .method("ShowLoadPanel", &M::ShowLoadPanel)
        .method("HideLoadPanel", &M::HideLoadPanel)
        .method("LoadSceneAfterAdFail", &M::LoadSceneAfterAdFail)
        .method("LoadSceneAfterAd", &M::LoadSceneAfterAd)
        .method("AdOPened", &M::AdOPened);
}

} // namespace game
