/*
 * Runs the sample scenes L3 and L4 from their scripts and checks that marker texts come up in the
 * log in the given order. The L4 test then starts a second run on the same store file, opening
 * L4Look, and at last reads the saved decoration keys from that store.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/store/KeyStore.h"

using namespace runner;

namespace {

std::string play(const Options& o) {
    PlatformFeed feed;
    std::ostringstream out;
    // A fatal assertion cannot be used in a function that returns a value, so a failed run is
    // recorded here and the caller still gets the log.
    EXPECT_EQ(run(o, out, feed), 0) << out.str();
    return out.str();
}

} // namespace

TEST(KitCleaningAndDress, TheCleaningSceneRunsEveryStepToTheRoomsLastTool) {
    std::string log = play(test::sampleRun("L3", "L3.input", 25, "kit-l3.db"));
    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_TRUE(test::inOrder(log, {"DRAG AND DROP STARTED", "DRAG AND DROP FINISHED",
                                    "CLEANING PROCESS STARTED", "CLEANING LEVEL FINSIHED"}))
        << log;
}

TEST(KitCleaningAndDress, TheDressedLookIsSavedAndShownByTheLookScene) {
    Options o = test::sampleRun("L4", "L4.input", 21, "kit-l4.db");
    std::string log = play(o);
    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_TRUE(test::inOrder(log, {"GId 0", "GId 0", "GId 1", "Finnn"})) << log;

    // The copy keeps the store path, so this run starts from the keys the L4 run left. The input
    // is cleared because the L4 script belongs to the other scene.
    Options look = o;
    look.open = "L4Look";
    look.input.clear();
    look.seconds = 1;
    std::string lookLog = play(look);
    EXPECT_EQ(lookLog.find("fault:"), std::string::npos) << lookLog;

    auto stored = rt::KeyStore::open(o.store);
    // The expected value is 0, so the default of -1 is what tells a saved 0 from a key that was
    // never written.
    EXPECT_EQ(stored->readInt("DecorPartsGirl0", -1), 0);
    EXPECT_EQ(stored->readInt("DecorPartsGirl1", -1), 17);
}
