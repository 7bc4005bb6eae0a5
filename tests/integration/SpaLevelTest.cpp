/*
 * Plays the spa level from its first scene to its end panel in one scripted run and checks the
 * log. stepsDone() picks out the finished steps, which must equal a list of 28 entries, in order.
 * Three further checks on the raw log cover what that list cannot show: lines between two steps,
 * the change of scene, and the very last line.
 */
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
    // Repeats are kept, since the cutter and filer steps are each expected five times in a row.
    std::vector<std::string> out;
    std::istringstream in(log);
    // "Level1Manager: soap2 done" becomes "soap2 done". The leading space of " done" keeps out a
    // line whose last word merely ends in those letters.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(kPrefix) && line.ends_with(" done")) out.push_back(line.substr(kPrefix.size()));
    return out;
}

} // namespace

TEST(SpaLevel, TheSampleScenesPlayTheWholeSpaToTheEndPanel) {
    Options o;
    o.scenes = kScenes;
    o.open = "Level1Part1";
    o.input = kScenes + "/Level1Part1.input";
    // One run covers both scenes, so the time has to last until the end panel; a shorter run would
    // cut the list of steps off.
    o.seconds = 112;
    o.openLinks = false;
    o.strict = true;
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    // The first twelve steps. "shower done" is in the list twice, once after the soap and once
    // after the mask.
    std::vector<std::string> steps{"soap2 done",    "shower2 done", "towel2 done",   "cRemover done",
                                   "hRemover done", "lotion2 done", "perfume2 done", "Soap done",
                                   "shower done",   "towel done",   "maskTool done", "shower done"};
    // This form of insert adds five copies of one value; with the five filer entries the list
    // grows from 12 to 22.
    steps.insert(steps.end(), 5, "cutter done");
    steps.insert(steps.end(), 5, "filer done");
    // The last six steps bring the list to 28.
    for (const char* step : {"DamageNailTool done", "NailCutter done", "nailfiler done", "OilBottle done",
                             "MassageHand done", "level done"})
        steps.push_back(step);
    EXPECT_EQ(stepsDone(log), steps) << log;
    // The hand shower counts two of the four drops.
    EXPECT_NE(log.find("shower1\nshower1\nLevel1Manager: shower done"), std::string::npos) << log;
    // The fifth file opens the damaged-nail scene, where the end panel is the last thing.
    EXPECT_NE(log.find("Level1Manager: filer done\nscene: Level1Part2"), std::string::npos) << log;
    // Matching the end of the log means that nothing at all may be logged after the level is done.
    EXPECT_TRUE(log.ends_with("Level1Manager: level done\n")) << log;
}
