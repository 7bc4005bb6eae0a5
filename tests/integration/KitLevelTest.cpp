/*
 * Plays scene L1 from its script on an emptied store, follows the log through L2 and on to the
 * request for HomeTitle, and then reads the two progress strings from the store file. The options
 * are filled in by hand here, with strict on and link opening off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/store/KeyStore.h"
#include "support/TempPath.h"

using namespace runner;
using runner::test::inOrder;

namespace {

const std::string kScenes = std::string(GAME_SOURCE_DIR) + "/scenes";

} // namespace

TEST(KitLevel, TheSampleLevelPlaysBothScenesAndRecordsTheFinishedLevel) {
    std::string store = rt::test::tempPath("kit-level.db");
    // The path can be the same from one test run to the next, so a file left behind would bring
    // its old keys into this run.
    std::filesystem::remove(store);
    Options o;
    o.scenes = kScenes;
    o.open = "L1";
    o.input = kScenes + "/L1.input";
    o.seconds = 25;
    o.store = store;
    o.openLinks = false;
    o.strict = true;
    PlatformFeed feed;
    std::ostringstream out;
    ASSERT_EQ(run(o, out, feed), 0) << out.str();
    std::string log = out.str();

    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    // HomeTitle.json may or may not be in the scenes folder. The expected line follows what is on
    // disk, so the test holds in both cases.
    std::string home = std::filesystem::exists(kScenes + "/HomeTitle.json") ? "scene: HomeTitle"
                                                                            : "scene not found: HomeTitle";
    EXPECT_TRUE(inOrder(
        log, {"DRAG AND DROP FINISHED", "scene: L2", "pp", "Success", "DRAG AND DROP FINISHED", home}))
        << log;

    auto stored = rt::KeyStore::open(store);
    EXPECT_EQ(stored->readString("levelFin", ""), "1000");
    EXPECT_EQ(stored->readString("level", ""), "1100");
}
