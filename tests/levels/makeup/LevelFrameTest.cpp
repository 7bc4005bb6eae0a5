/*
 * Checks what surrounds the painting in the make-up level: its start, the tick button that leads
 * to the level-up panel, the scene buttons, the coin text and the sound icon. Each test gets a
 * fresh scene from the fixture, drives it by clicks or direct controller calls, and reads the
 * outcome from scene objects, the key store and the log.
 */
#include <gtest/gtest.h>

#include "MakeUpFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

struct LevelFrame : ::testing::Test {
    MakeUp m;
    rt::Vec3 anchor() { return m.at("Canvas/gridPos2").position(); }
};

} // namespace

TEST_F(LevelFrame, TheStartResetsTheTimeScaleAndHidesTheBar) {
    rt::gameClock().setTimeScale(0);
    // The fixture has already started the scene, so the start is run again by hand to meet the
    // stopped clock.
    m.c->onBegin();
    EXPECT_EQ(rt::gameClock().timeScale(), 1);
    EXPECT_FALSE(m.c->statusSlider->object().activeSelf());
}

TEST_F(LevelFrame, TheTickSendsTheGridsAwayPlaysTheBurstWhereItStandsAndThePanelFollows) {
    m.chooseGirl(1);
    m.openCategory(1, 3);
    const rt::Vec3 burstAt = m.c->explosion->object().position();
    const int plays = m.c->explosion->playCount();
    rt::SceneObject& tick = m.at("Canvas/tickBtnDec");
    m.f.clickUi(tick);
    m.f.runSeconds(0.12);
    EXPECT_FALSE(tick.activeSelf());
    EXPECT_EQ(m.c->explosion->playCount(), plays + 1);
    EXPECT_EQ(m.c->explosion->object().position(), burstAt);
    EXPECT_EQ(m.c->completion->calls().back(), "play completion");
    m.f.runSeconds(0.42);
    // By 0.54 s after the press the grid rests ten units left of the anchor, with the panel still
    // to come.
    EXPECT_EQ(m.grid(3).position(), (anchor() + rt::Vec3{-10, 0, 0}));
    EXPECT_FALSE(m.c->levelUp->activeSelf());
    // The scene binds the tick to the level-up as well: the panel 1.5 s after the press.
    m.f.runSeconds(0.98);
    // The three waits add up to 1.52 s, just past the panel's delay.
    EXPECT_TRUE(m.c->levelUp->activeSelf());
    EXPECT_EQ(m.c->congratzSound->calls().back(), "play congratzSound");
    EXPECT_TRUE(m.categoryButton(1, 0).activeInTree());
}

TEST_F(LevelFrame, SceneButtonsSayWhereTheyGoAndLeaveThePanelShown) {
    m.c->levelUpCall();
    for (const char* name : {"replay", "next", "home"})
        m.f.clickUi(m.at(std::string("Canvas/levelUp/") + name));
    EXPECT_EQ(m.f.logCount("level4: open level4"), 1);
    EXPECT_EQ(m.f.logCount("level4: open level5"), 1);
    EXPECT_EQ(m.f.logCount("level4: open selection1"), 1);
    EXPECT_TRUE(m.c->levelUp->activeSelf());
}

TEST_F(LevelFrame, TheCoinTextStaysAsGivenUntilTheFirstPayment) {
    m.f.runtime.keyStore().writeInt("TotalCoins", 5);
    m.f.run(5);
    // Five frames after the store changed the text is still "0", so it is not refreshed each
    // frame. CoinMove then adds one to the stored 5 and writes the text.
    EXPECT_EQ(m.c->TotalCoins->text(), "0");
    m.c->CoinMove();
    EXPECT_EQ(m.c->TotalCoins->text(), "6");
    EXPECT_EQ(m.storedCoins(), 6);
    EXPECT_EQ(m.c->coin->requirePart<rt::ClipPlayer>().playCount(), 1);
}

TEST_F(LevelFrame, TheSoundIconSwapsAndStoresItsChoice) {
    rt::SceneObject& icon = m.at("Canvas/soundBtn");
    m.f.clickUi(icon);
    EXPECT_EQ(icon.requirePart<rt::UiImage>().sprite(), m.c->SoundOff);
    // Here 1 stands for sound off and 0 for sound on.
    EXPECT_EQ(m.f.runtime.keyStore().readInt("bgsound", -1), 1);
    m.f.clickUi(icon);
    EXPECT_EQ(icon.requirePart<rt::UiImage>().sprite(), m.c->SoundOn);
    EXPECT_EQ(m.f.runtime.keyStore().readInt("bgsound", -1), 0);
}
