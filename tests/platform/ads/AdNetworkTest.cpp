/*
 * Checks the ad network's contract with the game: answers come on the network's own thread, in
 * order, and touch game state in a later frame through MainThreadQueue. Outcomes and delays are
 * set by a script for each unit, or by settings for units without one, and the tests step frames
 * up to and past those delays. The network also keeps a record of calls, which is compared as
 * text. The last test covers ads and callbacks that outlive the runtime.
 */
#include "platform/ads/AdNetwork.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/ads/AdInterstitial.h"
#include "platform/core/Settings.h"

using namespace rt;
using namespace rt::test;
using Events = std::vector<std::string>;

namespace {
struct AdNetworkTest : ::testing::Test, AdsFixture {};
} // namespace

TEST_F(AdNetworkTest, CallbacksRunOnTheNetworksThreadAndReachTheGameOnlyThroughTheQueueInOrder) {
    // Makes the answer to initialize due at once, so that one flush covers all three requests.
    ads.setInitSeconds(0);
    std::shared_ptr<AdInterstitial> held;
    AdService::initialize([this](const AdInitStatus&) { handOver("initialized")(); });
    AdInterstitial::load(quickUnit("inter"), AdQuery{}, keepIn(held, "interstitial"));
    AdService::openAdInspector(
        [this](const std::optional<AdError>& e) { handOver(e ? e->message : "inspector")(); });
    // Lets the due callbacks run on the network's thread without running a frame. Their work is
    // then queued but not done: three entries pending, no events, and the slot still null.
    ASSERT_TRUE(ads.flush());
    EXPECT_TRUE(allOffTheFrameThread());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(f.runtime.service<MainThreadQueue>().pending(), 3u);
    EXPECT_EQ(held, nullptr);
    f.run(1);
    EXPECT_EQ(events, (Events{"initialized", "interstitial ad", "inspector"}));
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->canShow());
}

TEST_F(AdNetworkTest, LoadsAnswerAfterTheirDelayWithTheScriptedOutcome) {
    // The text in seen is what keepIn writes after the label: whether an ad came, then the error
    // message if there was one. Empty gives neither ad nor error, and FailWithAd gives both, so a
    // handler cannot infer one from the other.
    struct Case {
        AdLoadOutcome outcome;
        const char* seen;
    };
    const Case cases[] = {{AdLoadOutcome::Fill, "ad"},
                          {AdLoadOutcome::Fail, "no ad, No fill."},
                          {AdLoadOutcome::Timeout, "no ad, Request timed out."},
                          {AdLoadOutcome::Empty, "no ad"},
                          {AdLoadOutcome::FailWithAd, "ad, No fill."}};
    // Sized before the loop because keepIn holds a reference to its slot until the answer arrives.
    // Growing the vector in the loop could move the slots and leave those references dangling.
    std::vector<std::shared_ptr<AdInterstitial>> slots(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        AdScript s;
        s.load = cases[i].outcome;
        s.loadSeconds = 0.5;
        ads.script("unit" + std::to_string(i), s);
        AdInterstitial::load("unit" + std::to_string(i), AdQuery{}, keepIn(slots[i], std::to_string(i)));
    }
    // One frame short of the 0.5 s delay, so no outcome may have arrived yet. The next frame
    // brings all five, in the order they were requested.
    f.runSeconds(0.5 - f.dt);
    EXPECT_TRUE(events.empty());
    f.run(1);
    Events expected;
    for (size_t i = 0; i < std::size(cases); ++i) expected.push_back(std::to_string(i) + " " + cases[i].seen);
    EXPECT_EQ(events, expected);
}

TEST_F(AdNetworkTest, UnscriptedUnitsFollowTheSettings) {
    Settings& settings = Settings::current();
    settings.set("adsLoadSeconds", 0.25f);
    settings.set("adsTimeoutSeconds", 1.f);
    settings.set("adsFailingUnits", std::vector<std::string>{"failing"});
    settings.set("adsTimeoutUnits", std::vector<std::string>{"slow"});
    settings.set("adsShowFailUnits", std::vector<std::string>{"broken"});
    std::shared_ptr<AdInterstitial> a, b, c, d;
    // The first pair fixes the element type of the list, and the bare braces after it convert to
    // that type. Each unit's name is also its label in the events.
    for (auto [unit, slot] : {std::pair{"good", &a}, {"failing", &b}, {"slow", &c}, {"broken", &d}})
        AdInterstitial::load(unit, AdQuery{}, keepIn(*slot, unit));
    // Reaches the 0.25 s load time: "good" and "broken" fill and "failing" fails, while "slow"
    // waits for its 1 s timeout. A unit listed in adsShowFailUnits loads normally and fails when
    // shown.
    f.runSeconds(0.25);
    EXPECT_EQ(take(), (Events{"good ad", "failing no ad, No fill.", "broken ad"}));
    d->failedToShow.add(handOverWith<AdError>("failedToShow"));
    d->show();
    // Brings the total to 1 s, when "slow" times out. The failed show was requested at 0.25 s, so
    // its note comes first.
    f.runSeconds(0.75);
    EXPECT_EQ(take(), (Events{"failedToShow The ad could not be shown.", "slow no ad, Request timed out."}));
    EXPECT_FALSE(f.runtime.pausedByOverlay());
    settings.clear();
}

