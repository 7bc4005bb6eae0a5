/*
 * Checks how a scene change is delayed, handed to an ad panel or started with a click sound.
 * Loader wires a LoadSceneControl to its load panel and, by flags, to an AdManager and an ad
 * panel, so a test picks a route by what it leaves out. On the ad route the load panel shows
 * first, the ad panel replaces it after two real seconds, and closing that starts the loader's own
 * delay. Switches does the same job for SwitchSceneCS on the sound hub's scene. Timing is tested
 * by stepping to just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "../sound/SoundHubScene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiGroup.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdPanelControl.h"
#include "shell/screens/LoadSceneControl.h"
#include "shell/screens/SwitchSceneCS.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

// A loader with its load panel and an inactive ad panel, in a scene of the given name, with a
// stand-in "next" to open and, when asked, an AdManager. Without "next" the request fails and the
// scene stays, so a test can still read its objects after the request.
struct Loader {
    SceneFixture f;
    LoadSceneControl* loader = nullptr;
    AdPanelControl* panel = nullptr;
    SceneObject* loadPanel = nullptr;

    explicit Loader(const std::string& scene, bool withAds = true, bool withPanel = true,
                    bool withNext = true)
        : f(scene) {
        if (withNext) f.runtime.loader().addSceneText("next", R"({"objects": []})");
        f.runtime.loader().addSceneText("other", R"({"objects": []})");
        if (withAds) f.object("Ads").with<AdManager>();
        loader = &*f.object("Loader").with<LoadSceneControl>();
        // With half a second, the tests step 0.45 s and expect nothing, then 0.1 s more and expect
        // the request.
        loader->delayTime = 0.5f;
        loadPanel = &f.object("LoadPanel").object();
        loadPanel->setActive(false);
        loader->loadPanel = loadPanel;
        if (withPanel) {
            panel = &*f.object("AdPanel").with<AdPanelControl>();
            // The ad panel and the loader point at each other: the loader hands over to the panel,
            // and the panel's close calls back through loadCtrl.
            panel->object().setActive(false);
            panel->loadCtrl = loader;
            loader->adPanelCtrl = panel;
        }
        // One frame runs before the test acts, so LoadScene is not called on parts that have yet
        // to see a frame.
        f.run(1);
    }
    const std::string& requested() { return f.runtime.lastSceneRequest(); }
    // Asked for "next" while it is not there: the scene stays.
    bool askedForMissingNext() const { return f.logHas("scene not found: next"); }
};

} // namespace

TEST(Loader, WithoutAnAdPanelOpensAfterItsDelayAndWithDelayZeroOnTheNextFrame) {
    Loader l("Shop", true, false);
    // Even a zero delay does not ask for the scene inside the call; the request comes with the
    // next frame.
    l.loader->delayTime = 0;
    l.loader->LoadScene("next");
    EXPECT_TRUE(l.f.logHas("showing load Panel 2"));
    EXPECT_EQ(l.requested(), "");
    l.f.run(1);
    EXPECT_EQ(l.requested(), "next");

    // "next" is left out here so that the scene stays and loadPanel can still be read after the
    // request.
    Loader later("Shop", true, false, false);
    later.loader->LoadScene("next");
    later.f.runSeconds(0.45);
    EXPECT_FALSE(later.askedForMissingNext());
    later.f.runSeconds(0.1);
    EXPECT_TRUE(later.askedForMissingNext());
    EXPECT_FALSE(later.loadPanel->activeSelf());
}

TEST(Loader, TheHandOffShowsTheAdPanelAfterTwoRealSecondsAndItsCloseOpensTheKeptScene) {
    Loader l("Shop");
    l.loader->LoadScene("other");
    l.loader->LoadScene("next"); // replaces the kept name
    // Both calls go through the whole hand-off, so the log holds 1 + 2 x 4 = 9 lines. The
    // comparison is exact: an extra line or another order fails it.
    std::vector<std::string> handOff = {"showing load Panel 1", "Init called", "showing load Panel",
                                        "Interstetial is calleedddddddddvvvvvvvvvvvvvvv"};
    std::vector<std::string> want = {"From Awake ad"};
    for (int i = 0; i < 2; ++i) want.insert(want.end(), handOff.begin(), handOff.end());
    EXPECT_EQ(l.f.log(), want);
    EXPECT_TRUE(l.loadPanel->activeSelf());

    l.f.runtime.clock().setTimeScale(0); // real time still runs
    // 1.9 s and then 0.15 s more lie on either side of the two seconds. The panels change places
    // there, and still no scene is asked for.
    l.f.runSeconds(1.9);
    EXPECT_TRUE(l.loadPanel->activeSelf());
    EXPECT_FALSE(l.panel->object().activeSelf());
    l.f.runSeconds(0.15);
    EXPECT_FALSE(l.loadPanel->activeSelf());
    EXPECT_TRUE(l.panel->object().activeSelf());
    EXPECT_EQ(l.requested(), "");

    l.f.runtime.clock().setTimeScale(1);
    // Closing the panel does not open the scene at once but starts the 0.5 s delay: nothing at
    // 0.45 s, and "next" rather than "other" at 0.55 s.
    l.panel->CloseAndLoadScene();
    l.f.runSeconds(0.45);
    EXPECT_EQ(l.requested(), "");
    l.f.runSeconds(0.1);
    EXPECT_EQ(l.requested(), "next");
}

TEST(Loader, WithNobodyToCallBackItHidesItsPanelAndOpensAfterItsDelay) {
    struct Row {
        const char* scene;
        bool withAds;
        const char* line;
    };
    // Two causes lead to the same fallback: no AdManager, or a scene named "Load" although an
    // AdManager exists. The ad panel is wired in both rows, so its staying inactive shows that the
    // hand-off was skipped.
    for (const Row& row : {Row{"Shop", false, "Loader LoadSceneControl: no AdManager in this scene"},
                           Row{"Load", true, "Loader LoadSceneControl: no ad hand-off in \"Load\""}}) {
        SCOPED_TRACE(row.scene);
        Loader l(row.scene, row.withAds, true, false);
        l.loader->LoadScene("next");
        EXPECT_EQ(l.f.logCount(row.line), 1);
        EXPECT_FALSE(l.f.logHas("Interstetial"));
        EXPECT_FALSE(l.loadPanel->activeSelf());
        l.f.runSeconds(0.55);
        EXPECT_TRUE(l.askedForMissingNext());
        EXPECT_FALSE(l.panel->object().activeSelf());
    }
}

TEST(Loader, TheCallBackFindsNoLoaderOnceItsSceneHasEnded) {
    Loader l("Shop");
    l.loader->LoadScene("next");
    // Destroying the loader during the two-second wait stands for its scene ending while the check
    // is still pending.
    l.f.runtime.destroy(l.loader->object());
    l.f.runSeconds(2.1); // AdFailCheck finds its loader gone: nothing, no fault
    EXPECT_FALSE(l.panel->object().activeSelf());
    // The panel's close must also cope with an empty loadCtrl. The 40 frames that follow are about
    // 0.67 s, longer than the loader's 0.5 s delay.
    l.panel->loadCtrl = nullptr;
    l.panel->CloseAndLoadScene();
    l.f.run(40);
    EXPECT_EQ(l.requested(), "");
}

TEST(Loader, WithAdsItStopsTakingTouchesAtOnceAndGoesOffOnceTheSceneIsAskedFor) {
    Loader l("Shop", true, false, false);
    l.loader->LoadSceneWithAds("next");
    UiGroup& group = l.loader->object().requirePart<UiGroup>();
    // Touches are refused from the call itself, before a frame has run, so a second press cannot
    // land during the delay.
    EXPECT_FALSE(group.interactable());
    EXPECT_FALSE(group.blocksPointer());
    l.f.runSeconds(0.45);
    EXPECT_TRUE(l.loader->object().activeSelf());
    l.f.runSeconds(0.1);
    EXPECT_TRUE(l.askedForMissingNext());
    EXPECT_FALSE(l.loader->object().activeSelf());
    // The object goes inactive without being faded, so its alpha is still full.
    EXPECT_EQ(group.alpha(), 1.f);
}

TEST(Loader, CountsTheAdsOpened) {
    Loader l("Shop", true, false);
    l.loader->OPTxt = l.f.object("Text").with<UiText>().part();
    l.loader->AdOPened();
    // The second call must add to the count and rewrite the text, hence 2 and not 1.
    l.loader->AdOPened();
    EXPECT_EQ(l.loader->OPTxt->text(), "Ad Opened:2");
}

namespace {
// The sound hub's scene "Shop" with a SwitchSceneCS on the settings manager's object and one on
// an object of its own, run until the settings manager has found the sound object.
struct Switches {
    SceneFixture f;
    SwitchSceneCS* with = nullptr;
    SwitchSceneCS* plain = nullptr;
    Switches() {
        std::vector<game::test::json> objects = game::test::hubObjects();
        // This relies on hubObjects listing the settings manager's object last; another object
        // added after it would receive the part instead.
        objects.back()["parts"].push_back({{"type", "SwitchSceneCS"}});
        objects.push_back({{"name", "Plain"}, {"parts", {{{"type", "SwitchSceneCS"}}}}});
        game::test::addScene(f.runtime, "Shop", objects);
        f.runtime.loader().addSceneText("next", R"({"objects": []})");
        EXPECT_TRUE(f.runtime.loadSceneNow("Shop"));
        f.runSeconds(0.5);
        with = f.runtime.activeScene().findByPath("Settings")->getPart<SwitchSceneCS>();
        plain = f.runtime.activeScene().findByPath("Plain")->getPart<SwitchSceneCS>();
    }
};
} // namespace

TEST(SwitchScene, ClicksOnlyWithItsSettingsManagerAndOpensEitherWay) {
    for (bool withSettings : {true, false}) {
        SCOPED_TRACE(withSettings);
        Switches s;
        // The line comes from the object without a settings manager as the scene starts, so it is
        // there once whichever of the two is pressed.
        EXPECT_EQ(s.f.logCount("Plain SwitchSceneCS: no SettingsManager on this object, so no click"), 1);
        (withSettings ? s.with : s.plain)->LoadLevel("next");
        EXPECT_EQ(game::test::source("btnClick").calls().size(), withSettings ? 1u : 0u);
        // The request falls between 0.25 s and 0.35 s after the call, with or without the click
        // sound.
        s.f.runSeconds(0.25);
        EXPECT_EQ(s.f.runtime.lastSceneRequest(), "");
        s.f.runSeconds(0.1);
        EXPECT_EQ(s.f.runtime.lastSceneRequest(), "next");
    }
    Switches s;
    s.with->LoadCurrentScene();
    EXPECT_EQ(game::test::source("btnClick").calls().size(), 1u);
    // No frame is run after the call, so this reads the pending request for the scene that is
    // already open.
    EXPECT_EQ(s.f.runtime.requestedScene(), "Shop");
}
