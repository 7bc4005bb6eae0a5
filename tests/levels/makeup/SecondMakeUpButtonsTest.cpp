/*
 * Checks the buttons of the second make-up scene: the items of a grid, buttons with unusable
 * names, and the photo, home, next, sound and done buttons, along with the bar's opening run. Item
 * tests choose a girl and open a category before clicking, since the click acts on the current
 * girl's layer for the current category. Results are read from the controller's fields, the
 * layers, the key store and the log. Scene requests only leave a log line here, so a test can go
 * on clicking in the same scene.
 */
#include <gtest/gtest.h>

#include "SecondMakeUpFixture.h"
#include "platform/screen/ScreenService.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "shell/sound/SoundsManagerr.h"

using namespace game;
using namespace game::test;

namespace {

rt::Vec3 uniform(float s) {
    return {s, s, s};
}

} // namespace

TEST(SecondMakeUpItems, ATapItemOfCategory3ShowsItsLookAnotherCategorySwapsTheSpriteOnly) {
    SecondMakeUp m;
    m.chooseGirl(1);
    m.openCategory(3);
    m.f.clickUi(m.item(3, 1));
    EXPECT_TRUE(m.front(1, 3).activeSelf());
    EXPECT_EQ(m.spriteOf(m.front(1, 3)), m.c->decoSprites4[1]);
    EXPECT_EQ(m.c->clickEffect->object().position(), m.item(3, 1).position());
    EXPECT_TRUE(m.c->circle2->isDescendantOf(m.item(3, 1)));
    // Not copied to the applied layer: the next reset hides it.
    EXPECT_EQ(m.spriteOf(m.layer(1, 3)), nullptr);
    m.openCategory(0);
    EXPECT_FALSE(m.front(1, 3).activeSelf());

    // Any other category takes the sixth looks and keeps its front layer's visibility.
    m.c->decoSprites6 = m.c->decoSprites1;
    m.f.clickUi(m.item(0, 1));
    // Resets after the click and then applies directly, so that the layer's visibility at the end
    // reflects ApplyDeco and not what came before.
    m.c->resetMask();
    m.c->ApplyDeco();
    EXPECT_EQ(m.spriteOf(m.front(1, 0)), m.c->decoSprites6[1]);
    EXPECT_FALSE(m.front(1, 0).activeSelf());
}

TEST(SecondMakeUpItems, WithNoBurstsTheLastBurstStaysAndNonePlays) {
    SecondMakeUp m;
    m.chooseGirl(1);
    m.openCategory(3);
    rt::EffectEmitter* last = m.c->ApplyEffect.get();
    // Stops the emitters while the list still holds them; a burst playing later could then only
    // have been started by the click.
    for (auto& e : m.c->explosion) e->stop();
    m.c->explosion.clear();
    m.f.clickUi(m.item(3, 0));
    EXPECT_EQ(m.c->ApplyEffect.get(), last);
    EXPECT_FALSE(last->isPlaying());
    EXPECT_EQ(m.spriteOf(m.front(1, 3)), m.c->decoSprites4[0]);
}

TEST(SecondMakeUpItems, APressedItemGrowsOnceAndShrinksTheOneBeforeInItsGrid) {
    SecondMakeUp m;
    rt::SceneObject& a = m.item(0, 0);
    rt::SceneObject& b = m.item(0, 1);
    // An odd starting scale, to show that the first press on a evens out its siblings: b goes from
    // 0.8 to 1.0, the scale a had, before a grows to 1.1.
    b.setLocalScale(uniform(0.8f));
    struct Press {
        rt::SceneObject* item;
        float a, b;
    };
    const Press presses[] = {
        {&a, 1.1f, 1.0f}, // its siblings first take its scale
        {&a, 1.1f, 1.0f}, // the same again: nothing
        {&b, 1.0f, 1.1f},
    };
    for (const Press& p : presses) {
        m.c->IncreaseSize(*p.item, *p.item->parent());
        EXPECT_EQ(a.localScale(), uniform(p.a));
        EXPECT_EQ(b.localScale(), uniform(p.b));
    }
    // An item grown in another grid keeps its scale.
    m.c->IncreaseSize(m.item(1, 0), *m.item(1, 0).parent());
    EXPECT_EQ(b.localScale(), uniform(1.1f));
    EXPECT_EQ(m.item(1, 0).localScale(), uniform(1.1f));
}

TEST(SecondMakeUpItems, ABadButtonChangesNothingAndSaysWhy) {
    struct Case {
        int category; // opened first
        const char* button;
        const char* name;
        const char* line;
    };
    // Each row spoils one kind of name: a word, a category past the last, an item past the last,
    // and a negative number. The logged path already holds the new name because the rename comes
    // before the click.
    const Case cases[] = {
        {1, "Canvas/girlBtns/0", "girl", "Canvas/girlBtns/girl: name \"girl\" is no girl index here"},
        {1, "Canvas/gridBtns/2", "7", "Canvas/gridBtns/7: name \"7\" is no category index here"},
        {1, "Canvas/grids/grid1/1", "2", "Canvas/grids/grid1/2: name \"2\" is no brush item index here"},
        {3, "Canvas/grids/grid3/1", "-1", "Canvas/grids/grid3/-1: name \"-1\" is no tap item index here"},
    };
    for (const Case& k : cases) {
        // A new scene for each row, since the rename would otherwise spoil the lookups of the
        // next.
        SecondMakeUp m;
        m.chooseGirl(1);
        m.openCategory(k.category);
        const rt::Vec3 brushAt = m.c->brush->position();
        rt::SceneObject& button = m.at(k.button);
        button.name = k.name;
        m.f.clickUi(button);
        // Time for a brush move to become visible, had the click started one.
        m.f.runSeconds(0.5);
        EXPECT_EQ(m.f.logCount(k.line), 1) << k.line;
        EXPECT_EQ(m.c->GridNumber, k.category) << k.line;
        EXPECT_EQ(m.c->brush->position(), brushAt) << k.line;
        // The first layer still belongs to girl 1, so the girl was not switched either.
        EXPECT_EQ(m.c->deco[0].get(), &m.front(1, 0)) << k.line;
        EXPECT_FALSE(m.front(1, k.category).activeSelf()) << k.line;
    }
}

