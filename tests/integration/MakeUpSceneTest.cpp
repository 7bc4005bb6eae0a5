/*
 * Plays the sample input of the level3MakeUp and DressUp2 scenes and checks the milestones in the
 * log, then the key store the run leaves behind. Both tests go through one helper that already
 * demands status 0 and a log without fault or input lines, so their own checks cover just the
 * scene's story.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/store/KeyStore.h"

using namespace runner;

namespace {

// Whole lines of the log that start with the prefix.
int linesStarting(const std::string& log, const std::string& prefix) {
    int n = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix)) ++n;
    return n;
}

// Uses EXPECT and not ASSERT because a function that returns a value can't use ASSERT; the log
// comes back even after a failure.
std::string play(const Options& o) {
    PlatformFeed feed;
    std::ostringstream out;
    EXPECT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();
    EXPECT_EQ(linesStarting(log, "fault:"), 0) << log;
    EXPECT_EQ(linesStarting(log, "input:"), 0) << log;
    return log;
}

} // namespace

TEST(SecondMakeUpRun, TheSamplePaintsTheEyeShadowTakesThePhotoAndOpensTheDressUp) {
    Options o = test::sampleRun("level3MakeUp", "level3MakeUp.input", 11, "second-makeup.db");
    std::string log = play(o);
    EXPECT_EQ(linesStarting(log, "levelMakeUp: category 1 done"), 1) << log;
    EXPECT_EQ(linesStarting(log, "levelMakeUp: photo"), 1) << log;
    EXPECT_EQ(linesStarting(log, "levelMakeUp: open DressUp2"), 1) << log;
    EXPECT_EQ(linesStarting(log, "scene: DressUp2"), 1) << log;

    auto stored = rt::KeyStore::open(o.store);
    // The expected value equals the fallback, so these two lines ask that the run stored no coins
    // and no "addd" value.
    EXPECT_EQ(stored->readInt("TotalCoins", -1), -1);
    EXPECT_EQ(stored->readInt("addd", -1), -1);
}

TEST(DressUpRun, TheSampleDressesTheGirlTakesThePhotoAndGoesHome) {
    Options o = test::sampleRun("DressUp2", "DressUp2.input", 8, "dress-up.db");
    std::string log = play(o);
    EXPECT_EQ(linesStarting(log, "DressUpManager: photo"), 1) << log;
    EXPECT_EQ(linesStarting(log, "DressUpManager: open selection1"), 1) << log;

    auto stored = rt::KeyStore::open(o.store);
    // Here the fallback differs from the expected 1, so a missing key fails.
    EXPECT_EQ(stored->readInt("sound", -1), 1);
    EXPECT_EQ(stored->readInt("back", -1), 1);
}
