/*
 * Plays three kitchen samples that start after the oven, each with one resume key preset to 1. A
 * run is judged in three ways: the step ends in its log must equal a chain built from shared
 * pieces, an observer copies the controllers' final state while the runtime is still alive, and
 * the store must hold the preset key and no other kitchen key. The level4 scene logs steps from
 * both Level3N and Level4N, so both prefixes go into one list.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SampleRun.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/runtime/Runtime.h"

using namespace runner;

namespace {

using Lines = std::vector<std::string>;

// The controllers' step ends, in the order the log shows them.
Lines chain(const std::string& log) {
    // The prefixes stay on the lines here, because the chain must also show which of the two
    // controllers ended each step.
    Lines out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if ((line.rfind("Level3N: ", 0) == 0 || line.rfind("Level4N: ", 0) == 0) && line.ends_with(" done"))
            out.push_back(line);
    return out;
}

// Lines is just another name for a standard vector, so this operator is found through the
// enclosing namespace and must be declared above the constants that use it. The left side is a
// copy, which keeps the shared pieces unchanged.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One item from each grid and a sticker, the tick, the knife and three pieces.
const Lines kLevel4End{"Level3N: startDecoration done",
                       "Level3N: decoWait done",
                       "Level3N: decoWait2 done",
                       "Level3N: decoWait3 done",
                       "Level3N: decoWait4 done",
                       "Level3N: decoWait5 done",
                       "Level3N: changeDeco6 done",
                       "Level3N: GenerateDeco done",
                       "Level3N: DecoDone done",
                       "Level4N: RubCake done",
                       "Level4N: Eat done",
                       "Level4N: Eat done",
                       "Level4N: Eat done",
                       "Level4N: Wait44 done"};

// Constants in one source file are initialised from top to bottom. This list and kLevel4End must
// therefore stay above the chains that add them in; a chain placed higher would read a vector not
// yet constructed.
const Lines kBatter{"Level3N: powderPourFun done",  "Level3N: waterPourFun done",
                    "Level3N: powderPourFun2 done", "Level3N: milkPourFun done",
                    "Level3N: eggCrack done",       "Level3N: sugarPourFun done"};

// Seven steps of its own and the 14 of the shared ending make 21 lines.
const Lines kSecondPhase4 =
    Lines{"Level3N: showDogh done",   "Level3N: shapedoughCollider done", "Level4N: startCakeCutting done",
          "Level4N: applyDough done", "Level4N: doughwait done",          "Level4N: rubDough done",
          "Level4N: cutterRub done"} +
    kLevel4End;

// The chain goes through the batter a second time, between the fruits and the eye shadow steps: 21
// + 6 + 16 + 14 = 57 lines. The four fruitWait23 entries go with the four fruits that the end
// state expects in the new bowl.
const Lines kToppings4 =
    Lines{"Level3N: showDogh done",
          "Level4N: StartBiscuitWorking done",
          "Level4N: isBiscuit done",
          "Level4N: AfterBiscuit done",
          "Level4N: matchBoxCollider done",
          "Level4N: smallStoveTouch done",
          "Level4N: stoveWait done",
          "Level4N: Bowl2Collider done",
          "Level4N: platewait done",
          "Level4N: FridgeCollider done",
          "Level3N: AfterFridge done",
          "Level3N: fridgeWait done",
          "Level4N: startLipstick done",
          "Level3N: LipstickWait done",
          "Level3N: afterLipstick done",
          "Level3N: applyLipstick done",
          "Level3N: Wait6 done",
          "Level3N: fruitWait23 done",
          "Level3N: fruitWait23 done",
          "Level3N: fruitWait23 done",
          "Level3N: fruitWait23 done"} +
    kBatter +
    Lines{"Level3N: EyeshadowCome done", "Level3N: EyeshadowCome2 done",  "Level3N: EyeShadowWait done",
          "Level3N: EyeShadowWait done", "Level3N: afterEyeShadow done",  "Level3N: applyEyeShadow done",
          "Level3N: Wait7 done",         "Level3N: showColors done",      "Level3N: AfterPallet done",
          "Level3N: palletWait done",    "Level3N: FridgeCollider2 done", "Level3N: AfterFridge done",
          "Level3N: AfterPallet2 done",  "Level3N: wwait done",           "Level3N: applyPallet done",
          "Level3N: Wait66 done"} +
    kLevel4End;

// One round of three steps; the level5 chain adds it three times, which gives nine lines.
const Lines kFruit5{"Level3N: fruitCollider2 done", "Level3N: Waitt2 done", "Level3N: MilkCollider2 done"};
// Also added three times. The chain already has one glitterApplyColor and T1Click pair just
// before, without a placeDough23, so those two steps occur four times and placeDough23 three
// times.
const Lines kDisc5{"Level3N: glitterApplyColor done", "Level3N: T1Click done", "Level3N: placeDough23 done"};

// The pieces add up to 50 lines, all of them from Level3N, and the three eatCake entries match the
// eaten count of 3 checked at the end.
const Lines kSecondPhase5 =
    Lines{"Level3N: makeIceCream done"} + kFruit5 + kFruit5 + kFruit5 +
    Lines{"Level3N: MachineCome1 done", "Level3N: AfterM3 done", "Level3N: done1 done"} + kBatter +
    Lines{"Level3N: sandTouch done",   "Level3N: sandWait done", "Level3N: AfterSand done",
          "Level3N: sampleTouch done", "Level3N: coneWait done", "Level3N: glitterApplyColor done",
          "Level3N: T1Click done"} +
    kDisc5 + kDisc5 + kDisc5 +
    Lines{"Level3N: AfterPlacing done", "Level3N: applySample done", "Level3N: startDecoration done",
          "Level3N: decoWait done",     "Level3N: decoWait2 done",   "Level3N: decoWait3 done",
          "Level3N: decoWait4 done",    "Level3N: changeDeco5 done", "Level3N: changeDeco6 done",
          "Level3N: GenerateDeco done", "Level3N: DecoDone done",    "Level3N: eatCake done",
          "Level3N: eatCake done",      "Level3N: eatCake done",     "Level3N: levelUpCall done"};

// Every key the kitchen scenes read or clear.
const char* const kKitchenKeys[] = {"Level2",   "OvenDone",  "OvenDone4",  "Level5",     "Level6",
                                    "Level6NN", "cakeBaked", "Level2Cake", "Level3Cake", "Level5Cake"};

// What the controllers hold once the run is over.
struct EndState {
    // The starting values are chosen to fail: if the observer finds no controller, levelUp stays
    // false and both counters stay at -1, which the checks after the run reject.
    bool levelUp = false;
    int eaten = -1;
    int doughCounter = -1;
    bool isThird = false, isFourth = false, isSecond = false;
    // The toppings' fruits went into the second batter's bowl, not the first phase's.
    int fruitsInNewBowl = 0;
};

// One row of the test. The key is preset to 1 before the run and must still be 1 after it; chain
// points to one of the constants above; toppings decides the expected flags and whether 4 fruits
// or none are in the new bowl.
struct Sample {
    const char* scene;
    const char* script;
    const char* key;
    double seconds;
    const Lines* chain;
    bool toppings;
};

} // namespace

TEST(KitchenLevel4Level5, EachSamplePlaysItsChainToTheLevelUpPanelAndLeavesTheStoreAsPreset) {
    const Sample samples[] = {
        {"level4", "level4-second-phase", "Level2Cake", 58, &kSecondPhase4, false},
        {"level4", "level4-toppings", "Level2Cake", 155, &kToppings4, true},
        {"level5", "level5-second-phase", "Level5Cake", 188, &kSecondPhase5, false},
    };
    for (const Sample& s : samples) {
        // Adds the script's name to every failure in this pass of the loop, which is needed
        // because two rows share the scene level4.
        SCOPED_TRACE(s.script);
        Options o = test::sampleRun(s.scene, std::string("kitchen/") + s.script + ".input", s.seconds,
                                    std::string(s.script) + ".db");
        // The folder is changed after sampleRun has built the options, which is why the script
        // name passed to it carries its own "kitchen/" part.
        o.scenes += "/kitchen";
        o.presets.push_back({s.key, true, 1, ""});
        EndState end;
        auto look = [&](rt::Runtime& runtime, int, bool atEnd) {
            // The observer is also called while the run goes on; just the call marked as the end
            // may fill in the result.
            if (!atEnd) return;
            auto* c = runtime.findFirstOfType<game::Level3N>();
            if (!c) return;
            end.levelUp = c->levelUp->activeSelf();
            end.eaten = c->eatCount;
            end.doughCounter = c->doughCounter;
            end.isThird = c->isThird;
            end.isFourth = c->isFourth;
            end.fruitsInNewBowl = 0;
            // Empty slots are skipped, and the parent is compared by identity, so a fruit hanging
            // from any other object is not counted.
            for (const auto& fruit : c->fruits)
                if (fruit && fruit->parent() == c->newBowl.get()) ++end.fruitsInNewBowl;
            // Where a Level4N exists, its panel must be active as well and its own counter
            // replaces the one read above, since in level4 it is Level4N that logs the eating
            // steps. Without one, isSecond stays false, as the level5 row expects.
            if (auto* second = runtime.findFirstOfType<game::Level4N>()) {
                end.levelUp = end.levelUp && second->levelUp->activeSelf();
                end.eaten = second->eatCounter;
                end.isSecond = second->isSecond;
            }
        };
        const test::Played run = test::playRun(o, look);
        // The log and end state mean little after a failed run, so this stops the test, along with
        // the rows still to come.
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(run.log.find("fault:"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("input:"), std::string::npos) << run.log;
        EXPECT_EQ(chain(run.log), *s.chain) << run.log;
        EXPECT_TRUE(end.levelUp);
        EXPECT_EQ(end.eaten, 3);
        EXPECT_EQ(end.doughCounter, 0);
        EXPECT_EQ(end.isThird, s.toppings);
        EXPECT_EQ(end.isFourth, s.toppings);
        EXPECT_EQ(end.isSecond, s.toppings);
        EXPECT_EQ(end.fruitsInNewBowl, s.toppings ? 4 : 0);
        // Each key must be present exactly when it is the row's preset key, so a key left behind
        // by a controller fails too. Making one side a std::string compares the text and not the
        // two pointers.
        for (const char* key : kKitchenKeys)
            EXPECT_EQ(run.store->hasKey(key), key == std::string(s.key)) << key;
        EXPECT_EQ(run.store->readInt(s.key, -1), 1);
    }
}
