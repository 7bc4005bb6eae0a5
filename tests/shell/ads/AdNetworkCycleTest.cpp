/*
 * Follows ads over time: the interstitial's delayed request, the app-open ad on the player's
 * return and its expiry, and the controller's stay across scenes. Three clocks matter: runSeconds
 * passes real time, the interstitial's 3 s wait counts game time, which stands still at time scale
 * 0 and while an ad covers the game, and expiry follows the local clock. Leaving and returning is
 * played by setAppInBackground, and the ids in the network's calls tell which ad was shown or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ControllerFixture.h"
#include "platform/scene/SceneLoader.h"

using namespace rt;
using namespace game;
using namespace game::test;
using Lines = std::vector<std::string>;

namespace {
int count(const Lines& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

TEST(InterstitialCycle, AShowBeforeTheNetworkIsReadyRequestsOne3sOfGameTimeLaterEvenAcrossAScene) {
    ControllerFixture c(false);
    c.f.runtime.loader().addSceneText("next", R"({"objects": []})");
    c.start();
    c.ads->ShowInterstitialAd();
    EXPECT_EQ(c.f.log(), Lines{"Interstitial ad is not ready yet."});
    // The pending request has to survive this change of scene.
    c.f.runtime.openScene("next");
    c.f.runSeconds(1);
    gameClock().setTimeScale(0);
    c.f.runSeconds(5);
    EXPECT_FALSE(c.f.logHas("Requesting Interstitial ad."));
    gameClock().setTimeScale(1);
    // 1 s ran before the stop and the 5 s at scale 0 count for nothing, so this ends two frames
    // short of 3 s; settle then crosses it.
    c.f.runSeconds(2 - 2 * c.f.dt);
    EXPECT_FALSE(c.f.logHas("Requesting Interstitial ad."));
    c.settle();
    EXPECT_EQ(c.f.logCount("Requesting Interstitial ad."), 1);
    EXPECT_TRUE(c.f.logHas("Interstitial ad loaded."));
}

TEST(InterstitialCycle, TwoShowsWithin3sGiveTwoRequestsEachDestroyingTheAdBeforeIt) {
    ControllerFixture c;
    c.start();
    int launched = c.ads->interstitialAd->id();
    c.ads->ShowInterstitialAd();
    c.f.runSeconds(2); // 1 s of it on game time: the ad's 1 s on screen stands still
    c.ads->ShowInterstitialAd();
    EXPECT_TRUE(c.f.logHas("Interstitial ad is not ready yet."));
    c.f.runSeconds(2.2);
    // Game time is at 1 + 2.2 = 3.2 s: the first show's request came at 3 s, the second's is due
    // at 1 + 3 = 4 s. The count of 2 includes the request made at launch.
    EXPECT_EQ(c.f.logCount("Requesting Interstitial ad."), 2);
    EXPECT_TRUE(contains(c.net.destroyed(), launched));
    int reloaded = c.ads->interstitialAd->id();
    c.f.runSeconds(1);
    EXPECT_EQ(c.f.logCount("Requesting Interstitial ad."), 3);
    EXPECT_TRUE(contains(c.net.destroyed(), reloaded));
    c.f.runSeconds(5);
    EXPECT_EQ(c.f.logCount("Requesting Interstitial ad."), 3);
}

TEST(InterstitialCycle, TheReloadWaitsForTheShownAdToClose) {
    ControllerFixture c;
    AdScript longShow;
    longShow.loadSeconds = 0;
    longShow.showSeconds = 10;
    // Scripted before start because the launch already loads the interstitial.
    c.net.script("inter", longShow);
    c.start();
    int shown = c.ads->interstitialAd->id();
    c.mark();
    c.ads->ShowInterstitialAd();
    c.f.runSeconds(9.9);
    EXPECT_FALSE(c.f.logHas("Interstitial ad closed."));
    EXPECT_FALSE(contains(c.net.destroyed(), shown));
    // Game time stands until the ad closes at 10 s, so the whole 3 s wait is still ahead: the
    // request is due at 13 s and this ends at 13.4 s.
    c.f.runSeconds(3.5);
    Lines lines = c.since();
    auto closed = std::find(lines.begin(), lines.end(), "Interstitial ad closed.");
    auto request = std::find(lines.begin(), lines.end(), "Requesting Interstitial ad.");
    ASSERT_NE(request, lines.end());
    EXPECT_LT(closed, request);
    EXPECT_TRUE(contains(c.net.destroyed(), shown));
}

TEST(AppOpenAd, BackInTheForegroundWithNoAdLogsOnlyTheState) {
    ControllerFixture c(false);
    c.start();
    c.net.setAppInBackground(true);
    c.settle();
    c.net.setAppInBackground(false);
    c.settle();
    EXPECT_EQ(c.f.log(), (Lines{"App State is Background", "App State is Foreground"}));
}

TEST(AppOpenAd, IsShownOnReturnUntil4hAfterItsLoad) {
    for (int minutes : {239, 240}) {
        SCOPED_TRACE(minutes);
        ControllerFixture c(false);
        LocalDateTime now(2024, 2, 28, 22, 30);
        // Must be in place before the load, which takes its expiry from this clock. The lambda
        // reads now by reference, so the later assignment moves the clock.
        setLocalClock([&now] { return now; });
        c.start();
        c.ads->RequestAndLoadAppOpenAd();
        c.settle();
        EXPECT_EQ(c.ads->appOpenExpireTime, LocalDateTime(2024, 2, 29, 2, 30));
        now = now + TimeSpan::fromMinutes(minutes);
        c.net.setAppInBackground(true);
        c.settle();
        c.net.setAppInBackground(false);
        c.settle();
        // The limit itself is already too late: 239 minutes shows the ad, 240 does not.
        EXPECT_EQ(count(c.net.calls(), "show app open #1"), minutes < 240 ? 1 : 0);
    }
}

TEST(AppOpenAd, AShowRequestsTheNextAtOnceWhichDestroysTheShownOneAndSilencesIt) {
    // The end of an ad of ours is no return of the player: the next app-open ad waits for one.
    ControllerFixture c(false);
    c.start();
    c.ads->RequestAndLoadAppOpenAd();
    c.settle();
    c.mark();
    size_t calls = c.net.calls().size();
    c.ads->ShowAppOpenAd();
    EXPECT_EQ(c.callsSince(calls), (Lines{"show app open #1", "destroy app open #1",
                                          "load app open #2 unit=appOpen orientation=portrait "
                                          "keywords=kids"}));
    c.settle();
    // The pause lasts for the shown ad's time on screen although its object is already destroyed;
    // its open and close lines never reach the log.
    EXPECT_TRUE(c.f.runtime.pausedByOverlay());
    c.f.runSeconds(1.2);
    EXPECT_FALSE(c.f.runtime.pausedByOverlay());
    Lines lines = c.since();
    EXPECT_EQ(count(lines, "App open ad opened."), 0);
    EXPECT_EQ(count(lines, "App open ad closed."), 0);
    EXPECT_EQ(lines[0], "Requesting App Open ad.");
    EXPECT_EQ(c.ads->appOpenAd->id(), 2);
    EXPECT_EQ(count(lines, "App State is Foreground"), 1);
    // The end of the ad logs Foreground but shows nothing; the trip to the background below is a
    // return of the player and brings #2.
    EXPECT_EQ(count(c.net.calls(), "show app open #2"), 0);
    c.net.setAppInBackground(true);
    c.settle();
    c.net.setAppInBackground(false);
    c.settle();
    EXPECT_EQ(count(c.net.calls(), "show app open #2"), 1);
}

TEST(AppOpenAd, TheEndOfAnInterstitialBringsNoAppOpenAdButAFailedShowLeavesTheNextReturnAlone) {
    ControllerFixture c;
    c.script("rewarded", AdLoadOutcome::Fill, false, "The ad could not be shown.");
    c.start();
    c.ads->RequestAndLoadAppOpenAd();
    c.ads->RequestAndLoadRewardedAd();
    c.settle();
    c.ads->ShowInterstitialAd();
    c.f.runSeconds(1.2);
    EXPECT_TRUE(c.f.logHas("Interstitial ad closed."));
    // The launch took ids 1 and 2 for banner and interstitial, so the app-open ad is #3.
    EXPECT_EQ(count(c.net.calls(), "show app open #3"), 0);
    c.ads->ShowRewardedAd();
    c.settle();
    EXPECT_TRUE(c.f.logHas("Rewarded ad failed to show with error: The ad could not be shown."));
    c.net.setAppInBackground(true);
    c.settle();
    c.net.setAppInBackground(false);
    c.settle();
    // The failed show must not use up this return, so the app-open ad appears on it.
    EXPECT_EQ(count(c.net.calls(), "show app open #3"), 1);
}

TEST(AdNetworkController, ASecondControllerInALaterSceneRemovesItselfAndStartsNothing) {
    ControllerFixture c;
    c.f.runtime.loader().addSceneText(
        "next", R"({"objects": [{"name": "Copy", "parts": [{"type": "AdNetworkController"}]}]})");
    c.start();
    auto banner = c.ads->bannerView;
    c.f.runtime.openScene("next");
    c.f.run(3);
    EXPECT_EQ(AdNetworkController::Instance.get(), c.ads);
    EXPECT_TRUE(c.f.runtime.isPersistent(c.ads->object()));
    // The copy goes with its whole object, without a second initialize, and the first controller's
    // banner is untouched.
    EXPECT_EQ(c.f.runtime.activeScene().findByPath("Copy"), nullptr);
    EXPECT_EQ(count(c.net.calls(), "initialize"), 1);
    EXPECT_EQ(c.ads->bannerView, banner);
    EXPECT_FALSE(banner->destroyed());
}
