/*
 * Drives full-screen ads through the scripted network and checks what the game sees of them. Each
 * test loads with quickUnit and keepIn, runs a frame so that the queued answer fills its slot,
 * then shows the ad and compares take() with the exact order of notes. While an ad is up the
 * runtime is paused by an overlay, so onFrame, the game clock and delayed calls stand still until
 * it closes. Timings are set one frame short of a limit and then one frame further, to pin the
 * frame in which something happens.
 */
#include "platform/ads/AdFullScreen.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/ads/AdAppOpen.h"
#include "platform/ads/AdInterstitial.h"
#include "platform/ads/AdRewarded.h"
#include "platform/ads/AdRewardedInterstitial.h"

using namespace rt;
using namespace rt::test;
using Events = std::vector<std::string>;

namespace {
// Subscribing before the test body runs puts the "app Background" and "app Foreground" notes in
// the same list as the ad's own events, so their relative order can be checked.
struct AdFullScreenTest : ::testing::Test, AdsFixture {
    AdFullScreenTest() { watchAppState(); }
};
} // namespace

TEST_F(AdFullScreenTest, AShownAdPausesTheGameFromOpenedToClosed) {
    std::shared_ptr<AdInterstitial> ad;
    AdInterstitial::load(quickUnit("inter", 2, true), AdQuery{}, keepIn(ad, "loaded"));
    f.run(1);
    ASSERT_TRUE(ad && ad->canShow());
    watch(*ad, "i");
    ticker.callLater("Tick", 3); // as the game's reload after showing
    ad->show();
    EXPECT_FALSE(ad->canShow());
    const int frames = ticker.frames;
    const int64_t gameNs = f.runtime.clock().gameNs();
    f.run(1);
    EXPECT_EQ(take(), (Events{"loaded ad", "i opened", "app Background", "i impression", "i paid USD 1000",
                              "i clicked"}));
    EXPECT_TRUE(f.runtime.pausedByOverlay());
    // The ad shows for 2 s. One frame has passed since it opened, so this stops one frame short of
    // closing, with nothing new to report.
    f.runSeconds(2 - 2 * f.dt);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ticker.frames, frames);
    f.run(1);
    EXPECT_EQ(take(), (Events{"i closed", "app Foreground"}));
    EXPECT_EQ(ticker.frames, frames);
    // The game clock only moved in the frame the ad opened in.
    EXPECT_EQ(f.runtime.clock().gameNs(), gameNs + secondsToNs(f.dt));
    // The delayed Tick counts game time: one frame passed as the ad opened, so 3 s less two frames
    // still leaves it one frame early.
    f.runSeconds(3 - 2 * f.dt);
    EXPECT_EQ(ticker.ticks, 0);
    f.run(1);
    EXPECT_EQ(ticker.ticks, 1);
    // onFrame ran 3 s of frames less the one the ad opened in, which moved the clock.
    EXPECT_EQ(ticker.frames, frames + static_cast<int>(std::lround(3 / f.dt)) - 1);

    // An ad can be shown once. The second show answers with failedToShow and must not pause the
    // game.
    ad->show();
    f.run(1);
    EXPECT_EQ(take(), Events{"i failedToShow The ad has already been shown."});
    EXPECT_FALSE(f.runtime.pausedByOverlay());
}

TEST_F(AdFullScreenTest, RewardsComeJustBeforeTheAdCloses) {
    std::shared_ptr<AdRewarded> rewarded;
    std::shared_ptr<AdRewardedInterstitial> rewardedInter;
    AdRewarded::load(quickUnit("rewarded", 1), AdQuery{}, keepIn(rewarded, "r loaded"));
    AdRewardedInterstitial::load(quickUnit("rewarded inter", 1), AdQuery{},
                                 keepIn(rewardedInter, "ri loaded"));
    f.run(1);
    ASSERT_TRUE(rewarded && rewardedInter);
    take();
    rewarded->closed.add(handOver("r closed"));
    rewarded->show([this](const AdReward& r) { handOver("reward " + r.type + " " + toText(r.amount))(); });
    // Longer than the 1 s the first ad shows, so it has closed and the game has resumed before the
    // second is shown.
    f.runSeconds(1.5);
    rewardedInter->closed.add(handOver("ri closed"));
    rewardedInter->show([this](const AdReward& r) { handOver("reward " + toText(r.amount))(); });
    f.runSeconds(1.5);
    EXPECT_EQ(take(), (Events{"app Background", "reward coins 10", "r closed", "app Foreground",
                              "app Background", "reward 10", "ri closed", "app Foreground"}));
}

TEST_F(AdFullScreenTest, DestroyingAShowingAdStopsItsEventsButTheGameStillResumes) {
    std::shared_ptr<AdAppOpen> ad;
    AdAppOpen::load(quickUnit("open", 1), AdOrientation::Portrait, AdQuery{}, keepIn(ad, "loaded"));
    f.run(1);
    ASSERT_TRUE(ad);
    watch(*ad, "o");
    bool rewarded = false;
    ad->show();
    ad->destroy(); // as the game does when it requests the next one at once
    EXPECT_FALSE(ad->canShow());
    // The overlay belongs to the showing, not to the ad object: it still ends after its 1 s and
    // resumes the game, while the destroyed ad's opened and closed handlers stay silent.
    f.runSeconds(1.5);
    EXPECT_EQ(take(), (Events{"loaded ad", "app Background", "app Foreground"}));
    EXPECT_FALSE(f.runtime.pausedByOverlay());
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(ads.calls()[0], "load app open #1 unit=open orientation=portrait keywords=");
    EXPECT_EQ(ads.destroyed(), std::vector<int>{1});
}
