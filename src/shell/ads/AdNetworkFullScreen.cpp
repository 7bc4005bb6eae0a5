// The full-screen formats of the ad network controller: interstitial, rewarded, rewarded
// interstitial and app-open ads, their load results and their events.
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "shell/ads/AdHandOver.h"
#include "shell/ads/AdNetworkController.h"

namespace game {

namespace {
// Reads an ad unit id from the settings at each load, so the current value is used.
std::string unit(const char* key) {
    return rt::Settings::current().getString(key);
}
} // namespace

template <class T>
bool AdNetworkController::takeLoaded(AdFormat format, std::shared_ptr<T> ad,
                                     const std::optional<rt::AdError>& error, std::shared_ptr<T>& slot) {
    // Tested first, so an answer with both an error and an ad counts as a failure. Both early
    // returns leave slot as it was.
    if (error) {
        report(format, AdCallback::LoadFailed, error->message);
        return false;
    }
    if (!ad) {
        report(format, AdCallback::LoadEmpty);
        return false;
    }
    // The table has no event for Loaded in the full-screen formats, so no listener runs before
    // slot is filled.
    report(format, AdCallback::Loaded);
    slot = ad;
    // Holding and watching happen in the same main-thread step, so no main-thread caller can show
    // the ad before its handlers are attached.
    watch(*ad, format);
    return true;
}

template <class T>
rt::AdLoadCallback<T> AdNetworkController::onLoaded(AdFormat format,
                                                    std::shared_ptr<T> AdNetworkController::*slot) {
    // slot is a pointer to a member, not a reference, so it is resolved against c only after
    // handOver has found the controller alive. App-open ads use their own lambda because they also
    // set an expiry time.
    return handOver(this, [format, slot](AdNetworkController& c, const std::shared_ptr<T>& ad,
                                         const std::optional<rt::AdError>& error) {
        c.takeLoaded(format, ad, error, c.*slot);
    });
}

void AdNetworkController::watch(rt::AdFullScreen& ad, AdFormat format) {
    using C = AdNetworkController;
    // Builds the handler for callbacks without arguments. For a rewarded ad,
    // plain(AdCallback::Closed) logs "Rewarded ad closed." and invokes OnAdClosedEvent.
    auto plain = [this, format](AdCallback callback) {
        return handOver(this, [format, callback](C& c) { c.report(format, callback); });
    };
    ad.opened.add(plain(AdCallback::Opened));
    ad.closed.add(plain(AdCallback::Closed));
    ad.impression.add(plain(AdCallback::Impression));
    ad.clicked.add(plain(AdCallback::Clicked));
    ad.failedToShow.add(handOver(this, [format](C& c, const rt::AdError& e) {
        // An ad that did not show brings no return to the foreground. Left set, the flag would
        // swallow the player's next real return.
        c.ownAdShowing_ = false;
        c.report(format, AdCallback::FailedToShow, e.message);
    }));
    ad.paid.add(
        handOver(this, [format](C& c, const rt::AdValue& v) { c.PrintStatus(adPaidLine(format, v)); }));
}

void AdNetworkController::RequestAndLoadInterstitialAd() {
    PrintStatus("Requesting Interstitial ad.");
    // Empties the slot at once, so until the new ad arrives ShowInterstitialAd answers that none
    // is ready.
    DestroyInterstitialAd();
    rt::AdInterstitial::load(unit("adInterstitialUnit"), CreateAdRequest(),
                             onLoaded(AdFormat::Interstitial, &AdNetworkController::interstitialAd));
}

void AdNetworkController::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->canShow()) {
        // Raised before show, so the flag is already up when the app state changes because of the
        // ad.
        showingOwnAd();
        interstitialAd->show();
        PrintStatus("Interstitial ad is shown");
    } else {
        PrintStatus("Interstitial ad is not ready yet.");
    }
    // Reached on both paths, so a missing ad is requested again just as a shown one is replaced.
    callLater("RequestAndLoadInterstitialAd", 3);
}

