/*
 * Checks the ExtensionMethods helpers that act on UI groups, images, rectangles, animators and
 * emitters. Most tests share a fixture with one object that has image, rectangle and group, and
 * one that has no parts added, so both the lookup of a part and its absence can be tried. The
 * helpers are called on single objects and on Objects lists, and the tests read the result back
 * from the parts or through the matching getters. The animator and particle test loads a scene
 * from JSON text instead, because it needs parts with a given starting state.
 */
#include <gtest/gtest.h>

#include "platform/anim/StateAnimator.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/helpers/ExtensionMethods.h"
#include "support/SceneFixture.h"

using namespace rt;
using game::ExtensionMethods;
using Objects = ExtensionMethods::Objects;

namespace {

struct Ui : ::testing::Test {
    test::SceneFixture f;
    // An image with its rectangle and group, and an object with no group at all.
    SceneObject& image = f.object("image").object();
    // Stays without a group until a test calls a helper that adds one.
    SceneObject& bare = f.object("bare").object();
    Ui() {
        image.addPart<UiImage>();
        image.addPart<UiRect>();
        image.addPart<UiGroup>();
    }
};

} // namespace

// EnableDrag creates the missing group on its first call and reuses it on the second, which is why
// g remains the pointer to check throughout.
TEST_F(Ui, TouchAndVisibilitySwitchesAddAGroupWhenMissing) {
    ExtensionMethods::EnableDrag(bare, false);
    UiGroup* g = bare.getPart<UiGroup>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->interactable());
    EXPECT_FALSE(g->blocksPointer());
    EXPECT_EQ(g->alpha(), 1.f); // touch only
    ExtensionMethods::EnableDrag(bare, true);
    EXPECT_EQ(bare.getParts<UiGroup>().size(), 1u);
    EXPECT_TRUE(g->interactable() && g->blocksPointer());

    // The single-object form sets ignore-parent-groups along with visibility: on for true here,
    // off for false at the end of the test.
    ExtensionMethods::VisibleObj(image, true);
    UiGroup& ig = image.requirePart<UiGroup>();
    EXPECT_TRUE(ig.ignoreParentGroups());
    // The array form leaves ignore-parent-groups alone.
    ExtensionMethods::VisibleObj(Objects{image, bare}, false);
    EXPECT_EQ(ig.alpha(), 0.f);
    EXPECT_FALSE(ig.interactable() || ig.blocksPointer());
    EXPECT_TRUE(ig.ignoreParentGroups());
    // This group never went through the single-object form, so its flag is still at the initial
    // false.
    EXPECT_FALSE(g->ignoreParentGroups());
    ExtensionMethods::VisibleObj(image, false);
    EXPECT_FALSE(ig.ignoreParentGroups());
}

// Three groups at alpha 1 add up to 3, and at 0.25 to 0.75. These fractions are exact in binary,
// so plain equality holds.
TEST_F(Ui, AlphaOfAnArrayIsTheSum) {
    SceneObject& third = f.object("third").object();
    third.addPart<UiGroup>();
    // Called for its side effect: it gives bare the group without which getAlpha would throw.
    ExtensionMethods::EnableDrag(bare, true);
    const Objects all{image, bare, third};
    EXPECT_EQ(ExtensionMethods::getAlpha(all), 3.f);
    ExtensionMethods::setAlpha(all, 0.25f);
    EXPECT_EQ(ExtensionMethods::getAlpha(all), 0.75f);
    ExtensionMethods::setAlpha(image, 0);
    EXPECT_EQ(ExtensionMethods::getAlpha(image), 0.f);
    // getAlpha adds no group: a missing one is bad scene data.
    SceneObject& none = f.object("none").object();
    EXPECT_THROW(ExtensionMethods::getAlpha(none), SceneFault);
    EXPECT_EQ(none.getPart<UiGroup>(), nullptr);
}

// With the time scale at 0, a fade driven by game time would stay at 0.2 for good.
TEST_F(Ui, FadeToRunsOnRealTimeFromTheStartValue) {
    image.setActive(false);
    f.runtime.clock().setTimeScale(0);
    f.run(1);
    ExtensionMethods::FadeTo(Objects{image}, 0.2f, 1, 0.5f);
    EXPECT_TRUE(image.activeSelf());
    UiImage& img = image.requirePart<UiImage>();
    // The start value is in place at the call, before any frame has run.
    EXPECT_EQ(img.rendererAlpha(), 0.2f);
    f.run(15); // half the fade, with the game clock stopped
    // Halfway from 0.2 to 1: 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_NEAR(img.rendererAlpha(), 0.6f, 1e-3f);
    f.run(16);
    EXPECT_EQ(img.rendererAlpha(), 1.f);
    ExtensionMethods::SetRenderAlpha(image, 0.4f);
    EXPECT_EQ(img.rendererAlpha(), 0.4f);
}