TEST(SecondMakeUpItems, TheEyeShadowsItemMustHaveItsOpenEyesLook) {
    SecondMakeUp m;
    m.chooseGirl(1);
    m.openCategory(1);
    // Item 1 still has its painted look but no open-eyes one. The click must be refused as a
    // whole, before the closed eyes are shown or the layer turns on.
    m.c->shadowOpenSprites.resize(1);
    m.f.clickUi(m.item(1, 1));
    EXPECT_EQ(m.f.logCount("Canvas/grids/grid1/1: name \"1\" is no brush item index here"), 1);
    EXPECT_FALSE(m.c->eyeClos2->activeSelf());
    EXPECT_FALSE(m.front(1, 1).activeSelf());
}

TEST(SecondMakeUpButtons, ThePhotoReadsTheScreenAtThePressFramesEndAndRestoresAfterGameThenRealTime) {
    SecondMakeUp m;
    auto& screen = m.f.runtime.service<rt::ScreenService>();
    const size_t before = screen.captures().size();
    m.f.clickUi(m.at("Canvas/buttons/photo"));
    // Exactly one capture exists as soon as the click returns, so the screen is read within the
    // press frame.
    ASSERT_EQ(screen.captures().size(), before + 1);
    const auto& capture = screen.captures().back();
    EXPECT_EQ(capture.rect, (rt::IntRect{0, 0, screen.width(), screen.height()}));
    EXPECT_EQ(capture.frame, m.f.runtime.frame());
    EXPECT_EQ(m.f.logCount("levelMakeUp: photo"), 1);
    EXPECT_TRUE(m.c->cameraLight->activeSelf());
    for (auto& item : m.c->HideItems) EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(m.c->CaptureSound->calls().back(), "play CaptureSound");

    // The game-time wait comes first: frozen, nothing comes back.
    rt::gameClock().setTimeScale(0);
    m.f.runSeconds(0.5);
    EXPECT_TRUE(m.c->cameraLight->activeSelf());
    rt::gameClock().setTimeScale(1);
    // The frozen half second counted for nothing: 0.05 s of running game time is not yet enough.
    m.f.runSeconds(0.05);
    EXPECT_TRUE(m.c->cameraLight->activeSelf());
    // At 0.12 s in all, both waits are over, and the light goes off as the hidden items come back.
    m.f.runSeconds(0.07);
    EXPECT_FALSE(m.c->cameraLight->activeSelf());
    for (auto& item : m.c->HideItems) EXPECT_TRUE(item->activeSelf());
}

TEST(SecondMakeUpButtons, HomeAsksForTheInterstitialNextOpensTheDressUpAndTheIconStoresItsChoice) {
    SecondMakeUp m;
    m.f.clickUi(m.at("Canvas/buttons/home"));
    EXPECT_EQ(m.f.runtime.keyStore().readInt("addd", -1), 1);
    // Spelled with a capital S here, unlike the selection1 that the dress-up scene asks for.
    EXPECT_EQ(m.f.logCount("levelMakeUp: open Selection1"), 1);
    m.f.clickUi(m.at("Canvas/buttons/next"));
    EXPECT_EQ(m.f.logCount("levelMakeUp: open DressUp2"), 1);

    rt::SceneObject& icon = m.at("Canvas/buttons/sound");
    m.f.clickUi(icon);
    EXPECT_EQ(icon.requirePart<rt::UiImage>().sprite(), m.c->SoundOff);
    EXPECT_EQ(m.f.runtime.keyStore().readInt("bgsound", -1), 1);
    m.f.clickUi(m.at("Canvas/buttons/done"));
    EXPECT_TRUE(m.c->levelUp->activeSelf());
    EXPECT_EQ(m.c->levelUpSound->calls().back(), "play levelUpSound");
}

TEST(SecondMakeUpButtons, TheGridsScrollBarRunsFromItsValueToZeroIn1_2Seconds) {
    SecondMakeUp m;
    EXPECT_TRUE(m.c->gridBtns->activeSelf());
    // The bar starts at 1; the margin allows for the frames the fixture has already run.
    EXPECT_GT(m.c->sb->value(), 0.9f);
    m.f.runSeconds(0.6);
    // Half of 1.2 s leaves half of the way. The second wait ends at 1.25 s, past the end, where
    // the value must be exactly 0.
    EXPECT_NEAR(m.c->sb->value(), 0.5f, 0.03f);
    m.f.runSeconds(0.65);
    EXPECT_EQ(m.c->sb->value(), 0);
}
