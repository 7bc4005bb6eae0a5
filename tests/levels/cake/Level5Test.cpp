/*
 * Checks the cake level's controller from outside: the pass it chooses, the coins it pays and what
 * its buttons do. Each test builds its own Cake, in one case with a stored phase, and lets time
 * run before it clicks or reads anything. Results are read from the key store, the log and the
 * scene objects, so what is shown and what is saved are both covered.
 */
#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

TEST(Level5, TheStoredPhaseChoosesThePassHalfASecondIn) {
    // Only a stored 8 starts the making pass; nothing stored, 6 and 3 all lead to the finishing
    // pass.
    struct Case {
        std::optional<int> stored;
        const char* pass;
        bool bowlShown;
    } cases[] = {{std::nullopt, "finishing pass", false},
                 {8, "making pass", true},
                 {6, "finishing pass", false},
                 {3, "finishing pass", false}};
    for (const Case& k : cases) {
        Cake s(k.stored);
        // 0.48 s is just before the choice and 0.48 + 0.05 = 0.53 s just after it, which pins the
        // delay to about half a second.
        s.f.runSeconds(0.48);
        EXPECT_FALSE(s.f.logHas("pass")) << k.pass;
        s.f.runSeconds(0.05);
        EXPECT_EQ(s.f.logCount(std::string("level5: ") + k.pass), 1) << k.pass;
        // Whatever was stored before, the store holds 8 once the pass is chosen.
        EXPECT_EQ(s.stored("cakeBaked"), 8) << k.pass;
        EXPECT_EQ(s.c->bowl->activeSelf(), k.bowlShown) << k.pass;
        EXPECT_EQ(s.c->Instance().get(), s.c);
        // Each pass hands over to its first step: the handle or the cream knife.
        s.f.runSeconds(2.0);
        EXPECT_TRUE(s.f.logHas(k.bowlShown ? "level5: handle ready" : "level5: knife2 ready")) << k.pass;
    }
}

// A payment reads the store afresh: a total changed behind the level is what it adds to.
TEST(Level5, EachCoinIsAddedToTheStoredTotal) {
    Cake s;
    s.f.run(1);
    EXPECT_EQ(s.c->TotalCoins->text(), "0");
    // Only the difference counts below, so clips played before the first payment don't matter.
    int clips = s.c->coin->requirePart<rt::ClipPlayer>().playCount();
    // The payments give 42 and 101. A total kept in memory would give 43 the second time, as it
    // would miss the 100 written in between.
    for (int behind : {41, 100}) {
        s.f.runtime.keyStore().writeInt("TotalCoins", behind);
        s.c->CoinMove();
        EXPECT_EQ(s.stored("TotalCoins"), behind + 1);
        EXPECT_EQ(s.c->tempCoins, behind + 1);
        EXPECT_EQ(s.c->TotalCoins->text(), rt::toText(behind + 1));
        EXPECT_TRUE(s.f.logHas("level5: TotalCoins " + rt::toText(behind + 1)));
    }
    EXPECT_EQ(s.c->coin->requirePart<rt::ClipPlayer>().playCount(), clips + 2);
    EXPECT_EQ(s.c->coinsSound->calls().size(), 2u);
}

TEST(Level5, ThePanelButtonsOpenTheirScenesAndHideThePanel) {
    struct Case {
        const char* button;
        const char* scene;
        // What the store holds after the click: next leaves 6, which would start a finishing pass,
        // while replay and home leave 8, which starts a making pass.
        int cakeBaked;
    } cases[] = {{"Canvas/levelUp/replay", "level5", 8},
                 {"Canvas/levelUp/next", "level6", 6},
                 {"Canvas/levelUp/home", "Selection1", 8}};
    for (const Case& k : cases) {
        Cake s;
        s.f.run(1);
        s.c->levelUp->setActive(true);
        s.f.run(1); // the panel laid out
        s.f.clickUi(s.at(k.button));
        // The fixture knows only the cake, so the request is logged and the level goes on.
        EXPECT_EQ(s.f.logCount(std::string("scene not found: ") + k.scene), 1);
        EXPECT_FALSE(s.c->levelUp->activeSelf());
        EXPECT_EQ(s.stored("cakeBaked"), k.cakeBaked) << k.button;
    }
}

TEST(Level5, TheSoundButtonSwapsItsIconAndStoresTheChoiceAndMutesNothing) {
    Cake s;
    s.f.run(1);
    rt::SceneObject& button = s.at("Canvas/soundBtn");
    s.f.clickUi(button);
    EXPECT_EQ(button.requirePart<rt::UiImage>().sprite(), s.c->SoundOff);
    // 1 goes with the SoundOff icon and 0 with SoundOn.
    EXPECT_EQ(s.stored("bgsound"), 1);
    s.f.clickUi(button);
    EXPECT_EQ(button.requirePart<rt::UiImage>().sprite(), s.c->SoundOn);
    EXPECT_EQ(s.stored("bgsound"), 0);
    // Neither click may mute a source or play one, so the choice lives in the icon and the store
    // alone.
    for (rt::SoundSource* sound : s.f.runtime.findAllOfType<rt::SoundSource>()) {
        EXPECT_FALSE(sound->mute());
        EXPECT_TRUE(sound->calls().empty()) << sound->object().name;
    }
}

TEST(Level5, TheMoreGamesButtonOpensTheDeveloperPageOfTheSettings) {
    // These settings are shared by the whole process, hence the clear at the end; otherwise later
    // tests would find them loaded.
    rt::Settings& settings = rt::Settings::current();
    ASSERT_TRUE(settings.loadFile(std::string(GAME_SOURCE_DIR) + "/scenes/settings.json"));
    const std::string page = settings.getString("developerPage");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(page.rfind("https://", 0), 0u) << page;
    Cake s;
    s.f.run(1);
    s.f.clickUi(s.at("Canvas/moreBtn"));
    // Comparing the whole list also proves that one click opens one link.
    EXPECT_EQ(s.f.runtime.service<rt::Device>().openedLinks(), std::vector<std::string>{page});
    settings.clear();
}