void AdNetworkController::DestroyInterstitialAd() {
    // Lets the first load call this while nothing is held.
    if (!interstitialAd) return;
    interstitialAd->destroy();
    interstitialAd.reset();
}

void AdNetworkController::RequestAndLoadRewardedAd() {
    PrintStatus("Requesting Rewarded ad.");
    rt::AdRewarded::load(unit("adRewardedUnit"), CreateAdRequest(),
                         onLoaded(AdFormat::Rewarded, &AdNetworkController::rewardedAd));
}

void AdNetworkController::ShowRewardedAd() {
    if (!rewardedAd) {
        PrintStatus("Rewarded ad is not ready yet.");
        return;
    }
    showingOwnAd();
    // The reward is only written to the log; no game state changes here.
    rewardedAd->show(handOver(this, [](AdNetworkController& c, const rt::AdReward& reward) {
        c.PrintStatus("Rewarded ad granted a reward: " + rt::toText(reward.amount));
    }));
}

void AdNetworkController::RequestAndLoadRewardedInterstitialAd() {
    PrintStatus("Requesting Rewarded Interstitial ad.");
    rt::AdRewardedInterstitial::load(
        unit("adRewardedInterstitialUnit"), CreateAdRequest(),
        onLoaded(AdFormat::RewardedInterstitial, &AdNetworkController::rewardedInterstitialAd));
}

void AdNetworkController::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        PrintStatus("Rewarded Interstitial ad is not ready yet.");
        return;
    }
    showingOwnAd();
    rewardedInterstitialAd->show(handOver(this, [](AdNetworkController& c, const rt::AdReward& reward) {
        c.PrintStatus("Rewarded interstitial granded a reward: " + rt::toText(reward.amount));
    }));
}

void AdNetworkController::RequestAndLoadAppOpenAd() {
    PrintStatus("Requesting App Open ad.");
    DestroyAppOpenAd();
    rt::AdAppOpen::load(unit("adAppOpenUnit"), rt::AdOrientation::Portrait, CreateAdRequest(),
                        handOver(this, [](AdNetworkController& c, const std::shared_ptr<rt::AdAppOpen>& ad,
                                          const std::optional<rt::AdError>& error) {
                            // The expiry runs from the moment the ad is held, not from the
                            // request: held at 10:00 with the default four hours, it lapses at
                            // 14:00. A failed load leaves the old time, which does not matter
                            // while the slot is empty.
                            if (c.takeLoaded(AdFormat::AppOpen, ad, error, c.appOpenAd))
                                c.appOpenExpireTime = rt::localNow() + c.APPOPEN_TIMEOUT;
                        }));
}

void AdNetworkController::ShowAppOpenAd() {
    if (!IsAppOpenAdAvailable()) return;
    // An app-open ad also ends in a return to the foreground; without the flag that return would
    // bring up the next one.
    showingOwnAd();
    appOpenAd->show();
    RequestAndLoadAppOpenAd();
}

void AdNetworkController::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->destroy();
    appOpenAd.reset();
}

bool AdNetworkController::IsAppOpenAdAvailable() const {
    // The null test must come first, as canShow is called through the pointer. The comparison is
    // strict, so at the exact expiry time the ad no longer counts.
    return appOpenAd && appOpenAd->canShow() && rt::localNow() < appOpenExpireTime;
}

void AdNetworkController::OnAppStateChanged(rt::AppState state) {
    PrintStatus(std::string("App State is ") + rt::appStateName(state));
    // Other states leave the flag alone, so going to the background during an ad does not use it
    // up.
    if (state != rt::AppState::Foreground) return;
    // Reads and clears the flag in one step, so one shown ad excuses one return. After an
    // interstitial the first return finds true and stops here; the next finds false and may show
    // an app-open ad.
    if (std::exchange(ownAdShowing_, false)) return;
    ShowAppOpenAd();
}

} // namespace game
