#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "support/StepLines.h"

using namespace runner;

TEST(HairLevel, TheSampleScenePlaysFromTheShampooToTheSteamer) {
    Options o = test::sampleRun("level1", "level1.input", 100, "hair-level.db");
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_EQ(game::test::stepsDone(log, "level1"),
              (std::vector<std::string>{"shampoo done", "shower done", "towel done", "maskBrush done",
                                        "shower done", "towel done", "dryer done", "conditioner done",
                                        "handRub1 done", "oil done", "handRub done", "oil done",
                                        "handRub done", "oil done", "handRub done", "steamer done"}))
        << log;
    EXPECT_NE(log.find("level1: damage 2 found"), std::string::npos);
    // The chain ends by handing over to the comb step.
    EXPECT_NE(log.find("level1: steamer done\nlevel1.combCome:"), std::string::npos) << log;

    auto stored = rt::KeyStore::open(o.store);
    EXPECT_EQ(stored->readInt("TotalCoins", -1), 15);
}
