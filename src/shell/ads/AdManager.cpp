/*
 * Passes control back to a scene's loader after a delay: ShowInterstitialAd starts the routine and
 * remembers the loader, and the routine calls that loader when its wait ends. No ad is requested
 * here.
 */
#include "shell/ads/AdManager.h"

#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/screens/LoadSceneControl.h"

namespace game {

void AdManager::onCreate() {
    rt::logLine("From Awake ad");
    keepFirstInstance(Instance, *this);
}

void AdManager::ShowInterstitialAd() {
    if (rt::runtime().activeSceneName() == "Load") return;
    rt::logLine("Interstetial is calleedddddddddvvvvvvvvvvvvvvv");
    AdCall();
    // Setting this after AdCall is early enough, because the routine reads loadCtrl only after its
    // wait.
    loadCtrl = rt::runtime().findFirstOfType<LoadSceneControl>();
}

void AdManager::AdCall() {
    // The string is the name under which describe registers the routine, so the two must change
    // together.
    startRoutineByName("AdFailCheck");
}

rt::Routine AdManager::AdFailCheck() {
    co_await rt::WaitRealSeconds(2);
    // The loader's scene may have ended meanwhile.
    if (loadCtrl.alive()) loadCtrl->LoadSceneAfterAdFail();
}

void AdManager::ShowBannerAd() {
    rt::logLine("Banner is called");
}

void AdManager::describe(rt::Schema& s) {
    using M = AdManager;
    s.field("loadCtrl", &M::loadCtrl);
    s.method("ShowInterstitialAd", &M::ShowInterstitialAd)
        .method("AdCall", &M::AdCall)
        .method("ShowBannerAd", &M::ShowBannerAd)
        .method("RemoveBannerAd", &M::RemoveBannerAd)
        .method("CallIntilAd", &M::CallIntilAd);
    s.routine("AdFailCheck", &M::AdFailCheck);
}

} // namespace game
