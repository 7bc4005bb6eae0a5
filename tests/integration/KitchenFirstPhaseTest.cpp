/*
 * Plays the first phase of three kitchen scenes, each from its own script and for its own length
 * of time. The log of each run is reduced to the finished steps and the scenes opened, and that
 * list must equal the expected chain exactly, so a missing, extra or swapped step fails. Each
 * chain ends with the scene the kitchen opens next.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"

using namespace runner;

namespace {

const std::string kScenes = std::string(GAME_SOURCE_DIR) + "/scenes/kitchen";

// The chain as the log shows it: each step's end and the scene it opens.
std::vector<std::string> chain(const std::string& log) {
    // The prefix "Level3N: " is 9 characters long and is cut off, so "Level3N: open CakeMaking" is
    // kept as "open CakeMaking".
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Level3N: ", 0) == 0 &&
            (line.ends_with(" done") || line.rfind("Level3N: open ", 0) == 0))
            out.push_back(line.substr(9));
    return out;
}

struct Case {
    const char* scene;
    double seconds;
    std::vector<std::string> chain;
};

// These six steps run in the same order in all three scenes, so they are written once and joined
// into each chain.
const std::vector<std::string> kBatter{"powderPourFun done", "waterPourFun done", "powderPourFun2 done",
                                       "milkPourFun done",   "eggCrack done",     "sugarPourFun done"};

// The first list is taken by value, so appending to it leaves the shared constant passed by the
// caller unchanged.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(KitchenFirstPhase, EachSceneScriptPlaysItsChainToTheOven) {
    // For level3 the inner join puts 5 opening steps before the 6 batter steps and the outer one
    // adds 3 more, 14 entries in all; level4 has 8 and level5 has 9.
    const std::vector<Case> cases{
        {"level3", 110,
         join(join({"done1 done", "AfterCrusher done", "panCollider done", "stoveDone done", "panWait done"},
                   kBatter),
              {"machineWait done", "RedBowlCollider done", "open CakeMaking55"})},
        {"level4", 70, join(kBatter, {"AfterGrander done", "open CakeMaking"})},
        {"level5", 75, join(kBatter, {"machineWait done", "RedBowlCollider done", "open CakeMaking56"})},
    };
    for (const Case& c : cases) {
        Options o;
        o.scenes = kScenes;
        o.open = c.scene;
        o.input = kScenes + "/" + c.scene + "-first-phase.input";
        o.seconds = c.seconds;
        o.openLinks = false;
        o.strict = true;
        PlatformFeed feed;
        std::ostringstream out;
        // A failed run leaves the whole test at once, so the scenes after it are not played.
        ASSERT_EQ(run(o, out, feed), 0) << c.scene << "\n" << out.str();
        const std::string log = out.str();
        EXPECT_EQ(log.find("fault:"), std::string::npos) << c.scene << "\n" << log;
        // The chain drops this line, since it neither ends in " done" nor starts with "open", so
        // the phase has to be checked on its own.
        EXPECT_NE(log.find("Level3N: first phase"), std::string::npos) << c.scene;
        EXPECT_EQ(chain(log), c.chain) << c.scene << "\n" << log;
    }
}
