/*
 * Starts the ad network, runs the banner and turns ad callbacks into log lines and bound events.
 * onBegin sets the request configuration and then initializes; the answer to that requests the
 * first banner and interstitial. Network callbacks are wrapped by handOver, so their work runs on
 * the main thread and is dropped when the controller is gone. report joins a callback to its line
 * and event through the callback table.
 */
#include "shell/ads/AdNetworkController.h"

#include "platform/ads/AdService.h"
#include "platform/ads/AppStateWatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/ads/AdHandOver.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

// "unspecified" when absent; any other word than the three counts as unspecified, with a line.
rt::ChildDirected childDirectedSetting() {
    std::string value = rt::Settings::current().getString("adChildDirected", "unspecified");
    if (value == "yes") return rt::ChildDirected::Yes;
    if (value == "no") return rt::ChildDirected::No;
    if (value != "unspecified")
        rt::logLine("settings: adChildDirected \"" + value +
                    "\" is not unspecified, yes or no; unspecified is used");
    return rt::ChildDirected::Unspecified;
}

} // namespace

void AdNetworkController::onCreate() {
    keepFirstInstance(Instance, *this);
}

void AdNetworkController::onBegin() {
    rt::AdService::setAppPauseOnBackground(true);
    rt::AdTargetingConfig config;
    config.childDirected = childDirectedSetting();
    config.testDeviceIds = rt::Settings::current().getStrings("adTestDevices");
    // Set before initialize, because the first ad requests are made from its answer and should
    // already fall under this configuration.
    rt::AdService::setRequestConfig(config);
    // this becomes a Ref inside handOver, which tests it on the main thread before the work runs,
    // so an answer that comes after the controller's end is ignored.
    rt::AdService::initialize(handOver(this, [](AdNetworkController& c, const rt::AdInitStatus& status) {
        c.HandleInitCompleteAction(status);
    }));
    rt::AppStateWatcher::subscribe(
        handOver(this, [](AdNetworkController& c, rt::AppState state) { c.OnAppStateChanged(state); }));
}

// The status is not looked at: both requests go out whatever it says.
void AdNetworkController::HandleInitCompleteAction(const rt::AdInitStatus&) {
    PrintStatus("Initialization complete.");
    RequestBannerAd();
    RequestAndLoadInterstitialAd();
}

void AdNetworkController::RequestBannerAd() {
    PrintStatus("Requesting Banner ad.");
    // Done before bannerView is overwritten, since afterwards the old banner could no longer be
    // reached from here.
    if (bannerView) bannerView->destroy();
    bannerView =
        rt::AdBanner::create(rt::Settings::current().getString("adBannerUnit"),
                             rt::AdSize::anchoredAdaptiveAt(rt::AdSize::kFullWidth), rt::AdPosition::Top);
    // Handlers are attached before load, so that a quick answer cannot arrive while nobody
    // listens.
    watch(*bannerView);
    bannerView->load(CreateAdRequest());
}

void AdNetworkController::watch(rt::AdBanner& banner) {
    using C = AdNetworkController;
    // Being constexpr, it can be used in the lambdas below without a capture.
    constexpr AdFormat kBanner = AdFormat::Banner;
    banner.loaded.add(handOver(this, [](C& c) { c.report(kBanner, AdCallback::Loaded); }));
    banner.failedToLoad.add(handOver(
        this, [](C& c, const rt::AdError& e) { c.report(kBanner, AdCallback::LoadFailed, e.message); }));
    banner.fullScreenOpened.add(handOver(this, [](C& c) { c.report(kBanner, AdCallback::Opened); }));
    banner.fullScreenClosed.add(handOver(this, [](C& c) { c.report(kBanner, AdCallback::Closed); }));
    // Skips report because the line also needs the currency and value; the table has no bound
    // event for Paid, so none is missed.
    banner.paid.add(
        handOver(this, [](C& c, const rt::AdValue& v) { c.PrintStatus(adPaidLine(kBanner, v)); }));
}

void AdNetworkController::ShowBannerAd() {
    // Null until the first RequestBannerAd, which normally comes with the initialization answer,
    // so an early call from scene data ends here.
    if (!bannerView) {
        PrintStatus("Banner ad cannot be shown: there is no banner yet.");
        return;
    }
    // A refusal by the ad library is logged instead of reaching the scene code that asked.
    try {
        bannerView->show();
    } catch (const rt::AdException& e) {
        PrintStatus(e.what());
    }
}

