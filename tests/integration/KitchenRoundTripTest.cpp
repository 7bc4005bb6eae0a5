/*
 * Plays each kitchen scene from its first phase to the oven and back in a single run, so the
 * scenes hand over to each other through the store. The log is cut down to the oven's lines and
 * what the kitchen logs after the return, and this must match the expected trip exactly. The store
 * is then read for the resume key and the oven's state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "platform/store/KeyStore.h"
#include "support/TempPath.h"

using namespace runner;

namespace {

const std::string kScenes = std::string(GAME_SOURCE_DIR) + "/scenes/kitchen";

// The oven's lines and the kitchen's after the oven, in order.
std::vector<std::string> trip(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    // Set once the oven opens a scene, so the kitchen's first-phase lines, which come earlier, are
    // left out. In the level4 trip the first kitchen line kept is "Level3N: second phase", right
    // after "CakeMakingManager4: open level4".
    bool back = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("CakeMakingManager4: ", 0) == 0) out.push_back(line);
        if (line.rfind("CakeMakingManager4: open ", 0) == 0) back = true;
        // Lines that open another scene are dropped, so the list ends with the steps the script
        // completes in the second phase.
        if (back && line.rfind("Level3N", 0) == 0 && line.rfind("Level3N: open ", 0) != 0)
            out.push_back(line);
    }
    return out;
}

// The scene is both the start and the place the oven must return to; resumeKey must hold 1 when
// the run is over.
struct Trip {
    const char* scene;
    const char* resumeKey;
    std::vector<std::string> lines;
};

} // namespace

TEST(KitchenRoundTrip, EachKitchenGoesToItsOvenAndComesBackForItsSecondPhase) {
    const std::vector<Trip> trips{
        {"level3",
         "Level3Cake",
         {"CakeMakingManager4: good bake", "CakeMakingManager4: open level3", "Level3N: second phase",
          "Level3N: glitterApply1 done", "Level3N: glitterApply2 done", "Level3N: placeDough done",
          "Level3N: glitterApply3 done", "Level3N: placeDough2 done"}},
        {"level4",
         "Level2Cake",
         {"CakeMakingManager4: burnt", "CakeMakingManager4: good bake", "CakeMakingManager4: open level4",
          "Level3N: second phase", "Level3N: showDogh done"}},
        {"level5",
         "Level5Cake",
         {"CakeMakingManager4: good bake", "CakeMakingManager4: open level5", "Level3N: second phase",
          "Level3N: makeIceCream done"}},
    };
    for (const Trip& t : trips) {
        const std::string store = rt::test::tempPath(std::string("round-trip-") + t.scene + ".db");
        // Every trip has to start without keys from an earlier test run, as a resume key left in
        // the file could change which phase the kitchen starts in.
        std::filesystem::remove(store);
        Options o;
        o.scenes = kScenes;
        o.open = t.scene;
        o.input = kScenes + "/" + t.scene + "-round-trip.input";
        o.seconds = 240;
        o.store = store;
        o.openLinks = false;
        o.strict = true;
        PlatformFeed feed;
        std::ostringstream out;
        ASSERT_EQ(run(o, out, feed), 0) << t.scene << "\n" << out.str();
        const std::string log = out.str();
        EXPECT_EQ(log.find("fault:"), std::string::npos) << t.scene << "\n" << log;
        EXPECT_EQ(log.find("input:"), std::string::npos) << t.scene << "\n" << log;
        EXPECT_EQ(trip(log), t.lines) << t.scene << "\n" << log;

        auto stored = rt::KeyStore::open(store);
        EXPECT_EQ(stored->readInt("FSelection", -1), 1) << t.scene;
        EXPECT_EQ(stored->readInt(t.resumeKey, -1), 1) << t.scene;
        // The key must exist and hold 0; a missing one would be read as -1 and fail.
        EXPECT_EQ(stored->readInt("cakeBaked", -1), 0) << t.scene;
    }
}
