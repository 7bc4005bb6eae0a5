#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdAppOpen.h"
#include "platform/ads/AdBanner.h"
#include "platform/ads/AdInterstitial.h"
#include "platform/ads/AdRewarded.h"
#include "platform/ads/AdRewardedInterstitial.h"
#include "platform/ads/AdTypes.h"
#include "platform/core/LocalTime.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"
#include "shell/ads/AdCallbackTable.h"

namespace rt {
class Schema;
}

namespace game {

// The game's link to the ad network: starts it at launch, keeps a top banner and an interstitial
// loaded, and offers the other formats to scene data. Kept across scenes; later copies remove
// themselves. The network answers on its own thread; every answer is handed to the frame first.
class AdNetworkController : public rt::SceneScript {
public:
    static inline rt::Ref<AdNetworkController> Instance;

    rt::TimeSpan APPOPEN_TIMEOUT = rt::TimeSpan::fromHours(4);
    rt::LocalDateTime appOpenExpireTime;
    // Empty when none is held.
    std::shared_ptr<rt::AdAppOpen> appOpenAd;
    std::shared_ptr<rt::AdBanner> bannerView;
    std::shared_ptr<rt::AdInterstitial> interstitialAd;
    std::shared_ptr<rt::AdRewarded> rewardedAd;
    std::shared_ptr<rt::AdRewardedInterstitial> rewardedInterstitialAd;
    rt::BoundEvent OnAdLoadedEvent;
    rt::BoundEvent OnAdFailedToLoadEvent;
    rt::BoundEvent OnAdOpeningEvent;
    rt::BoundEvent OnAdClosedEvent;

    void onCreate() override;
    void onBegin() override;
    void HandleInitCompleteAction(const rt::AdInitStatus& status);

    void RequestBannerAd();
    void ShowBannerAd();
    void RemoveBannerAd();
    void DestroyBannerAd();

    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void OnAppStateChanged(rt::AppState state);

    void OpenAdInspector();
    void LoadConsentScene();
    void setAdOpenBoolOn();
    void PrintStatus(const std::string& message);
    rt::AdQuery CreateAdRequest() const;

    static void describe(rt::Schema& s);

private:
    // A load's answer, on the frame: the error first, then a missing ad; else the ad is held and
    // its events are watched. True when the ad is held.
    template <class T>
    bool takeLoaded(AdFormat format, std::shared_ptr<T> ad, const std::optional<rt::AdError>& error,
                    std::shared_ptr<T>& slot);
    void watch(rt::AdFullScreen& ad, AdFormat format);
    void watch(rt::AdBanner& banner);
    // The line of a callback (with its detail), then the bound event it invokes.
    void report(AdFormat format, AdCallback callback, const std::string& detail = "");
    // A full-screen ad of ours was asked to show: the next return to the foreground is the end of
    // that ad, not the player coming back, so it brings no app-open ad.
    void showingOwnAd() { ownAdShowing_ = true; }
    bool ownAdShowing_ = false;

    template <class T>
    rt::AdLoadCallback<T> onLoaded(AdFormat format, std::shared_ptr<T> AdNetworkController::*slot);
};

} // namespace game
