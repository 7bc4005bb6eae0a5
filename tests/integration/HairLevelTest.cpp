#include <gtest/gtest.h>

#include <sstream>

#include "HairSteps.h"
#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "support/StepLines.h"

using namespace runner;

TEST(HairLevel, TheSampleScenePlaysFromTheShampooToTheLevelUpPanel) {
    Options o = test::sampleRun("level1", "level1.input", 130, "hair-level.db");
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    // Every scripted object was there and active when its line came.
    EXPECT_EQ(log.find("input:"), std::string::npos) << log;
    EXPECT_EQ(game::test::stepsDone(log, "level1"), test::kLevel1Steps) << log;
    EXPECT_NE(log.find("level1: damage 2 found"), std::string::npos);
    EXPECT_NE(log.find("\ncurrentvalue0\n"), std::string::npos) << log;

    // Girl 0 (none stored) with picture 0 wants straight 1, colour 4 and long hair: what the
    // script styles. Any other picture of hers wants something else.
    size_t pick = log.find("\npicSelected=");
    ASSERT_NE(pick, std::string::npos) << log;
    EXPECT_NE(log.find("\ngirlSelected=0\npicSelected="), std::string::npos) << log;
    bool pictureZero = log.compare(pick, 15, "\npicSelected=0\n") == 0;
    size_t verdict = log.find(pictureZero ? "level1: verdict won" : "level1: verdict lost");
    EXPECT_NE(verdict, std::string::npos) << log;
    size_t next = log.find("level1: open level2");
    EXPECT_NE(next, std::string::npos) << log;
    EXPECT_GT(next, verdict) << log;

    auto stored = rt::KeyStore::open(o.store);
    // 15 from the wash, care and repair chain; the comb, the cut, the grow, the style, the colour.
    EXPECT_EQ(stored->readInt("TotalCoins", -1), 20);
}