TEST_F(AdNetworkTest, RecordsConfigurationAndEveryCall) {
    AdService::setAppPauseOnBackground(true);
    AdService::setRequestConfig({ChildDirected::Unspecified, {"SIMULATOR", "device-1"}});
    std::shared_ptr<AdInterstitial> held;
    AdInterstitial::load(quickUnit("inter"), AdQuery{}.addKeyword("kids"), keepIn(held, "i"));
    f.run(1);
    held->show();
    held->destroy();
    // Destroying twice is harmless to the record: the call list and destroyed() below each hold
    // the ad once.
    held->destroy();
    ads.setInspectorError("Ad inspector is off");
    AdService::openAdInspector(
        [this](const std::optional<AdError>& e) { handOver(e ? e->message : "none")(); });
    f.run(1);
    EXPECT_EQ(events.back(), "Ad inspector is off");
    EXPECT_TRUE(ads.pauseOnBackground());
    EXPECT_EQ(ads.requestConfig().testDeviceIds, (std::vector<std::string>{"SIMULATOR", "device-1"}));
    EXPECT_EQ(ads.calls(),
              (Events{"setAppPauseOnBackground on",
                      "setRequestConfig childDirected=unspecified testDevices=SIMULATOR,device-1",
                      "load interstitial #1 unit=inter keywords=kids", "show interstitial #1",
                      "destroy interstitial #1", "openAdInspector"}));
    EXPECT_EQ(ads.destroyed(), std::vector<int>{1});
}

TEST_F(AdNetworkTest, AFailingHandlerIsLoggedAndLaterCallbacksStillArrive) {
    ads.setInitSeconds(0);
    // The exception is thrown inside the network's callback. It must end in the log there, or the
    // second handler would not get its turn.
    AdService::initialize([](const AdInitStatus&) { throw std::runtime_error("boom"); });
    AdService::initialize([this](const AdInitStatus&) { handOver("second")(); });
    f.run(1);
    EXPECT_TRUE(f.logHas("ads: a callback failed: boom"));
    EXPECT_EQ(events, Events{"second"});
}

TEST_F(AdNetworkTest, TheSystemSendingTheAppAwayPausesTheGame) {
    watchAppState();
    f.run(1);
    const int frames = ticker.frames;
    ads.setAppInBackground(true);
    // Ten frames in the background, yet the script's onFrame count does not move.
    f.run(10);
    EXPECT_EQ(take(), Events{"app Background"});
    EXPECT_EQ(ticker.frames, frames);
    ads.setAppInBackground(true); // no change, no event
    ads.setAppInBackground(false);
    // Two frames, but onFrame runs in just one of them, hence frames + 1 below.
    f.run(2);
    EXPECT_EQ(take(), Events{"app Foreground"});
    EXPECT_EQ(ticker.frames, frames + 1);
}

// A plain TEST, because the runtime has to end in the middle of the body while the ad lives on.
// The fixture is therefore a local of the inner block, and survivor and called are declared
// outside it so that they outlast it.
TEST(AdNetworkLifetime, EndingTheRuntimeDropsWhatIsUndeliveredAndLaterCallsAreIgnored) {
    std::shared_ptr<AdInterstitial> survivor;
    bool called = false;
    {
        AdsFixture a;
        // Shows for 100 s, so the ad is still open when the block ends. Its closed event is then
        // undelivered, and must not reach the handler during teardown.
        AdInterstitial::load(a.quickUnit("inter", 100), AdQuery{},
                             [&survivor](auto ad, auto) { survivor = ad; });
        a.f.run(1);
        ASSERT_NE(survivor, nullptr);
        survivor->closed.add([&called] { called = true; });
        survivor->show();
        a.f.run(1);
        EXPECT_TRUE(a.f.runtime.pausedByOverlay());
    }
    EXPECT_FALSE(called);
    // Leaves just the two lines from the calls below for the exact comparison. The old ad's show
    // and the new load are both logged and ignored, and the load does not call its callback.
    clearLog();
    survivor->show();
    AdInterstitial::load("inter", AdQuery{}, [&called](auto, auto) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(logLines(), (Events{"ads: show of interstitial #1 after the network ended; ignored",
                                  "ads: interstitial without a runtime; ignored"}));
}
