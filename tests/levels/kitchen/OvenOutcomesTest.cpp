/*
 * Checks what follows the heat game in the oven scenes: the two fail timelines, the retry, the
 * reveal of the cakes with the choice of the next scene, and the buttons. The tests call the
 * controller's methods directly on an OvenScene, let time pass, then read object states, stored
 * keys, the clock's time scale and the last scene asked for. Stopping the game clock does not stop
 * the fixture's frames, so real-time waits can still be followed while the game is frozen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OvenFixture.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include <algorithm>

#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

using namespace game;
using namespace game::test;

namespace {

// The knob group, the meters, the glow and the hand as the heat game leaves them.
void midGame(OvenScene& o) {
    for (rt::SceneObject* obj :
         {o.c->OvenButton.get(), &o.c->NewBar->object(), o.c->OvenLight.get(), o.c->OvenHand.get()})
        obj->setActive(true);
    // The fail timelines switch the bowl on again, which only shows if it was off.
    o.c->MakingBowl->setActive(false);
}

// A good bake judged now: the progress at 0.95 and the knob pressed and released.
void goodBake(OvenScene& o) {
    // 0.95 is above the 0.9 a good bake needs, and the release judges it at once. With no frame
    // between press and release, the heat has no tick in which to burn the cake.
    o.c->statusSlider->setValue(0.95f);
    o.c->TurnOnStove();
    o.c->TurnOffStove();
}

} // namespace

// Both fail timelines, read a few frames after each of their times.
TEST(OvenOutcomes, TheFailTimelinesEndWithTheClockFrozen) {
    // The state expected `at` seconds after the timeline starts. `moved` is about the oven's third
    // child, `oops` says that its sound has been used by then, and `frozen` means a time scale of
    // 0.
    struct Step {
        double at;
        bool knob, panel, hand, light, moved, oops, frozen;
    };
    // The sound has come by 1.75 s. By 2.15 s the panel has replaced the hand and the oven's child
    // has moved, and by 2.75 s the clock has stopped.
    const Step unbaked[] = {{0.05, false, false, true, true, false, false, false},
                            {0.65, false, false, true, true, false, false, false},
                            {1.75, false, false, true, true, false, true, false},
                            {2.15, false, true, false, true, true, true, false},
                            {2.75, false, true, false, true, true, true, true}};
    // Differs from the unbaked rows only in the light, which is out by 0.65 s.
    const Step burnt[] = {{0.05, false, false, true, true, false, false, false},
                          {0.65, false, false, true, false, false, false, false},
                          {1.75, false, false, true, false, false, true, false},
                          {2.15, false, true, false, false, true, true, false},
                          {2.75, false, true, false, false, true, true, true}};
    for (bool isBurnt : {false, true}) {
        OvenScene o("CakeMaking");
        o.f.run(1);
        midGame(o);
        // The two outcomes leave the oven's child in different places.
        const rt::Vec3 moved = isBurnt ? rt::Vec3{1.57f, -7, 0} : rt::Vec3{-0.5f, 0.4f, 0};
        o.c->startRoutine(isBurnt ? o.c->TimeScaleZero2() : o.c->TimeScaleZero());
        // Checked before any frame runs, so these changes belong to the part of the routine that
        // runs as it is started.
        EXPECT_TRUE(o.c->MakingBowl->activeSelf());
        EXPECT_TRUE(o.c->skipBtn->activeSelf());
        // A burnt cake keeps the heat bar on screen at first, an unbaked one hides it.
        EXPECT_EQ(o.c->NewBar->object().activeSelf(), isBurnt);
        double now = 0;
        for (const Step& s : isBurnt ? burnt : unbaked) {
            // The rows hold times from the start, so only the difference is run: from 0.65 to 1.75
            // that is 1.1 s.
            o.f.runSeconds(s.at - now);
            now = s.at;
            const std::string what =
                std::string(isBurnt ? "burnt" : "unbaked") + " at " + std::to_string(s.at);
            rt::SceneObject& panel = isBurnt ? *o.c->Burntpanel : *o.c->UnbakePanel;
            EXPECT_EQ(o.c->OvenButton->activeSelf(), s.knob) << what;
            EXPECT_EQ(panel.activeSelf(), s.panel) << what;
            EXPECT_EQ(o.c->OvenHand->activeSelf(), s.hand) << what;
            EXPECT_EQ(o.c->OvenLight->activeSelf(), s.light) << what;
            EXPECT_EQ(o.c->Oven->child(2).localPosition() == moved, s.moved) << what;
            EXPECT_EQ(o.c->OopsSound->calls().empty(), !s.oops) << what;
            EXPECT_EQ(rt::gameClock().timeScale() == 0, s.frozen) << what;
        }
        ASSERT_FALSE(o.sounds->OvenSound->calls().empty());
        // Other calls may come before, but the oven's sound must end stopped.
        EXPECT_EQ(o.sounds->OvenSound->calls().back(), "stop");
    }
}

// A retry between the panel and the clock stop: the timeline still stops the clock, and the
// retry's real-time waits run it again within 0.5 s.
TEST(OvenOutcomes, ARetryBehindThePanelEndsWithTheClockRunning) {
    OvenScene o("CakeMaking4");
    o.f.run(1);
    midGame(o);
    o.c->startRoutine(o.c->TimeScaleZero2());
    // 2.3 s falls after the panel has come and before the clock stops.
    o.f.runSeconds(2.3);
    o.c->Replayyyy();
    EXPECT_FALSE(o.c->Burntpanel->activeSelf());
    EXPECT_EQ(o.c->NewBar->value(), 0.5f);
    // The retry also puts the tins back at the places they have in this scene.
    EXPECT_EQ(o.c->Shape1->localPosition(), (rt::Vec3{0, 2.03f, 0}));
    EXPECT_EQ(o.c->Shape2->localPosition(), (rt::Vec3{0.34f, -1.54f, 0.7f}));
    // Reaches 2.75 s on the timeline, where the clock has been stopped in spite of the retry.
    o.f.runSeconds(0.45);
    EXPECT_EQ(rt::gameClock().timeScale(), 0);
    // Now 0.55 s after the retry, just past its real-time waits.
    o.f.runSeconds(0.1);
    EXPECT_EQ(rt::gameClock().timeScale(), 1);
    // The cooling loop is back: the knob group shows after its delay.
    o.f.runSeconds(1);
    EXPECT_TRUE(o.c->OvenButton->activeSelf());
}

TEST(OvenOutcomes, AGoodBakeRevealsTheCakesAndRoutesByItsKey) {
    // One good bake: the key's value `before` and `after` it, the scene asked for, empty for none,
    // and the oven children whose cakes must show.
    struct Case {
        const char* scene;
        const char* key;
        int before, after;
        const char* asked;
        std::vector<int> revealed;
    };
    // Where a key has already moved on, the cakes still show but no scene is asked for. "Oven9"
    // stands for a scene name without a route of its own: the first cake shows, the key stays as
    // it was and nothing opens.
    const std::vector<Case> cases{
        {"CakeMaking4", "cakeBaked", 0, 1, "level1", {3, 4}},
        {"CakeMaking4", "cakeBaked", 1, 1, "", {3, 4}},
        {"CakeMaking", "Level2Cake", 0, 1, "level4", {3}},
        {"CakeMaking", "Level2Cake", 1, 1, "", {3}},
        {"CakeMaking55", "Level3Cake", 0, 1, "level3", {5, 6, 7}},
        {"CakeMaking56", "Level5Cake", 0, 1, "level5", {7, 8, 9, 10}},
        {"CakeMaking56", "Level5Cake", 1, 1, "", {7, 8, 9, 10}},
        {"CakeMaking5", "cakeBaked", 0, 1, "level5", {3}},
        {"CakeMaking5", "cakeBaked", 8, 8, "", {3}},
        {"Oven9", "cakeBaked", 0, 0, "", {3}},
    };
    for (const Case& x : cases) {
        OvenScene o(x.scene);
        o.f.run(1);
        const std::string what = std::string(x.scene) + " " + x.key + "=" + std::to_string(x.before);
        // Written after the controller has started, so the result depends on the value found when
        // the bake ends.
        o.f.runtime.keyStore().writeInt(x.key, x.before);
        midGame(o);
        goodBake(o);
        o.f.runSeconds(1.55);
        // Goes through all eight cakes, so one that shows without being listed fails as well. The
        // fade must have reached exactly 1 by now.
        for (int child = 3; child <= 10; ++child) {
            const bool shown = std::find(x.revealed.begin(), x.revealed.end(), child) != x.revealed.end();
            EXPECT_EQ(o.cakeAlpha(child), shown ? 1.f : 0.f) << what << " child " << child;
        }
        // 3.65 s after the bake in total, which leaves room for the key and the scene request that
        // follow the reveal.
        o.f.runSeconds(2.1);
        EXPECT_EQ(o.key(x.key), x.after) << what;
        EXPECT_EQ(o.asked(), x.asked) << what;
        EXPECT_EQ(rt::gameClock().timeScale(), 1) << what;
    }
    // This scene also enlarges its four cakes and sets the place of the last one.
    OvenScene o("CakeMaking56");
    o.f.run(1);
    goodBake(o);
    o.f.runSeconds(2);
    for (int child = 7; child <= 10; ++child)
        EXPECT_EQ(o.c->Oven->child(child).localScale(), (rt::Vec3{1.6f, 1.6f, 1.6f}));
    EXPECT_EQ(o.c->Oven->child(10).localPosition(), (rt::Vec3{14, -4.12f, 0}));
}

// Every button pressed behind a frozen panel opens its scene with the clock running.
TEST(OvenButtons, EachButtonOpensItsSceneWithTheClockRunning) {
    // One button: the keys stored before the press, the scene it must ask for, and a key with the
    // value it must hold afterwards.
    struct Case {
        const char* name;
        void (CakeMakingManager4::*press)();
        std::vector<std::pair<const char*, int>> keys;
        const char* asked;
        std::pair<const char*, int> written;
    };
    using C = CakeMakingManager4;
    // Some buttons choose by a key. FryDonuts stores 1 on its first use and opens another scene
    // when the key is 3, leaving the 3 alone. GoTolevel2 has a scene for 0, 2, 4 and 6, while 1
    // opens nothing.
    const std::vector<Case> cases{
        {"Replay", &C::Replay, {}, "CakeMaking", {}},
        {"Home", &C::Home, {}, "CakeSelection", {}},
        {"Next", &C::Next, {}, "CakeDecoration", {}},
        {"CupCakeDecoration", &C::CupCakeDecoration, {}, "CupCakeDecoration", {}},
        {"GoTolevel1", &C::GoTolevel1, {}, "level1", {}},
        {"GoToSelection", &C::GoToSelection, {}, "selection1", {}},
        {"LoadL2", &C::LoadL2, {}, "Level2N", {"Level2", 1}},
        {"LoadL6", &C::LoadL6, {}, "Level6N", {"Level6", 1}},
        {"FryDonuts first", &C::FryDonuts, {}, "FryDonuts", {"Donut", 1}},
        {"FryDonuts again", &C::FryDonuts, {{"Donut", 3}}, "FryDonutsChocolate", {"Donut", 3}},
        {"Skip34", &C::Skip34, {}, "Level3N", {"OvenDone", 1}},
        {"Skip34 in level 4", &C::Skip34, {{"Level4", 1}}, "Level4N", {"OvenDone4", 1}},
        {"SkipLevel4", &C::SkipLevel4, {}, "Level4N", {"OvenDone4", 1}},
        {"skip", &C::skip, {}, "level4", {"Level2Cake", 1}},
        {"skip with the key set", &C::skip, {{"Level2Cake", 1}}, "", {"Level2Cake", 1}},
        {"GoTolevel2 at 0", &C::GoTolevel2, {{"cakeBaked", 0}}, "level2", {}},
        {"GoTolevel2 at 2", &C::GoTolevel2, {{"cakeBaked", 2}}, "level3", {}},
        {"GoTolevel2 at 4", &C::GoTolevel2, {{"cakeBaked", 4}}, "level4", {}},
        {"GoTolevel2 at 6", &C::GoTolevel2, {{"cakeBaked", 6}}, "level1", {}},
        {"GoTolevel2 at 1", &C::GoTolevel2, {{"cakeBaked", 1}}, "", {}},
    };
    for (const Case& x : cases) {
        OvenScene o("CakeMaking");
        o.f.run(1);
        for (auto [k, v] : x.keys) o.f.runtime.keyStore().writeInt(k, v);
        // The state a fail timeline leaves behind. Without it, a button that forgot to restart the
        // clock would pass unnoticed.
        rt::gameClock().setTimeScale(0);
        o.f.run(1);
        (o.c->*x.press)();
        EXPECT_EQ(o.asked(), x.asked) << x.name;
        // skip runs the clock without opening a scene; a button that opens nothing leaves it.
        const bool runs = *x.asked || std::string(x.name).rfind("skip", 0) == 0;
        EXPECT_EQ(rt::gameClock().timeScale(), runs ? 1 : 0) << x.name;
        // A row with empty braces has a null name here, meaning that no key is checked.
        if (x.written.first) {
            EXPECT_EQ(o.key(x.written.first), x.written.second) << x.name;
        }
    }
}

TEST(OvenButtons, TheSoundButtonSwapsItsIconAndStoresTheChoice) {
    OvenScene o("CakeMaking");
    auto button = o.f.object("SoundButton");
    button.with<rt::UiRect>();
    rt::UiImage& image = button.with<rt::UiImage>();
    button.with<rt::UiButton>();
    // Two separate sprites, so the comparisons below can tell which icon is shown.
    o.c->SoundOn = rt::makeRectSprite({0, 1, 0, 1}, 8, 8);
    o.c->SoundOff = rt::makeRectSprite({1, 0, 0, 1}, 8, 8);
    o.f.run(1);
    // The test attaches no handler to the button, so the swap comes from the direct call after the
    // click.
    o.f.clickUi(button);
    o.c->SoundSwitch();
    // The SoundOff icon goes with a stored 1 and with isSound being true.
    EXPECT_EQ(image.sprite(), o.c->SoundOff);
    EXPECT_EQ(o.key("bgsound"), 1);
    EXPECT_TRUE(o.c->isSound);
    // A second call, without another click, reverses the icon, the key and the flag together.
    o.c->SoundSwitch();
    EXPECT_EQ(image.sprite(), o.c->SoundOn);
    EXPECT_EQ(o.key("bgsound"), 0);
    EXPECT_FALSE(o.c->isSound);
}