void AdNetworkController::RemoveBannerAd() {
    // Only hides: the banner stays held, so ShowBannerAd can bring it back without a new request.
    if (bannerView) bannerView->hide();
}

void AdNetworkController::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
}

void AdNetworkController::report(AdFormat format, AdCallback callback, const std::string& detail) {
    AdCallbackRow row = adCallbackRow(format, callback);
    // row.line must not be null, so callers pass only callbacks the format has; the four that the
    // banner's watch reports all have a text. A banner LoadFailed with detail "timeout" logs
    // "Banner ad failed to load with error: timeout" and then invokes OnAdFailedToLoadEvent.
    // Logging first puts the line ahead of anything the listeners log.
    PrintStatus(row.line + detail);
    switch (row.event) {
    case AdBoundEvent::None:
        break;
    case AdBoundEvent::Loaded:
        OnAdLoadedEvent.invoke();
        break;
    case AdBoundEvent::FailedToLoad:
        OnAdFailedToLoadEvent.invoke();
        break;
    case AdBoundEvent::Opening:
        OnAdOpeningEvent.invoke();
        break;
    case AdBoundEvent::Closed:
        OnAdClosedEvent.invoke();
        break;
    }
}

void AdNetworkController::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    rt::AdService::openAdInspector(
        handOver(this, [](AdNetworkController& c, const std::optional<rt::AdError>& error) {
            // An empty optional is the network's way of reporting success.
            if (error)
                c.PrintStatus("Ad inspector failed to open with error: " + error->message);
            else
                c.PrintStatus("Ad inspector opened successfully.");
        }));
}

void AdNetworkController::LoadConsentScene() {
    rt::runtime().openScene(rt::Settings::current().getString("adConsentScene"));
}

void AdNetworkController::setAdOpenBoolOn() {
    rt::runtime().keyStore().writeInt("appOpenAd", 0);
}

void AdNetworkController::PrintStatus(const std::string& message) {
    rt::logLine(message);
}

rt::AdQuery AdNetworkController::CreateAdRequest() const {
    rt::AdQuery query;
    std::string keyword = rt::Settings::current().getString("adKeyword");
    // Without a keyword in the settings the query stays plain, instead of carrying an empty
    // keyword.
    if (!keyword.empty()) query.addKeyword(keyword);
    return query;
}

void AdNetworkController::describe(rt::Schema& s) {
    using M = AdNetworkController;
    s.field("OnAdLoadedEvent", &M::OnAdLoadedEvent)
        .field("OnAdFailedToLoadEvent", &M::OnAdFailedToLoadEvent)
        .field("OnAdOpeningEvent", &M::OnAdOpeningEvent)
        .field("OnAdClosedEvent", &M::OnAdClosedEvent);
    // These strings are also used outside this list: ShowInterstitialAd passes
    // "RequestAndLoadInterstitialAd" to callLater, so a renamed entry must be changed there too.
    s.method("RequestBannerAd", &M::RequestBannerAd)
        .method("ShowBannerAd", &M::ShowBannerAd)
        .method("RemoveBannerAd", &M::RemoveBannerAd)
        .method("DestroyBannerAd", &M::DestroyBannerAd)
        .method("RequestAndLoadInterstitialAd", &M::RequestAndLoadInterstitialAd)
        .method("ShowInterstitialAd", &M::ShowInterstitialAd)
        .method("DestroyInterstitialAd", &M::DestroyInterstitialAd)
        .method("RequestAndLoadRewardedAd", &M::RequestAndLoadRewardedAd)
        .method("ShowRewardedAd", &M::ShowRewardedAd)
        .method("RequestAndLoadRewardedInterstitialAd", &M::RequestAndLoadRewardedInterstitialAd)
        .method("ShowRewardedInterstitialAd", &M::ShowRewardedInterstitialAd)
        .method("RequestAndLoadAppOpenAd", &M::RequestAndLoadAppOpenAd)
        .method("ShowAppOpenAd", &M::ShowAppOpenAd)
        .method("DestroyAppOpenAd", &M::DestroyAppOpenAd)
        .method("OpenAdInspector", &M::OpenAdInspector)
        .method("LoadConsentScene", &M::LoadConsentScene)
        .method("setAdOpenBoolOn", &M::setAdOpenBoolOn)
        .method("PrintStatus", &M::PrintStatus);
}

} // namespace game