// The rectangle's size is the sprite's bounds in units times the ratio passed in, so the pixel
// density of the sprite matters as well as its pixel count.
TEST_F(Ui, SetSpriteSizesByBoundsTimesRatio) {
    // 240 x 120 pixels at 100 per unit: bounds 2.4 x 1.2.
    SpritePtr wide = makeRectSprite({1, 0, 0, 1}, 240, 120);
    // The same pixels at 200 per unit halve the bounds to 1.2 x 0.6, which gives 60 x 30 at ratio
    // 50 and 120 wide at ratio 100.
    SpritePtr dense = makeRectSprite({1, 0, 0, 1}, 240, 120, 200);
    UiRect& rect = image.requirePart<UiRect>();
    // The return value is the object itself, and the last argument becomes its active flag.
    EXPECT_EQ(&ExtensionMethods::SetSprite(image, wide, 100, false), &image);
    EXPECT_EQ(ExtensionMethods::GetSprite(image), wide);
    EXPECT_NEAR(rect.size().x, 240, 1e-3f);
    EXPECT_NEAR(rect.size().y, 120, 1e-3f);
    EXPECT_FALSE(image.activeSelf());
    ExtensionMethods::SetSprite(image, dense, 50, true);
    EXPECT_NEAR(rect.size().x, 60, 1e-3f);
    EXPECT_NEAR(rect.size().y, 30, 1e-3f);
    EXPECT_TRUE(image.activeSelf());
    // ChangSprite: ratio 100 and the active flag left alone.
    image.setActive(false);
    ExtensionMethods::ChangSprite(image, dense);
    EXPECT_NEAR(rect.size().x, 120, 1e-3f);
    EXPECT_FALSE(image.activeSelf());
    // A missing sprite is a fault, not a crash.
    EXPECT_THROW(ExtensionMethods::SetSprite(image, nullptr, 100, true), SceneFault);

    ExtensionMethods::SetColor(image, {0.5f, 0.25f, 1, 0.5f});
    EXPECT_EQ(ExtensionMethods::GetColor(image), (Color{0.5f, 0.25f, 1, 0.5f}));
    ExtensionMethods::FillValue(image, 0.3f);
    EXPECT_EQ(ExtensionMethods::GetFill(image), 0.3f);
    ExtensionMethods::SetFill(image, 0.7f);
    // FillValue and SetFill write the same fill amount, which GetFill reads back.
    EXPECT_EQ(ExtensionMethods::GetFill(image), 0.7f);
}

TEST_F(Ui, ActiveSkipsUnsetAndDestroyedEntries) {
    SceneObject& kept = f.object("kept").object();
    SceneObject& doomed = f.object("doomed").object();
    // Built before the destroy, so the list still holds an entry for an object that is gone when
    // Active walks over it.
    const Objects list{kept, nullptr, doomed};
    f.runtime.destroy(doomed);
    f.run(1);
    ExtensionMethods::Active(list, false); // the unset and the destroyed entries are skipped
    EXPECT_FALSE(kept.activeSelf());
    ExtensionMethods::Active(kept, true);
    EXPECT_TRUE(kept.activeSelf());
}

// The panel begins inactive with its animator disabled and "Idle" as default state, so each check
// after Play shows a change that the call made.
TEST(ExtensionMethodsScene, PlayAndRewardParticle) {
    test::SceneFixture f;
    f.runtime.loader().addSceneText("anim", R"({"objects": [
      {"name": "panel", "active": false, "parts": [{"type": "StateAnimator", "enabled": false,
        "defaultState": "Idle", "states": [{"name": "Idle", "length": 1}, {"name": "In", "length": 1}]}]},
      {"name": "Reward Particle", "parts": [{"type": "EffectEmitter", "loop": false}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("anim"));
    // The panel comes first in the scene text, hence root 0.
    SceneObject& panel = *f.runtime.activeScene().roots()[0];
    ExtensionMethods::Play(panel, "In", true);
    EXPECT_TRUE(panel.activeSelf());
    StateAnimator& anim = panel.requirePart<StateAnimator>();
    EXPECT_TRUE(anim.enabled());
    EXPECT_EQ(anim.currentStateName(), "In");
    ExtensionMethods::EnableAnimation(Objects{panel}, false);
    EXPECT_FALSE(anim.enabled());

    SceneObject& particle = *f.runtime.findObject("Reward Particle");
    panel.setPosition({3, 4, 0});
    // Only the panel is passed in; the scene's emitter has to end up at the panel's position and
    // to have played exactly once.
    ExtensionMethods::PlayRewardParticle(panel);
    EXPECT_EQ(particle.position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(particle.requirePart<EffectEmitter>().playCount(), 1);
}

// Both helpers hide the panel and move its anchored position, the first to a fixed place and the
// second to the one given.
TEST_F(Ui, HiddenAdPanelsGoToTheirPosition) {
    SceneObject& ad = f.object("ad", &image).object();
    UiRect& rect = ad.addPart<UiRect>();
    ExtensionMethods::HAdHideAndSetDefaultPos(ad);
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{-370, -180}));
    EXPECT_FALSE(ad.activeSelf());
    ExtensionMethods::HAdHideAndSetPos(ad, {10, 20});
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{10, 20}));
}
