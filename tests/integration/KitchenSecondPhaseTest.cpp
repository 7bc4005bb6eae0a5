/*
 * Plays the second phase of the kitchen's level3 scene, from the first layers to the level-up
 * panel, by presetting the key Level3Cake instead of going through the oven. The order of the
 * steps is checked from the log, while things the log does not give, such as the panel, the bowl's
 * name and the tagged objects, are copied out by an observer at the end of the run. The checks
 * come after the run, when the observer has filled its variables.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "platform/runtime/Runtime.h"

using namespace runner;

namespace {

// The chain's step ends, in the order the log shows them.
std::vector<std::string> chain(const std::string& log) {
    // Just the step ends are kept, with the 9 characters of "Level3N: " cut off, so "Level3N:
    // eatCake done" becomes "eatCake done". Lines such as "Level3N: second phase" do not end in "
    // done" and fall away.
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Level3N: ", 0) == 0 && line.ends_with(" done")) out.push_back(line.substr(9));
    return out;
}

// The whole list is compared, so repeats count: fruitCollider, FridgeCollider and GenerateDeco end
// twice and eatCake three times. A script change that adds or drops one of these actions has to be
// matched here.
const std::vector<std::string> kChain{"glitterApply1 done",
                                      "glitterApply2 done",
                                      "placeDough done",
                                      "glitterApply3 done",
                                      "placeDough2 done",
                                      "fruitCollider done",
                                      "fruitCollider done",
                                      "Waitt done",
                                      "MilkCollider done",
                                      "colorCollider done",
                                      "AfterColor done",
                                      "AfterBlender done",
                                      "RedBowlCollider2 done",
                                      "FridgeCollider done",
                                      "FridgeCollider done",
                                      "AfterFridge done",
                                      "fridgeWait done",
                                      "shakeOn done",
                                      "ExtraPillarCollider done",
                                      "doughwaitt done",
                                      "showDogh done",
                                      "shapedoughCollider done",
                                      "cutterRub done",
                                      "cutterDone2 done",
                                      "showColor done",
                                      "applyShape done",
                                      "Mwait done",
                                      "wait4 done",
                                      "AfterPOp done",
                                      "we34 done",
                                      "ballCollider done",
                                      "ApplyBall done",
                                      "ballwait done",
                                      "startDecoration done",
                                      "decoWait done",
                                      "decoWait2 done",
                                      "decoWait3 done",
                                      "decoWait4 done",
                                      "decoWait5 done",
                                      "changeDeco6 done",
                                      "GenerateDeco done",
                                      "GenerateDeco done",
                                      "DecoDone done",
                                      "eatCake done",
                                      "eatCake done",
                                      "eatCake done",
                                      "levelUpCall done"};

} // namespace

TEST(KitchenSecondPhase, Level3PlaysFromTheLayersToTheLevelUpPanel) {
    Options o =
        test::sampleRun("level3", "kitchen/level3-second-phase.input", 175, "kitchen-second-phase.db");
    // Just the scenes folder moves to the kitchen; the script was already named with its
    // "kitchen/" part in the call above.
    o.scenes += "/kitchen";
    // The four values are the key's name, the mark that it is an integer, the integer itself and
    // an unused string.
    o.presets.push_back({"Level3Cake", true, 1, ""});
    PlatformFeed feed;
    std::ostringstream out;
    bool levelUp = false, bowlRenamed = false;
    // The counters start at -1, a value no count can give, so the check for 0 stickers passes only
    // if the observer really counted them.
    int eatCount = -1, stamped = -1, stickers = -1;
    // The variables are captured by reference and so must outlive the run; the runtime is passed
    // in by the runner, and its objects are read here and not kept.
    auto observer = [&](rt::Runtime& runtime, int, bool atEnd) {
        // Earlier calls are ignored, because the panel and the counts matter in their final state.
        if (!atEnd) return;
        game::Level3N* c = runtime.findFirstOfType<game::Level3N>();
        // With no controller in the scene the starting values stay, and the checks below report
        // the failure without a null pointer being followed.
        if (!c) return;
        levelUp = c->levelUp->activeSelf();
        eatCount = c->eatCount;
        bowlRenamed = c->Bowl->name == "Bowl3";
        // The sizes are unsigned, so they are cast to match the signed counters and their -1.
        stamped = static_cast<int>(runtime.findAllWithTag("done")->size());
        stickers = static_cast<int>(runtime.findAllWithTag("Player")->size());
    };
    ASSERT_EQ(run(o, out, feed, observer), 0) << out.str();
    const std::string log = out.str();
    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_EQ(log.find("input:"), std::string::npos) << log;
    EXPECT_EQ(chain(log), kChain) << log;
    EXPECT_TRUE(levelUp);
    // Agrees with the three eatCake entries in the chain, so the log and the controller's own
    // counter are checked against each other.
    EXPECT_EQ(eatCount, 3);
    EXPECT_TRUE(bowlRenamed);
    EXPECT_EQ(stamped, 2);
    EXPECT_EQ(stickers, 0);
}
