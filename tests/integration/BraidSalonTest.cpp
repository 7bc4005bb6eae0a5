/*
 * Plays one braid salon scene per parameter: the runner gets the scene's own input script and
 * store file, and everything it prints is captured in a string. The checks then read that log for
 * the salon's steps and for the move to the next scene. The store file is opened after the run has
 * returned, to compare the coins it kept.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/store/KeyStore.h"
#include "support/StepLines.h"

using namespace runner;

namespace {

struct BraidRun {
    const char* scene;
    // Matched as one contiguous piece, so the open line must be followed directly by the scene
    // line; the leading newline ties the match to the start of a line.
    const char* endLines;
};

class BraidSalonSample : public testing::TestWithParam<BraidRun> {};

} // namespace

TEST_P(BraidSalonSample, PlaysFromTheStyleGridToTheLevelUpPanelsNextButton) {
    const BraidRun& r = GetParam();
    // The scene name picks the scene, the script and the store, for example level2, level2.input
    // and braid-level2.db, so the two instances never share saved keys.
    Options o = test::sampleRun(r.scene, std::string(r.scene) + ".input", 18,
                                std::string("braid-") + r.scene + ".db");
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_EQ(log.find("input:"), std::string::npos) << log;
    EXPECT_EQ(game::test::stepsDone(log, r.scene),
              (std::vector<std::string>{"style done", "braid done", "colour 0 done"}))
        << log;
    EXPECT_NE(log.find("\nbraidColor=0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\ncurrentvalue0\n"), std::string::npos) << log;
    EXPECT_NE(log.find(r.endLines), std::string::npos) << log;

    auto stored = rt::KeyStore::open(o.store);
    EXPECT_EQ(stored->readInt("TotalCoins", -1), 3);
}

// The scene name becomes the test's suffix, so it must stay unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BothSalons, BraidSalonSample,
    testing::Values(BraidRun{"level2", "\nlevel2: open level3\nscene: level3\n"},
                    BraidRun{"level3", "\nlevel3: open Level4Part1\nscene not found: Level4Part1\n"}),
    [](const auto& info) { return std::string(info.param.scene); });
