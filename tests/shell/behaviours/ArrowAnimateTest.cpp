#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/behaviours/ArrowAnimate.h"
#include "support/SceneFixture.h"

using namespace rt;
using game::ArrowAnimate;

namespace {

// An arrow at the origin sliding to a marker at x 3 in 0.5 s a pass.
struct Hint {
    test::SceneFixture f;
    SceneObject& arrow = f.object("arrow").object();
    SceneObject& marker = f.object("marker").at({3, 0, 0}).object();
    ArrowAnimate& anim;
    explicit Hint(bool onUpdate) : anim(f.object("hint").with<ArrowAnimate>().part()) {
        anim.Arrow = arrow;
        anim.moveToObj = marker;
        anim.isAnimate = true;
        anim.isOnUpdate = onUpdate;
        anim.AnimSpeed = 0.5f;
    }
};

} // namespace

TEST(ArrowAnimate, SlidesBackAndForthToTheMarker) {
    for (bool onUpdate : {false, true}) {
        SCOPED_TRACE(onUpdate ? "asked every frame" : "asked once");
        Hint h(onUpdate);
        // Asked at creation it moves from the first frame; asked in the first frame, from the next.
        h.f.run(onUpdate ? 16 : 15);
        EXPECT_NEAR(h.arrow.position().x, 3 * 15 / 30.f, 1e-3f);
        h.f.run(30);
        EXPECT_NEAR(h.arrow.position().x, 3 * 15 / 30.f, 1e-3f); // on its way back: one slide, no restart
        EXPECT_EQ(countTweens(h.arrow), 1);
    }
}

TEST(ArrowAnimate, AskedEveryFrameItFollowsAMovingMarker) {
    Hint h(true);
    h.f.run(10);
    h.marker.setPosition({-2, 4, 0});
    h.f.run(31); // asked in the next frame, a whole pass from there
    const Vec3 p = h.arrow.position();
    EXPECT_NEAR(p.x, -2, 1e-3f);
    EXPECT_NEAR(p.y, 4, 1e-3f);
    EXPECT_EQ(countTweens(h.arrow), 1);
}

TEST(ArrowAnimate, AskedOnceItKeepsItsFirstSlide) {
    Hint h(false);
    h.f.run(10);
    h.marker.setPosition({-2, 4, 0});
    h.f.run(60);
    EXPECT_EQ(h.arrow.position().y, 0);
}

TEST(ArrowAnimate, ColourChangeTakesTheSecondSpriteAtNativeSize) {
    Hint h(false);
    h.arrow.addPart<UiImage>();
    h.arrow.addPart<UiRect>();
    SpritePtr second = makeRectSprite({1, 1, 1, 1}, 64, 32);
    h.anim.arrowSprs = {makeRectSprite({1, 1, 1, 1}, 8, 8), second};
    h.anim.isColorChange = true;
    h.anim.ArrowColor = {1, 0, 0, 1};
    h.f.run(1);
    EXPECT_EQ(h.arrow.requirePart<UiImage>().color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(h.arrow.requirePart<UiImage>().sprite(), second);
    EXPECT_NEAR(h.arrow.requirePart<UiRect>().size().x, 64, 1e-3f);
}

TEST(ArrowAnimate, ColourChangeWithOneSpriteIsOneLine) {
    // One sprite only is bad scene data: one line, and no slide.
    Hint bad(false);
    bad.arrow.addPart<UiImage>();
    bad.arrow.addPart<UiRect>();
    bad.anim.arrowSprs = {makeRectSprite({1, 1, 1, 1}, 64, 32)};
    bad.anim.isColorChange = true;
    bad.f.expectFault("index 1 outside an array of 1");
    bad.f.run(5);
    EXPECT_EQ(bad.f.logCount("index 1 outside an array of 1"), 1);
    EXPECT_EQ(countTweens(bad.arrow), 0);
}
