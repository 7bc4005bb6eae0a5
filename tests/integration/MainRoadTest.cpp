/*
 * Plays the long way through the game in one run, from the splash scene through title and hub to
 * the hair salon and both braid salons, and checks the scenes, steps and coins it leaves. The same
 * run is then repeated on another store file to show that the log comes out identical. A shorter
 * test starts in the hub and looks at the bed, the unlocked girl and the link that is opened.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "HairSteps.h"
#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "platform/store/KeyStore.h"
#include "support/StepLines.h"

using namespace runner;
using namespace runner::test;

namespace {

std::vector<std::string> linesStarting(const std::string& log, const std::string& prefix) {
    // Whole lines are kept in log order and the prefix must stand at the very start, so a text in
    // the middle of a line does not count.
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

} // namespace

TEST(MainRoad, FromTheSplashThroughTheTitleAndTheHubIntoTheHairSalonAndBothBraidSalons) {
    Played r = playSample("Load", "main-road.input", 190, "main-road.db");
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("input:"), std::string::npos) << r.log;
    // The last request, for Level4Part1, logs "scene not found: ", which does not start with
    // "scene: ", so the list ends at level3. The opening scene Load is not in the list either.
    EXPECT_EQ(linesStarting(r.log, "scene: "),
              (std::vector<std::string>{"scene: menu", "scene: selection1", "scene: level1", "scene: level2",
                                        "scene: level3"}));
    // The splash starts the ad network: a banner and an interstitial, both filled by the simulation.
    EXPECT_EQ(r.log.rfind("From Awake ad\nInitialization complete.\nRequesting Banner ad.\n"
                          "Requesting Interstitial ad.\nBanner ad loaded.\n"
                          "Banner ad received a paid event. (currency: USD, value: 1000\n"
                          "Interstitial ad loaded.\nscene: menu\n",
                          0),
              0u)
        << r.log;
    EXPECT_EQ(game::test::stepsDone(r.log, "level1"), kLevel1Steps) << r.log;
    // The picture's number is left open here, as it is not fixed by the script; the repeated run
    // below still requires it to be the same both times.
    EXPECT_NE(r.log.find("\ngirlSelected=0\npicSelected="), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("level1: open level2"), std::string::npos) << r.log;
    // Both salons complete the same three steps, so one list serves for the two.
    for (const char* salon : {"level2", "level3"})
        EXPECT_EQ(game::test::stepsDone(r.log, salon),
                  (std::vector<std::string>{"style done", "braid done", "colour 0 done"}))
            << salon;
    EXPECT_NE(r.log.find("\nlevel3: open Level4Part1\nscene not found: Level4Part1\n"), std::string::npos);
    EXPECT_EQ(r.store->readInt("girlSelected", -1), 0);
    // 20 in the hair salon, 3 in each braid salon.
    EXPECT_EQ(r.store->readInt("TotalCoins", -1), 26);

    // The second store file is a different one, so the coins and choices saved by the first run
    // cannot change this one. Equal logs mean that the same script gives the same run, including
    // the picture picked.
    Played again = playSample("Load", "main-road.input", 190, "main-road-2.db");
    EXPECT_EQ(again.log, r.log);
}

TEST(MainRoad, TheRoomKeepsItsBedAndALockedGirlAnswersAfterHerUnlock) {
    Played r = playSample("selection1", "selection1-room.input", 8, "hub-room.db");
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    EXPECT_EQ(r.store->readInt("bedNumber", -1), 1);
    EXPECT_EQ(r.store->readInt("lock1", -1), 1);
    EXPECT_EQ(r.store->readInt("girlSelected", -1), 1);
    // The whole list is compared, so exactly one link may be opened during the run.
    EXPECT_EQ(linesStarting(r.log, "link: "),
              std::vector<std::string>{"link: https://store.example.com/apps/developer?id=Example+Studio"});
}
