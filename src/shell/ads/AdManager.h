#pragma once
#include <string>

#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

class LoadSceneControl;

// Takes the loaders' hand-off: outside the splash "Load" it waits 2 s of real time and tells the
// scene's first loader to show its ad panel. Kept across scenes; later copies remove themselves.
class AdManager : public rt::SceneScript {
public:
    static inline rt::Ref<AdManager> Instance;

    // The loader found when the hand-off began.
    rt::Ref<LoadSceneControl> loadCtrl;

    void onCreate() override;
    void ShowInterstitialAd();
    void AdCall();
    rt::Routine AdFailCheck();
    void ShowBannerAd();
    void RemoveBannerAd() {}
    void CallIntilAd() {}
    void onInterstitialEvent(std::string eventName, std::string msg) {
        (void)eventName;
        (void)msg;
    }

    static void describe(rt::Schema& s);
};

} // namespace game
