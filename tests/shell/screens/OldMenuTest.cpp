/*
 * Checks two older menus, the list menu run by UIManager and the fish menu run by menuUI, by
 * playing their sample scenes. The list menu needs sound sources that outlive a scene, so Menu
 * opens the sound hub's scene first and the menu on top of it. The fish menu is loaded alone and
 * stepped through time to follow its swarms, touch ripples, exit panel and rating panel. Links,
 * quitting and scene changes are read back from the device service and the runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../sound/SoundHubScene.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/draw/SpriteView.h"
#include "platform/input/BackKey.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/DragHelpers.h"
#include "shell/screens/UIManager.h"
#include "shell/screens/menuUI.h"
#include "support/SampleScene.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;
using game::test::source;

namespace {

// A sample menu scene opened after the sound hub's scene, so the persistent sound object is there,
// with a stand-in "Selection" to open.
struct Menu {
    SceneFixture f;
    explicit Menu(const std::string& name) {
        // The hub must be opened and run before the menu loads, so that its persistent sources
        // already exist when the menu starts.
        game::test::addScene(f.runtime, "Hub", game::test::hubObjects());
        EXPECT_TRUE(f.runtime.loadSceneNow("Hub"));
        f.runSeconds(0.4);
        EXPECT_TRUE(game::test::loadSampleScene(f, name, name + ".json"));
        f.runtime.loader().addSceneText("Selection", R"({"objects": []})");
        f.run(1);
    }
    SceneObject& at(const std::string& path) { return *f.runtime.activeScene().findByPath(path); }
};

// Searches anew on each call, so it can be used again after a scene change to see which sources
// are there now.
std::vector<SoundSource*> persistentSources(Runtime& runtime) {
    std::vector<SoundSource*> out;
    for (SoundSource* s : runtime.findAllOfType<SoundSource>())
        if (runtime.isPersistent(s->object())) out.push_back(s);
    return out;
}

} // namespace

TEST(ListMenu, TheSoundButtonSwitchesEverySourceAndTheMenusEndSwitchesThePersistentOnesBack) {
    Menu m("OldMenu");
    UIManager& ui = *m.f.runtime.findFirstOfType<UIManager>();
    SoundSource& music = m.at("sounds/music").requirePart<SoundSource>();
    SceneObject& button = m.at("Canvas/sound");
    SoundSource& later = m.f.object("later").with<SoundSource>(); // made after the menu began
    m.f.run(1);
    std::vector<SoundSource*> kept = persistentSources(m.f.runtime);
    // Without this count the loops over kept would pass on an empty list and prove nothing.
    ASSERT_EQ(kept.size(), game::test::kSourceFields.size());

    m.f.clickUi(button);
    EXPECT_EQ(button.requirePart<UiImage>().sprite(), ui.SoundOff);
    EXPECT_FALSE(music.enabled());
    for (SoundSource* s : kept) EXPECT_FALSE(s->enabled());
    // The button works on the sources found when the menu began, so one made afterwards is left
    // alone.
    EXPECT_TRUE(later.enabled());
    m.f.clickUi(button);
    EXPECT_EQ(button.requirePart<UiImage>().sprite(), ui.soundOn);
    EXPECT_TRUE(music.enabled());
    for (SoundSource* s : kept) EXPECT_TRUE(s->enabled());

    // Leaving the menu muted: the persistent sources play on in the next scene.
    m.f.clickUi(button);
    ui.GotoSelection();
    // Two frames let "Selection" open and the old menu end; its end is what switches the
    // persistent sources back on.
    m.f.run(2);
    EXPECT_EQ(m.f.runtime.activeSceneName(), "Selection");
    for (SoundSource* s : persistentSources(m.f.runtime)) EXPECT_TRUE(s->enabled()) << s->object().name;
    // A real click call shows that the shared sound object still plays after the muted menu has
    // gone.
    SettingsManager::BtnClickSnd();
    EXPECT_EQ(source("btnClick").calls().size(), 1u);
}

TEST(ListMenu, CoinsTurnAboutTheirOwnAxisAndTheListIsHeldAtTheTop) {
    Menu m("OldMenu");
    UIManager& ui = *m.f.runtime.findFirstOfType<UIManager>();
    SceneObject* coins[] = {&*ui.coin1, &*ui.coin2, &*ui.coin3};
    float start[3];
    for (int i = 0; i < 3; ++i) start[i] = coins[i]->localEulerAngles().y;
    // 30 frames are half a second, so the coins turn 25, 30 and 20 degrees. The plain difference
    // of angles holds as long as no coin passes 360 on the way.
    m.f.run(30);
    const float speeds[] = {50, 60, 40};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(coins[i]->localEulerAngles().y - start[i], speeds[i] * 30 / 60.f, 1e-3f) << i;

    ui.setScroll();
    // Pulling the bar down to 0.2 after setScroll must not last: within 0.35 s it is back at 1,
    // the top.
    ui.newScrollBar->setValue(0.2f);
    m.f.runSeconds(0.35);
    EXPECT_EQ(ui.newScrollBar->value(), 1.f);
}

namespace {
int fishCount(Runtime& runtime) {
    return static_cast<int>(runtime.findAllOfType<SpriteView>().size());
}
} // namespace

TEST(FishMenu, SwarmsOfTenComeEverySevenSecondsAndLiveSeventeen) {
    SceneFixture f;
    f.runtime.clock().setTimeScale(0); // a scene left while paused
    ASSERT_TRUE(game::test::loadSampleScene(f, "FishMenu", "FishMenu.json"));
    f.run(1);
    EXPECT_EQ(f.runtime.clock().timeScale(), 1.f);
    // The fallback of -1 tells a missing key from a counter that was really set to 0.
    EXPECT_EQ(f.runtime.keyStore().readInt("AdsCounter", -1), 0);
    struct Mark {
        double at;
        int fish;
    };
    int most = 0;
    double now = 0;
    // Swarms come at 2, 9, 16, 23, 30 and 37 s and leave 17 s later, so the first goes at 19 s. At
    // 19.1 s two swarms are left, and at 23.1 s the fourth makes 30 again. 39.9 s is just before
    // the swarm of 23 s leaves at 40 s.
    for (Mark mark : {Mark{1.9, 0},
                      {2.1, 10},
                      {8.9, 10},
                      {9.1, 20},
                      {16.1, 30},
                      {18.9, 30},
                      {19.1, 20},
                      {23.1, 30},
                      {39.9, 30}}) {
        // Stepping one frame at a time catches a wrong position or a short-lived surplus between
        // two marks.
        while (now < mark.at) {
            f.run(1);
            now += f.dt;
            most = std::max(most, fishCount(f.runtime));
            for (SpriteView* fish : f.runtime.findAllOfType<SpriteView>()) {
                Vec3 p = fish->object().position();
                // rfind with position 0 tests for a prefix. Fish named so stand at a whole x from
                // 5 to 9, the others at exactly -4, and both kinds at a whole y from 0 to 3.
                bool back = fish->object().name.rfind("backFish", 0) == 0;
                bool xOk = back ? p.x >= 5 && p.x <= 9 && p.x == std::floor(p.x) : p.x == -4;
                EXPECT_TRUE(xOk) << fish->object().name << " at x " << p.x;
                EXPECT_TRUE(p.y >= 0 && p.y <= 3 && p.y == std::floor(p.y)) << p.y;
            }
        }
        EXPECT_EQ(fishCount(f.runtime), mark.fish) << mark.at;
    }
    EXPECT_EQ(most, 30);
}

TEST(FishMenu, ATouchRipplesWhereItLandsAndTheBackKeyKeepsTheExitPanelUntilThreeSecondsAfter) {
    SceneFixture f;
    ASSERT_TRUE(game::test::loadSampleScene(f, "FishMenu", "FishMenu.json"));
    f.run(1);
    menuUI& menu = *f.runtime.findFirstOfType<menuUI>();
    SceneObject& ripple = menu.ripple->object();
    f.press(Vec2{300, 300});
    EXPECT_EQ(ripple.position(), pointerWorld());
    f.release();
    f.runSeconds(0.6);                                                          // the first ripple has ended
    f.press(f.screenPoint(*f.runtime.activeScene().findByPath("Canvas/rate"))); // over a button too
    EXPECT_NEAR(ripple.position().x, -3, 1e-3f);
    // The touch on the rate button must ripple too, so a button does not swallow it.
    EXPECT_EQ(menu.ripple->playCount(), 2);
    EXPECT_EQ(ripple.requirePart<SoundSource>().calls().size(), 2u);
    f.release();

    backKey().queueDown();
    // The three seconds count from the release and not from the press: the panel is still up after
    // 4 s held, up 2.9 s after release and gone at 3.05 s.
    f.runSeconds(4); // held past the panel's 3 s
    EXPECT_TRUE(menu.exitPanel->activeSelf());
    backKey().queueUp();
    f.runSeconds(2.9);
    EXPECT_TRUE(menu.exitPanel->activeSelf());
    f.runSeconds(0.15);
    EXPECT_FALSE(menu.exitPanel->activeSelf());
}

TEST(FishMenu, TheRatingPanelLeavesAfterItsAnimationAndTheButtonsOpenRateQuitAndPlay) {
    Settings::current().set("storeDetailsPrefix", "https://store.example.com/details?id=");
    Settings::current().set("developerPage", "https://store.example.com/developer");
    SceneFixture f;
    ASSERT_TRUE(game::test::loadSampleScene(f, "FishMenu", "FishMenu.json"));
    f.runtime.loader().addSceneText("Selection", R"({"objects": []})");
    f.run(1);
    menuUI& menu = *f.runtime.findFirstOfType<menuUI>();
    // Going back starts the animation and leaves the panel active. It is switched off between 0.75
    // s and 0.85 s, once the animation has had its time.
    menu.rateusback();
    EXPECT_TRUE(menu.rateusAnim->getBool("GameOverBack"));
    f.runSeconds(0.75);
    EXPECT_TRUE(menu.rateus->activeSelf());
    f.runSeconds(0.1);
    EXPECT_FALSE(menu.rateus->activeSelf());

    menu.Rate();
    menu.MoreGame();
    // The links are kept in call order, and the rating link is the prefix followed by this app's
    // identifier.
    EXPECT_EQ(f.runtime.service<Device>().openedLinks(),
              (std::vector<std::string>{"https://store.example.com/details?id=" + appIdentifier(),
                                        "https://store.example.com/developer"}));
    menu.exit();
    EXPECT_TRUE(f.runtime.service<Device>().quitRequested());
    menu.main();
    // main asks for the scene inside the call, so no frame is needed before reading the request.
    EXPECT_EQ(f.runtime.lastSceneRequest(), "Selection");
}
