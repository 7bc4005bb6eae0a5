/*
 * Runs banners against a scripted ad service and compares the events they raise with the expected
 * list. Each handler adds a line to one shared record, and take() hands over what has come in
 * since the last call, so order and extra events both count. The script for a unit has to be set
 * before its banner loads.
 */
#include "platform/ads/AdBanner.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"

using namespace rt;
using namespace rt::test;
using Events = std::vector<std::string>;

namespace {
struct AdBannerTest : ::testing::Test, AdsFixture {
    std::shared_ptr<AdBanner> banner(const std::string& unit) {
        auto b = AdBanner::create(unit, AdSize::anchoredAdaptiveAt(AdSize::kFullWidth), AdPosition::Top);
        b->loaded.add(handOver("loaded"));
        b->failedToLoad.add(handOverWith<AdError>("failedToLoad"));
        b->fullScreenOpened.add(handOver("opened"));
        b->fullScreenClosed.add(handOver("closed"));
        b->paid.add(handOverWith<AdValue>("paid"));
        return b;
    }
};
} // namespace

TEST_F(AdBannerTest, ShowsItselfOnceLoadedUntilHiddenOrDestroyed) {
    auto b = banner(quickUnit("banner"));
    EXPECT_FALSE(b->visible());
    b->load(AdQuery{}.addKeyword("kids"));
    f.run(1);
    // The payment arrives in the same frame as the load, with no call to show() needed first.
    EXPECT_EQ(take(), (Events{"loaded", "paid USD 1000"}));
    EXPECT_TRUE(b->visible());
    b->hide();
    EXPECT_FALSE(b->visible());
    b->show();
    EXPECT_TRUE(b->visible());
    b->destroy();
    EXPECT_FALSE(b->visible());
    EXPECT_THROW(b->show(), AdException);
    // After destroy(), show() throws but hide() does nothing: neither adds an entry to the
    // service's call list, which ends with the destroy.
    b->hide();
    EXPECT_EQ(
        ads.calls(),
        (Events{"create banner #1 unit=banner size=anchored adaptive full width position=top",
                "load banner #1 keywords=kids", "hide banner #1", "show banner #1", "destroy banner #1"}));
    EXPECT_EQ(ads.destroyed(), std::vector<int>{1});
}

TEST_F(AdBannerTest, AFailedLoadIsReportedAndTheBannerStaysEmpty) {
    AdScript s;
    s.load = AdLoadOutcome::Fail;
    s.loadSeconds = 0;
    s.loadError = "Network error.";
    ads.script("failing", s);
    auto b = banner("failing");
    b->load(AdQuery{});
    f.run(1);
    // The exact match also shows that a failed load brings no payment event.
    EXPECT_EQ(take(), Events{"failedToLoad Network error."});
    EXPECT_FALSE(b->visible());
}

TEST_F(AdBannerTest, ATappedBannersPageCoversAndPausesTheGame) {
    // Puts the app's state changes into the same record, so their order against the banner's
    // events can be checked.
    watchAppState();
    auto b = banner(quickUnit("tapped", 1, true));
    b->load(AdQuery{});
    f.run(1);
    EXPECT_EQ(take(), (Events{"loaded", "paid USD 1000", "opened", "app Background"}));
    EXPECT_TRUE(f.runtime.pausedByOverlay());
    f.runSeconds(1);
    // The page closes within this second without any input, and closing it also ends the pause.
    EXPECT_EQ(take(), (Events{"closed", "app Foreground"}));
    EXPECT_FALSE(f.runtime.pausedByOverlay());
}
