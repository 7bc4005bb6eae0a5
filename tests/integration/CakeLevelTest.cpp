#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/store/KeyStore.h"
#include "support/StepLines.h"

using namespace runner;

TEST(CakeLevel, TheSampleMakingPassPlaysFromTheMachineToTheRolledDough) {
    Options o = test::sampleRun("level5", "level5-making.input", 60, "cake-level.db");
    KeyPreset making;
    making.key = "cakeBaked";
    making.isInt = true;
    making.intValue = 8;
    o.presets.push_back(making);
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_NE(log.find("level5: making pass"), std::string::npos) << log;
    EXPECT_EQ(game::test::stepsDone(log, "level5"),
              (std::vector<std::string>{"choclate done", "handle done", "jug done", "bowl done", "stove done",
                                        "doughBtn done", "roller done"}))
        << log;
    // The rolled dough pays the pass's one coin and hands over to the cutters.
    EXPECT_NE(
        log.find("level5: roller done\nlevel5: TotalCoins 1\nlevel5.itemsPlaceBlinkCome: not built yet"),
        std::string::npos)
        << log;

    auto stored = rt::KeyStore::open(o.store);
    EXPECT_EQ(stored->readInt("TotalCoins", -1), 1);
    EXPECT_EQ(stored->readInt("cakeBaked", -1), 8);
}
