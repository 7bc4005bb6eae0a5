/*
 * Tests the scripts that choose a girl and those that dress her by the stored choice. Each case
 * writes the key store first, then builds the script with its parts and runs frames so that it
 * begins, and last compares sprites, active flags, stored values and log lines. The log stands in
 * for effects that the test scene cannot show, such as opening a level that does not exist here.
 * The dressing tests pass the scene name to the fixture because the scripts behave differently by
 * scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/EffectEmitter.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/draw/SpriteView.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/ads/ControllerFixture.h"
#include "shell/hub/changeDress.h"
#include "shell/hub/girlItems.h"
#include "shell/hub/selection.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

// Makes n sprites whose green rises by 0.1 with the index, while shade sets the red and so tells
// one list from another.
std::vector<SpritePtr> sprites(int n, float shade) {
    std::vector<SpritePtr> out;
    for (int i = 0; i < n; ++i) out.push_back(makeRectSprite({shade, 0.1f * i, 0, 1}, 4, 4));
    return out;
}

// A UI button of that name whose click calls the chooser's NextLevel.
SceneObject& girlButton(SceneFixture& f, const std::string& name, selection& chooser, float x) {
    // The rectangle is 1 x 1, so buttons placed at x = -2 and x = 2 do not overlap and a click
    // reaches only one of them.
    ObjectBuilder b = f.object(name).at({x, 0, 0});
    b.with<UiImage>();
    b->addPart<UiRect>().setSize({1, 1});
    b.with<UiButton>()->onClick().add(chooser.object(), "selection", "NextLevel", std::string("level1"));
    return b;
}

} // namespace

// A stored 1 leads to one request and is reset to 0, even when no controller is there to serve it;
// 0 and 2 ask for nothing and stay as they are.
TEST(selection, TheInterstitialIsAskedForOnceWhenAdddIsOne) {
    struct Case {
        int addd;
        bool controller;
        int adLines, missingLines, after;
    };
    const Case cases[] = {{1, true, 1, 0, 0},  {0, true, 0, 0, 0},  {2, true, 0, 0, 2},
                          {1, false, 0, 1, 0}, {0, false, 0, 0, 0}, {2, false, 0, 0, 2}};
    for (const Case& c : cases) {
        game::test::ControllerFixture ads(false);
        SceneFixture& f = ads.f;
        // Without this start the scene has no controller, and the request ends in the log line
        // about the missing one.
        if (c.controller) ads.start();
        f.runtime.keyStore().writeInt("addd", c.addd);
        f.object("chooser").with<selection>()->burst = &*f.object("burst").with<EffectEmitter>();
        f.run(2);
        const std::string what = "addd " + std::to_string(c.addd) + (c.controller ? " with" : " without");
        EXPECT_EQ(f.logCount("Interstitial ad is"), c.adLines) << what;
        EXPECT_EQ(f.logCount("no AdNetworkController in this scene"), c.missingLines) << what;
        EXPECT_EQ(f.runtime.keyStore().readInt("addd", -1), c.after) << what;
        // A second chooser that begins asks for nothing more.
        f.object("again").with<selection>();
        // The first chooser has already put 1 back to 0, so the count of ad lines must not grow.
        f.run(2);
        EXPECT_EQ(f.logCount("Interstitial ad is"), c.adLines) << what;
    }
}

// A button's object name is its girl index. A name that is no index must stop the click before
// anything is stored, tweened or played.
TEST(selection, AGirlButtonStoresHerNumberPunchesAndOpensTheLevelHalfASecondLater) {
    SceneFixture f;
    selection& chooser = *f.object("chooser").with<selection>();
    EffectEmitter& burst = *f.object("burst").with<EffectEmitter>();
    chooser.burst = &burst;
    SceneObject& one = girlButton(f, "1", chooser, -2);
    SceneObject& bad = girlButton(f, "girl", chooser, 2);
    f.run(1);
    f.clickUi(bad);
    EXPECT_EQ(f.logCount("name \"girl\" is no girl index here"), 1);
    // The default -1 shows that the key was never written.
    EXPECT_EQ(f.runtime.keyStore().readInt("GirlNumber", -1), -1);
    EXPECT_EQ(countTweens(bad), 0);
    EXPECT_EQ(burst.playCount(), 0);

    f.clickUi(one);
    EXPECT_EQ(f.runtime.keyStore().readInt("GirlNumber", -1), 1);
    EXPECT_EQ(countTweens(one), 1);
    EXPECT_EQ(burst.playCount(), 1);
    // 0.45 and then 0.55 seconds after the click enclose the half second of delay.
    f.runSeconds(0.45);
    EXPECT_FALSE(f.logHas("scene not found: level1"));
    f.runSeconds(0.1);
    // No scene of that name exists here, so this line proves the attempt to open it. The count of
    // one also rules out a level opened by the earlier click on the bad button.
    EXPECT_EQ(f.logCount("scene not found: level1"), 1);

    // Unlike the level, the main scene is asked for at once, with no frame run in between.
    chooser.home();
    EXPECT_EQ(f.logCount("scene not found: MainScene"), 1);
}

// The stored number picks one sprite from each list. It has to fit all of them: 2 would fit the
// three hairs but not the two faces, so the girl falls back to 0 and one line is logged.
TEST(changeDress, DressesTheChosenGirlAndHerHairOnlyInTwoScenes) {
    struct Case {
        const char* scene;
        int stored;
        int girl;
        bool hair;
        int badLines;
    };
    const Case cases[] = {{"DressUp2", 1, 1, true, 0},
                          {"level3MakeUp", 1, 1, true, 0},
                          {"Level 2", 1, 1, false, 0},
                          // More girls than this scene dresses: girl 0, with one line.
                          {"DressUp2", 2, 0, true, 1}};
    for (const Case& c : cases) {
        SceneFixture f(c.scene);
        f.runtime.keyStore().writeInt("GirlNumber", c.stored);
        changeDress& dress = *f.object("figure").with<changeDress>();
        const SpritePtr sceneHair = makeRectSprite({1, 1, 1, 1}, 2, 2);
        // Pairs each view slot with its image list, so that one loop can fill them and another can
        // check them.
        std::vector<std::pair<Ref<SpriteView>*, std::vector<SpritePtr>*>> looks = {
            {&dress.Face, &dress.FaceImages},
            {&dress.Body, &dress.BodyImages},
            {&dress.Arm, &dress.ArmImages},
            {&dress.CloseEye, &dress.EyeImages},
            {&dress.Dress, &dress.DressImages}};
        int k = 0;
        // k counts up while the sprites are made: part0 gets shade 0.1, part1 gets 0.2, and so on
        // up to part4 with 0.5.
        for (auto [view, images] : looks) {
            *view = &*f.object("part" + std::to_string(k)).with<SpriteView>();
            *images = sprites(2, 0.1f * ++k);
        }
        dress.hairs = &*f.object("hair").with<SpriteView>();
        // Gives the hair a sprite from none of the lists, so a scene that must leave it alone can
        // be told from one that sets it.
        dress.hairs->setSprite(sceneHair);
        dress.HairsImages = sprites(3, 0.9f); // a third girl has hair only
        f.run(1);
        for (auto [view, images] : looks) EXPECT_EQ((*view)->sprite(), (*images)[c.girl]) << c.scene;
        EXPECT_EQ(dress.hairs->sprite(), c.hair ? dress.HairsImages[c.girl] : sceneHair) << c.scene;
        EXPECT_EQ(f.logCount("\"GirlNumber\" 2 is no index here; 0 is used"), c.badLines) << c.scene;
    }
}

// "Level 2" and "Level 3" show girl 0 whatever valid number is stored here, and "Level1Part1"
// hides the hair of the chosen girl. A stored 4 lies outside the lists of two and falls back to
// girl 0 with a log line.
TEST(girlItems, ShowsTheHubsGirlWithSceneRulesForLevelTwoThreeAndTheFirstPart) {
    struct Case {
        const char* scene;
        int stored;
        int girl;
        bool hairShown;
        int badLines;
    };
    const Case cases[] = {{"Level 2", 1, 0, true, 0},
                          {"Level 3", 1, 0, true, 0},
                          {"Level1Part1", 1, 1, false, 0},
                          {"Photo", 1, 1, true, 0},
                          {"Photo", 4, 0, true, 1}};
    for (const Case& c : cases) {
        SceneFixture f(c.scene);
        f.runtime.keyStore().writeInt("girlSelected", c.stored);
        girlItems& items = *f.object("girl").with<girlItems>();
        for (auto* list : {&items.hair, &items.shades, &items.dress})
            for (int i = 0; i < 2; ++i) list->push_back(&f.object("item").object());
        // The order matters: entry 0 takes its sprite from lipOpen and entry 1 from lipClose.
        items.lips = {&f.object("open").object(), &f.object("closed").object()};
        for (const auto& lip : items.lips) lip->addPart<SpriteView>();
        items.lipOpen = sprites(2, 0.2f);
        items.lipClose = sprites(2, 0.4f);
        f.run(1);
        // Each pass creates its own girlItems, and Instance() has to follow to the current one.
        EXPECT_EQ(girlItems::Instance().get(), &items);
        EXPECT_EQ(items.girlSelected, c.girl) << c.scene;
        // Works because each list has exactly two entries: girl 0 gives 1, girl 1 gives 0.
        const int other = 1 - c.girl;
        EXPECT_EQ(items.hair[c.girl]->activeSelf(), c.hairShown) << c.scene;
        for (auto* list : {&items.hair, &items.shades, &items.dress})
            EXPECT_FALSE((*list)[other]->activeSelf()) << c.scene;
        EXPECT_TRUE(items.shades[c.girl]->activeSelf() && items.dress[c.girl]->activeSelf()) << c.scene;
        EXPECT_EQ(items.lips[0]->requirePart<SpriteView>().sprite(), items.lipOpen[c.girl]) << c.scene;
        EXPECT_EQ(items.lips[1]->requirePart<SpriteView>().sprite(), items.lipClose[c.girl]) << c.scene;
        // The scene rule writes its 0 back over a stored 1, whereas the fallback leaves the
        // unusable 4 in the store.
        EXPECT_EQ(f.runtime.keyStore().readInt("girlSelected", -1),
                  c.girl == 0 && c.stored == 1 ? 0 : c.stored)
            << c.scene;
        EXPECT_EQ(f.logCount("is no index here; 0 is used"), c.badLines) << c.scene;
    }
}
