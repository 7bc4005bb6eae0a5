#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"

using namespace runner;

namespace {

const std::string kScenes = std::string(GAME_SOURCE_DIR) + "/scenes";
const std::string kPrefix = "Level1Manager: ";

// The log's lines that end a step, in order.
std::vector<std::string> stepsDone(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(kPrefix) && line.ends_with(" done")) out.push_back(line.substr(kPrefix.size()));
    return out;
}

} // namespace

TEST(SpaLevel, TheSampleScenePlaysTheFaceAndHandChainsToTheNailSteps) {
    Options o;
    o.scenes = kScenes;
    o.open = "Level1Part1";
    o.input = kScenes + "/Level1Part1.input";
    o.seconds = 90;
    o.openLinks = false;
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_EQ(stepsDone(log),
              (std::vector<std::string>{"soap2 done", "shower2 done", "towel2 done", "cRemover done",
                                        "hRemover done", "lotion2 done", "perfume2 done", "Soap done",
                                        "shower done", "towel done", "maskTool done", "shower done"}))
        << log;
    // The hand shower counts two of the four drops.
    EXPECT_NE(log.find("shower1\nshower1\nLevel1Manager: shower done"), std::string::npos) << log;
    EXPECT_NE(log.find("Level1Manager: shower done\nLevel1Manager.nailToolsCome: not built yet"),
              std::string::npos)
        << log;
}
