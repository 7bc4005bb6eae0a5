/*
 * Runs AdNetworkController against the fixture's scripted ad network and checks the log, the calls
 * the network received and the probe's events. Requests and shows are calls on the controller; the
 * network answers on its own thread, and the answers wait in MainThreadQueue until a frame runs
 * them, so a test has to settle or run time before it looks for them. The log lines of one step
 * are cut out with mark and since, network calls with callsSince. Built with false, the fixture
 * requests no ad at launch, so the first request gets id 1.
 */
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "platform/core/MainThread.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"

using namespace rt;
using namespace game;
using namespace game::test;
using Lines = std::vector<std::string>;

TEST(AdNetworkController, LaunchConfiguresStartsThenRequestsTheBannerAndOneInterstitial) {
    ControllerFixture c;
    // Stops short of taking in the network's answer, so the three startup calls can be checked by
    // themselves: the configuration must be sent before initialize.
    c.start(false);
    c.f.run(1);
    EXPECT_EQ(
        c.net.calls(),
        (Lines{"setAppPauseOnBackground on",
               "setRequestConfig childDirected=unspecified testDevices=SIMULATOR,device-1", "initialize"}));
    // The network has answered on its thread; nothing of it is on the frame yet.
    c.net.flush();
    // After flush the network thread has left one queued callback; the completion line must not
    // appear until a frame takes it.
    EXPECT_EQ(c.f.runtime.service<MainThreadQueue>().pending(), 1u);
    EXPECT_FALSE(c.f.logHas("Initialization complete."));
    c.settle();
    // The 3 skips the startup calls. Ids run on across the kinds of ad, so the banner is #1 and
    // the interstitial #2.
    EXPECT_EQ(c.callsSince(3),
              (Lines{"create banner #1 unit=banner size=anchored adaptive full width position=top",
                     "load banner #1 keywords=kids", "load interstitial #2 unit=inter keywords=kids"}));
    EXPECT_EQ(c.f.log(),
              (Lines{"Initialization complete.", "Requesting Banner ad.", "Requesting Interstitial ad.",
                     "Banner ad loaded.", "Banner ad received a paid event. (currency: USD, value: 1000",
                     "Interstitial ad loaded."}));
    EXPECT_TRUE(c.ads->bannerView && c.ads->interstitialAd && c.ads->interstitialAd->canShow());
    EXPECT_EQ(c.probe.calls, Lines{"Loaded"});
}

TEST(AdNetworkController, ChildDirectedTreatmentComesFromTheSetting) {
    struct Row {
        const char* value; // null: absent
        ChildDirected expected;
        int lines;
    };
    // The match is exact and by case: Yes with a capital falls back to Unspecified and logs one
    // line. An absent setting gives the same value silently.
    for (Row row : {Row{nullptr, ChildDirected::Unspecified, 0},
                    Row{"unspecified", ChildDirected::Unspecified, 0}, Row{"yes", ChildDirected::Yes, 0},
                    Row{"no", ChildDirected::No, 0}, Row{"Yes", ChildDirected::Unspecified, 1}}) {
        SCOPED_TRACE(row.value ? row.value : "absent");
        ControllerFixture c(false);
        // Must be set before start, since the request configuration is sent during launch.
        if (row.value) Settings::current().set("adChildDirected", row.value);
        c.start();
        EXPECT_EQ(c.net.requestConfig().childDirected, row.expected);
        EXPECT_EQ(c.net.requestConfig().testDeviceIds, (Lines{"SIMULATOR", "device-1"}));
        EXPECT_EQ(c.f.logCount("adChildDirected"), row.lines);
    }
}

