#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "platform/core/Runtime.h"
#include "platform/store/KeyStore.h"
#include "support/TempPath.h"

using namespace runner;

namespace {

const std::string kScenes = std::string(GAME_SOURCE_DIR) + "/scenes";

// The log's lines that end a step, in order.
std::vector<std::string> stepsDone(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("level1: ", 0) == 0 && line.ends_with(" done")) out.push_back(line.substr(8));
    return out;
}

} // namespace

TEST(HairLevel, TheSampleScenePlaysFromTheShampooToTheSteamer) {
    std::string store = rt::test::tempPath("hair-level.db");
    std::filesystem::remove(store);
    Options o;
    o.scenes = kScenes;
    o.open = "level1";
    o.input = kScenes + "/level1.input";
    o.seconds = 100;
    o.store = store;
    o.openLinks = false;
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_EQ(stepsDone(log),
              (std::vector<std::string>{"shampoo done", "shower done", "towel done", "maskBrush done",
                                        "shower done", "towel done", "dryer done", "conditioner done",
                                        "handRub1 done", "oil done", "handRub done", "oil done",
                                        "handRub done", "oil done", "handRub done", "steamer done"}))
        << log;
    EXPECT_NE(log.find("level1: damage 2 found"), std::string::npos);
    // The chain ends by handing over to the comb step.
    EXPECT_NE(log.find("level1: steamer done\nlevel1.combCome:"), std::string::npos) << log;

    auto stored = rt::KeyStore::open(store);
    EXPECT_EQ(stored->readInt("TotalCoins", -1), 15);
}
