#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/store/KeyStore.h"
#include "support/StepLines.h"

using namespace runner;

namespace {

std::string played(const Options& o) {
    PlatformFeed feed;
    std::ostringstream out;
    EXPECT_EQ(run(o, out, feed), 0) << out.str();
    return out.str();
}

const std::vector<std::string> kMakingSteps{"choclate done", "handle done",   "jug done",   "bowl done",
                                            "stove done",    "doughBtn done", "roller done"};

} // namespace

// The script's first 55 s.
TEST(CakeLevel, TheSampleMakingPassPlaysFromTheMachineToTheRolledDough) {
    Options o = test::sampleRun("level5", "level5-making.input", 55, "cake-level.db");
    KeyPreset making;
    making.key = "cakeBaked";
    making.isInt = true;
    making.intValue = 8;
    o.presets.push_back(making);
    std::string log = played(o);

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_NE(log.find("level5: making pass"), std::string::npos) << log;
    EXPECT_EQ(game::test::stepsDone(log, "level5"), kMakingSteps) << log;
    // The rolled dough pays the pass's one coin.
    EXPECT_NE(log.find("level5: roller done\nlevel5: TotalCoins 1\n"), std::string::npos) << log;

    auto stored = rt::KeyStore::open(o.store);
    EXPECT_EQ(stored->readInt("TotalCoins", -1), 1);
    EXPECT_EQ(stored->readInt("cakeBaked", -1), 8);
}

// From a fresh store: the finishing pass to the level-up panel, whose replay button opens the
// scene again for the making pass; then the oven scene bakes the cake and the cake scene opens
// for its finishing pass once more.
TEST(CakeLevel, TheSamplePlaysBothPassesEndToEnd) {
    Options o = test::sampleRun("level5", "level5.input", 200, "cake-both-passes.db");
    std::string log = played(o);

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_EQ(log.find("input: cannot click"), std::string::npos) << log;
    size_t finishing = log.find("level5: finishing pass");
    size_t making = log.find("level5: making pass");
    ASSERT_NE(finishing, std::string::npos) << log;
    ASSERT_NE(making, std::string::npos) << log;
    EXPECT_LT(finishing, making);

    std::vector<std::string> steps{"knife2 done", "tray 0 done", "cone 1 done",
                                   "cone 2 done", "cone 3 done", "tickBtnDec done",
                                   "bite 0 done", "bite 1 done", "bite 2 done"};
    steps.insert(steps.end(), kMakingSteps.begin(), kMakingSteps.end());
    for (const char* s : {"cutter 0 done", "glitter 1 done", "glitter 2 done", "glitter 3 done",
                          "powder done", "milk done", "egg done", "sugar done", "spoon done", "grander done"})
        steps.push_back(s);
    EXPECT_EQ(game::test::stepsDone(log, "level5"), steps) << log;
    EXPECT_NE(log.find("level5: TotalCoins 5\n"), std::string::npos) << "the finishing pass pays 5";
    EXPECT_NE(log.find("level5: grander done\nlevel5: TotalCoins 12\n"), std::string::npos) << log;
    // The oven bakes the cake and sends it back for a second finishing pass.
    size_t oven = log.find("level5: open CakeMaking5\nscene: CakeMaking5\n");
    size_t back = log.find("CakeMakingManager4: good bake\nCakeMakingManager4: open level5\nscene: level5\n");
    ASSERT_NE(oven, std::string::npos) << log;
    ASSERT_NE(back, std::string::npos) << log;
    EXPECT_LT(oven, back);
    EXPECT_NE(log.find("level5: finishing pass", back), std::string::npos) << log;

    auto stored = rt::KeyStore::open(o.store);
    EXPECT_EQ(stored->readInt("TotalCoins", -1), 12);
    EXPECT_EQ(stored->readInt("cakeBaked", -1), 8);
}