TEST(AdNetworkController, LoadResultsAreReadErrorFirstThenMissingAd) {
    // The held field tells whether the controller still has the ad object after the answer. A
    // failed banner stays held because its view is created before the load; a full-screen ad is
    // held only once a load brings one without an error.
    struct Row {
        const char* unit;
        AdLoadOutcome outcome;
        Lines lines;
        bool held;
        Lines events;
    };
    // Timeout and Fail carry an error, Empty brings neither error nor ad, and FailWithAd brings
    // both: there the error wins and the ad is not kept. Events are raised in the banner rows
    // alone.
    const Row rows[] = {
        {"banner",
         AdLoadOutcome::Fill,
         {"Banner ad loaded.", "Banner ad received a paid event. (currency: USD, value: 1000"},
         true,
         {"Loaded"}},
        {"banner",
         AdLoadOutcome::Fail,
         {"Banner ad failed to load with error: No fill."},
         true,
         {"FailedToLoad"}},
        {"inter", AdLoadOutcome::Fill, {"Interstitial ad loaded."}, true, {}},
        {"inter", AdLoadOutcome::Empty, {"Interstitial ad failed to load."}, false, {}},
        {"inter",
         AdLoadOutcome::FailWithAd,
         {"Interstitial ad failed to load with error: No fill."},
         false,
         {}},
        {"rewarded", AdLoadOutcome::Fill, {"Rewarded ad loaded."}, true, {}},
        {"rewarded", AdLoadOutcome::Fail, {"Rewarded ad failed to load with error: No fill."}, false, {}},
        {"rewardedInter", AdLoadOutcome::Fill, {"Rewarded interstitial ad loaded."}, true, {}},
        {"rewardedInter", AdLoadOutcome::Empty, {"Rewarded intersitial ad failed to load."}, false, {}},
        {"rewardedInter",
         AdLoadOutcome::Fail,
         {"Rewarded intersitial ad failed to load with error: No fill."},
         false,
         {}},
        {"appOpen",
         AdLoadOutcome::Fill,
         {"App Open ad loaded. Please background the app and return."},
         true,
         {}},
        {"appOpen",
         AdLoadOutcome::Timeout,
         {"App open ad failed to load with error: Request timed out."},
         false,
         {}},
        {"appOpen", AdLoadOutcome::Empty, {"App open ad failed to load."}, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.unit) + " " + std::to_string(static_cast<int>(row.outcome)));
        ControllerFixture c(false);
        c.script(row.unit, row.outcome);
        c.start();
        const std::string unit = row.unit;
        AdNetworkController& a = *c.ads;
        if (unit == "banner") a.RequestBannerAd();
        if (unit == "inter") a.RequestAndLoadInterstitialAd();
        if (unit == "rewarded") a.RequestAndLoadRewardedAd();
        if (unit == "rewardedInter") a.RequestAndLoadRewardedInterstitialAd();
        if (unit == "appOpen") a.RequestAndLoadAppOpenAd();
        // Set after the request, so its own Requesting line is left out and since starts with the
        // answer.
        c.mark();
        c.settle();
        EXPECT_EQ(c.since(), row.lines);
        bool held = unit == "banner"          ? bool(a.bannerView)
                    : unit == "inter"         ? bool(a.interstitialAd)
                    : unit == "rewarded"      ? bool(a.rewardedAd)
                    : unit == "rewardedInter" ? bool(a.rewardedInterstitialAd)
                                              : bool(a.appOpenAd);
        EXPECT_EQ(held, row.held);
        EXPECT_EQ(c.probe.calls, row.events);
    }
}

