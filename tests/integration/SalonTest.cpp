/*
 * Plays two salon levels from start to finish through the runner, with scripted input and no
 * window code of its own, and checks the text the run leaves behind. play() sets up a fresh store,
 * runs a scene for a fixed time and hands back the log and the store's path. steps() then reduces
 * that log to the lines that end a step, and each test compares them with a complete expected
 * list, so a missing, extra or reordered step fails.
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

const std::string kScenes = std::string(GAME_SOURCE_DIR) + "/scenes";
// The trailing space is part of the prefix, so cutting the prefix off leaves the step's name with
// no blank in front.
const std::string kPrefix = "Level2N: ";

// The log's lines that end a step, with the towels' "step 1", in order.
std::vector<std::string> steps(const std::string& log) {
    // Order and repeats are kept, because a level can run the same step twice and the tests count
    // on seeing both.
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        // This line is matched whole and carries no prefix, so it can never also pass the test
        // below and be added twice.
        if (line == "step 1") out.push_back(line);
        // "Level2N: ShampoCollider done" comes out as "ShampoCollider done"; a prefixed line with
        // another ending is dropped.
        if (line.starts_with(kPrefix) && (line.ends_with(" done") || line.ends_with(" shown")))
            out.push_back(line.substr(kPrefix.size()));
    }
    return out;
}

struct Played {
    std::string log;
    std::string store;
};

Played play(const std::string& scene, double seconds) {
    // The last character of the scene's name tells the stores apart: "Level 1" gives salon-1.db
    // and "Level 2" gives salon-2.db. The name must not be empty, since substr would then throw.
    Played p{"", rt::test::tempPath("salon-" + scene.substr(scene.size() - 1) + ".db")};
    // Values left by an earlier run would otherwise be read as this run's own. Removing a file
    // that does not exist is no error.
    std::filesystem::remove(p.store);
    Options o;
    o.scenes = kScenes;
    o.open = scene;
    o.input = kScenes + "/" + scene + ".input";
    o.seconds = seconds;
    o.store = p.store;
    o.openLinks = false;
    o.strict = true;
    PlatformFeed feed;
    std::ostringstream out;
    // An ASSERT cannot be used in a function that returns a value, so a failed run prints its log
    // here and the caller's checks still go on.
    EXPECT_EQ(run(o, out, feed), 0) << out.str();
    p.log = out.str();
    return p;
}

} // namespace

// Level 1 logs its steps under the same "Level2N: " prefix as Level 2, so one filter serves both.
// The mask, shower and towel round is expected twice, each time closed by "step 1", and two steps
// that follow each other under one name are two separate entries. The store is read with a default
// of -1, which shows that the key was not written.
TEST(Salon, Level1PlaysTheWashTheFacialPathAndTheStylingStages) {
    Played p = play("Level 1", 52);
    EXPECT_EQ(p.log.find("fault:"), std::string::npos) << p.log;
    EXPECT_EQ(steps(p.log), (std::vector<std::string>{"ShampoCollider done", "ShowerCollider done",
                                                      "towelCollider done",  "DryerCollider done",
                                                      "ShowCoc done",        "EyeBrowCollider done",
                                                      "steamerWait done",    "removeCircle done",
                                                      "hRemoverRub done",    "hRemoverRub done",
                                                      "MaskCollider2 done",  "showerCollider3 done",
                                                      "towelCollider3 done", "step 1",
                                                      "MaskCollider2 done",  "showerCollider3 done",
                                                      "towelCollider3 done", "step 1",
                                                      "LevelComplete shown", "StyleRub done",
                                                      "StyleRub done"}))
        << p.log;
    // The decoration's release puts every item back a second later.
    EXPECT_NE(p.log.find("StyleRub done\nhdkdf"), std::string::npos) << p.log;
    // Home was never pressed.
    EXPECT_EQ(rt::KeyStore::open(p.store)->readInt("addd", -1), -1);
}

// Here the mask, shower and towel round comes once, and the level must end with "LevelComplete
// shown" as its last step.
TEST(Salon, Level2PlaysTheWashAndTheGroomingPathToLevelComplete) {
    Played p = play("Level 2", 50);
    EXPECT_EQ(p.log.find("fault:"), std::string::npos) << p.log;
    EXPECT_EQ(steps(p.log),
              (std::vector<std::string>{
                  "ShampoCollider done", "ShowerCollider done", "towelCollider done", "MaskCollider done",
                  "showerCollider2 done", "scessorCollider done", "combCollider done",
                  "CreamMaskCollider done", "CreamMaskCollider2 done", "SprayCollider done",
                  "MaskCollider2 done", "showerCollider3 done", "towelCollider3 done", "step 1",
                  "DryerCollider done", "steamerWait done", "SprayCollider2 done", "LevelComplete shown"}))
        << p.log;
}
