#include <gtest/gtest.h>

#include <fstream>

#include "SampleRun.h"
#include "platform/store/KeyStore.h"

using namespace runner;
using namespace runner::test;

namespace {

// A run with "addd" 1 preset, as a make-up or dress-up scene's home button leaves it.
Played playAsked(Options o) {
    KeyPreset addd;
    addd.key = "addd";
    addd.isInt = true;
    addd.intValue = 1;
    o.presets.push_back(addd);
    return playRun(o);
}

int count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

} // namespace

TEST(Chooser, AGirlOfTheChooserOpensHerLevelAndTheAskedForAdIsNotReadyYet) {
    Played r = playAsked(sampleRun("Selection1", "Selection1.input", 3, "chooser.db"));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    // The scene's own controller has only begun: nothing is loaded yet.
    EXPECT_EQ(count(r.log, "Interstitial ad is"), 1) << r.log;
    EXPECT_NE(r.log.find("Interstitial ad is not ready yet."), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("\nscene: level1\n"), std::string::npos) << r.log;
    EXPECT_EQ(r.store->readInt("addd", -1), 0);
    EXPECT_EQ(r.store->readInt("GirlNumber", -1), 1);
}

TEST(Chooser, TheHubShowsTheAskedForInterstitialOnceWhenTheRoadReachesIt) {
    // Through the title into the hub, and no further: the ad pauses the game while it shows.
    const std::string script = rt::test::tempPath("to-the-hub.input");
    std::ofstream(script) << "await-scene menu\n4.5 click @Canvas/PlayButton/play\nawait-scene selection1\n";
    Options o = sampleRun("Load", "main-road.input", 14, "chooser-hub.db");
    o.input = script;
    Played r = playAsked(o);
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("fault:"), std::string::npos) << r.log;
    const size_t hub = r.log.find("\nscene: selection1\n");
    ASSERT_NE(hub, std::string::npos) << r.log;
    EXPECT_EQ(count(r.log, "Interstitial ad is"), 1) << r.log;
    EXPECT_GT(r.log.find("Interstitial ad is"), hub) << r.log;
    EXPECT_EQ(r.store->readInt("addd", -1), 0);
}