TEST(AdNetworkController, AShownAdReportsEachOfItsEventsOnTheFrameInTheOrderTheNetworkSentThem) {
    struct Row {
        const char* unit;
        Lines lines;
    };
    // The App State lines belong to the sequence: Background follows the opening and Foreground
    // the close. The interstitial's first line is logged ahead of the network's events.
    const Row rows[] = {
        {"inter",
         {"Interstitial ad is shown", "Interstitial ad opening.", "App State is Background",
          "Interstitial ad recorded an impression.",
          "Interstitial ad received a paid event. (currency: USD, value: 1000",
          "Interstitial ad recorded a click.", "Interstitial ad closed.", "App State is Foreground"}},
        {"rewarded",
         {"Rewarded ad opening.", "App State is Background", "Rewarded ad recorded an impression.",
          "Rewarded ad received a paid event. (currency: USD, value: 1000", "Rewarded ad recorded a click.",
          "Rewarded ad granted a reward: 10", "Rewarded ad closed.", "App State is Foreground"}},
        {"rewardedInter",
         {"Rewarded intersitial ad opening.", "App State is Background",
          "Rewarded intersitial ad recorded an impression.",
          "Rewarded intersitial ad received a paid event. (currency: USD, value: 1000",
          "Rewarded intersitial ad recorded a click.", "Rewarded interstitial granded a reward: 10",
          "Rewarded intersitial ad closed.", "App State is Foreground"}},
        {"banner",
         {"Banner ad loaded.", "Banner ad received a paid event. (currency: USD, value: 1000",
          "Banner ad opening.", "App State is Background", "Banner ad closed.", "App State is Foreground"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unit);
        ControllerFixture c(false);
        // The last argument has the ad tapped, which brings the click lines and makes the banner
        // open over the game.
        c.script(row.unit, AdLoadOutcome::Fill, true);
        c.start();
        const std::string unit = row.unit;
        AdNetworkController& a = *c.ads;
        if (unit == "inter") a.RequestAndLoadInterstitialAd();
        if (unit == "rewarded") a.RequestAndLoadRewardedAd();
        if (unit == "rewardedInter") a.RequestAndLoadRewardedInterstitialAd();
        c.settle();
        // Drops the load lines of the full-screen ads. The banner is requested only after this, so
        // its row has load lines and its Requesting line is erased below.
        c.mark();
        if (unit == "inter") a.ShowInterstitialAd();
        if (unit == "rewarded") a.ShowRewardedAd();
        if (unit == "rewardedInter") a.ShowRewardedInterstitialAd();
        if (unit == "banner") a.RequestBannerAd(); // a tapped banner covers the game for its time
        c.f.runSeconds(1.2);
        Lines lines = c.since();
        std::erase(lines, "Requesting Banner ad.");
        EXPECT_EQ(lines, row.lines);
        Lines events = {"Opening", "Closed"};
        if (unit == "banner") events.insert(events.begin(), "Loaded");
        EXPECT_EQ(c.probe.calls, events);
    }
}

TEST(AdNetworkController, ShowsWithoutAnAdSayNotReadyAndAShownRewardedAdStaysHeld) {
    ControllerFixture c(false);
    c.start();
    c.ads->ShowRewardedAd();
    c.ads->ShowRewardedInterstitialAd();
    c.ads->ShowAppOpenAd();
    // Three shows give two lines: an app-open show without an ad says nothing.
    EXPECT_EQ(c.f.log(),
              (Lines{"Rewarded ad is not ready yet.", "Rewarded Interstitial ad is not ready yet."}));

    c.ads->RequestAndLoadRewardedAd();
    c.settle();
    auto first = c.ads->rewardedAd;
    c.ads->ShowRewardedAd();
    c.f.runSeconds(1.2);
    EXPECT_EQ(c.ads->rewardedAd, first);
    c.mark();
    c.ads->ShowRewardedAd();
    c.settle();
    // The shown ad is still in its slot, so the call reaches it and comes back with an error, not
    // with the not-ready line.
    EXPECT_EQ(c.since(), Lines{"Rewarded ad failed to show with error: The ad has already been shown."});
    // A new load leaves the held one alone until it replaces it.
    c.ads->RequestAndLoadRewardedAd();
    c.settle();
    EXPECT_NE(c.ads->rewardedAd, first);
    // The old ad is replaced but not destroyed, unlike an interstitial, whose reload destroys the
    // ad before it.
    EXPECT_FALSE(first->destroyed());
}

TEST(AdNetworkController, BannerOperationsActOnlyOnASlotAndAShowOfADestroyedOneLogsTheFailure) {
    ControllerFixture c(false);
    c.start();
    c.ads->RemoveBannerAd();
    c.ads->DestroyBannerAd();
    c.ads->ShowBannerAd();
    // Removing and destroying without a banner do nothing and log nothing; only the show speaks
    // up.
    EXPECT_EQ(c.f.log(), Lines{"Banner ad cannot be shown: there is no banner yet."});
    c.ads->RequestBannerAd();
    c.settle();
    c.ads->RemoveBannerAd();
    // RemoveBannerAd only hides: the same view can be shown again without a new load.
    EXPECT_FALSE(c.ads->bannerView->visible());
    c.ads->ShowBannerAd();
    EXPECT_TRUE(c.ads->bannerView->visible());
    // Destroying leaves the dead view in the slot, so the next show gets past the no-banner case
    // and logs the view's own failure.
    c.ads->DestroyBannerAd();
    c.mark();
    c.ads->ShowBannerAd();
    EXPECT_EQ(c.since(), Lines{"banner #1 is destroyed"});
    // A new request replaces the slot.
    auto old = c.ads->bannerView;
    c.ads->RequestBannerAd();
    // The slot changes within the request itself, before any answer; nothing has been settled yet.
    EXPECT_NE(c.ads->bannerView, old);
}

TEST(AdNetworkController, InspectorConsentSceneAndTheAppOpenKey) {
    ControllerFixture c(false);
    Settings::current().set("adConsentScene", "ConsentScene");
    c.f.runtime.loader().addSceneText("ConsentScene", R"({"objects": []})");
    c.start();
    c.ads->OpenAdInspector();
    c.settle();
    c.net.setInspectorError("No inspector here.");
    c.ads->OpenAdInspector();
    c.settle();
    EXPECT_EQ(c.f.log(),
              (Lines{"Opening Ad inspector.", "Ad inspector opened successfully.", "Opening Ad inspector.",
                     "Ad inspector failed to open with error: No inspector here."}));
    c.ads->LoadConsentScene();
    EXPECT_EQ(c.f.runtime.lastSceneRequest(), "ConsentScene");
    c.f.runtime.keyStore().writeInt("appOpenAd", 5);
    c.ads->setAdOpenBoolOn();
    // Writing 5 beforehand and reading with -1 as the fallback tell the stored 0 from an untouched
    // or a missing key.
    EXPECT_EQ(c.f.runtime.keyStore().readInt("appOpenAd", -1), 0);
}
