/*
 * Builds small scenes, runs frames and compares the screen image pixel by pixel with one painted
 * by hand. The fixture sets a scale of one pixel a unit, so world positions turn into whole pixels
 * and the expected image can be filled with plain rectangles. Its helpers place sprites, paint the
 * expected image and compare. The tests cover sorting, tint, masks, transforms, UI images, the
 * camera, reading pixels back at the end of a frame and saving as PNG.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/codec/ImageCodec.h"
#include "platform/core/Files.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/sched/Scheduler.h"
#include "platform/screen/ScreenService.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

namespace {

const Color kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// An 8 x 6 screen at one pixel a unit: world (x, y) is pixel column x + 4, row 3 - y.
struct Composite : ::testing::Test {
    SceneFixture f;
    // Taken from the runtime inside f, so f has to be declared, and thus built, first.
    ScreenService& screen = f.runtime.service<ScreenService>();
    Composite() {
        screen.setSize(8, 6);
        // The size is half the view's height in units: 6 pixels over 2 * 3 units is one pixel a
        // unit.
        screen.setOrthographicSize(3);
        screen.setSortingLayers({"Back", "Default", "Front"});
    }
    SpriteView& sprite(const std::string& name, SpritePtr s, Vec3 at, int order = 0,
                       SceneObject* parent = nullptr) {
        auto v = f.object(name, parent).at(at).with<SpriteView>();
        v->setSprite(std::move(s));
        v->setSortingOrder(order);
        return *v;
    }
    // At one pixel a unit, w and h are the sprite's size both in units and in screen pixels. The
    // position is its centre, so an odd size needs a half coordinate to fall on whole pixels.
    SpriteView& rect(const std::string& name, Color c, int w, int h, Vec3 at, int order = 0) {
        return sprite(name, makeRectSprite(c, w, h, 1), at, order);
    }
    static TextureImage blank() {
        TextureImage t(8, 6, PixelFormat::RGBA32);
        fill(t, 0, 0, 8, 6, kBlack);
        return t;
    }
    // Takes pixel coordinates with row 0 at the top, not world units; x + w and y + h are
    // exclusive.
    static void fill(TextureImage& t, int x, int y, int w, int h, Color c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) t.setPixel(i, j, c);
    }
    // Gathers all differing pixels into one message rather than failing once for each. Alpha is
    // not compared.
    void expectScreen(const TextureImage& want) {
        TextureImage got = screen.screenImage();
        ASSERT_EQ(got.width(), want.width());
        ASSERT_EQ(got.height(), want.height());
        std::ostringstream bad;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                Color g = got.getPixel(x, y), w = want.getPixel(x, y);
                float d = std::max({std::fabs(g.r - w.r), std::fabs(g.g - w.g), std::fabs(g.b - w.b)});
                // Leaves room for rounding to 8 bits: 0.5 may come back as 128 / 255, which is
                // 0.002 off, while the limit is about 0.006.
                if (d > 1.5f / 255)
                    bad << " (" << x << "," << y << ") got " << g.r << " " << g.g << " " << g.b << " want "
                        << w.r << " " << w.g << " " << w.b << ";";
            }
        EXPECT_TRUE(bad.str().empty()) << bad.str();
    }
};

// Top-left red, top-right green, bottom-left blue, bottom-right white; one pixel a unit.
SpritePtr quadrants() {
    auto t = std::make_shared<TextureImage>(2, 2, PixelFormat::RGBA32);
    t->setPixel(0, 0, kRed);
    t->setPixel(1, 0, kGreen);
    t->setPixel(0, 1, kBlue);
    t->setPixel(1, 1, kWhite);
    return std::make_shared<const SpriteAsset>(t, IntRect{0, 0, 2, 2}, 1.f);
}

// A size of 1.5 shows 3 units over the 6 pixel rows, so two pixels a unit in place of the
// fixture's one.
struct OrthoCamera : ScenePart, OrthoView {
    float size = 1.5f;
    float orthographicSize() const override { return size; }
};

// Takes one screenshot for each time the test sets hide: onFrame switches that object off, then a
// routine reads the screen at the end of the same frame.
struct Shooter : SceneScript {
    SceneObject* hide = nullptr;
    std::unique_ptr<TextureImage> shot;
    void onFrame() override {
        if (!hide) return;
        hide->setActive(false);
        // Cleared so that later frames do not start another capture.
        hide = nullptr;
        startRoutine(Shoot());
    }
    Routine Shoot() {
        // Holds the routine until the frame's end; the pixels read after it must already lack the
        // hidden object.
        co_await WaitFrameEnd{};
        auto& screen = Runtime::current().service<ScreenService>();
        shot = std::make_unique<TextureImage>(screen.width(), screen.height(), PixelFormat::RGB24);
        screen.readPixels(*shot, {0, 0, screen.width(), screen.height()}, 0, 0);
    }
};

} // namespace

TEST_F(Composite, DrawsByLayerThenOrderWithTintClampedAndAlphaBlended) {
    rect("red", kRed, 4, 2, {-1, 1});
    rect("green", kGreen, 2, 2, {0, 1}, 1);
    // A higher order on a layer further back stays behind.
    rect("blue", kBlue, 2, 2, {0, 1}, 5).setSortingLayer("Back");
    // Unknown layers rank as Default: tree order puts this one above "red".
    rect("late", kBlue, 1, 2, {-2.5f, 1}).setSortingLayer("Nowhere");
    // A dark grey shows whether the tint is clamped: 0.2 * 1 stays 0.2, while 0.2 * 255 would come
    // out as full white.
    SpriteView& white = rect("white", {0.2f, 0.2f, 0.2f, 1}, 2, 2, {2, -1});
    white.setColor({5, 255, 255, 255});
    rect("under", kRed, 2, 2, {-2, -1});
    rect("glass", kWhite, 2, 2, {-2, -1}, 1).setColor({0, 0, 1, 0.5f});
    f.run(1);

    TextureImage want = blank();
    fill(want, 1, 1, 4, 2, kRed);
    fill(want, 3, 1, 2, 2, kGreen);
    fill(want, 1, 1, 1, 2, kBlue);
    fill(want, 5, 3, 2, 2, {0.2f, 0.2f, 0.2f, 1}); // tint 255 draws as 1
    // Half blue over red: 0.5 * (0, 0, 1) + 0.5 * (1, 0, 0).
    fill(want, 1, 3, 2, 2, {0.5f, 0, 0.5f, 1});
    expectScreen(want);
    // The clamp applies to drawing; the stored colour keeps the value that was set.
    EXPECT_EQ(white.color().g, 255.f);
}

TEST_F(Composite, MasksShowSpritesInsideOrOutside) {
    auto mask = f.object("mask").with<MaskShape>();
    mask->setSprite(makeRectSprite(kWhite, 2, 2, 1));
    rect("inside", kRed, 6, 2, {0, 0}).setMaskInteraction(MaskInteraction::VisibleInsideMask);
    rect("outside", kGreen, 6, 2, {0, 0}, 1).setMaskInteraction(MaskInteraction::VisibleOutsideMask);
    rect("plain", kBlue, 1, 1, {0.5f, 0.5f}, 2);
    f.run(1);
    TextureImage want = blank();
    // The mask covers columns 3 and 4 of rows 2 and 3. Green has the higher order but is cut out
    // there, which lets the red below show through. Blue has no mask setting and draws on top.
    fill(want, 1, 2, 6, 2, kGreen);
    fill(want, 3, 2, 2, 2, kRed);
    fill(want, 4, 2, 1, 1, kBlue);
    expectScreen(want);

    // With no mask active, nothing counts as inside: red vanishes and green is drawn whole. No
    // frame is run in between, so the image has to reflect the current state of the parts.
    mask->setEnabled(false);
    want = blank();
    fill(want, 1, 2, 6, 2, kGreen);
    fill(want, 4, 2, 1, 1, kBlue);
    expectScreen(want);
}

TEST_F(Composite, FollowsPositionRotationFlipAndNonUniformScale) {
    sprite("upright", quadrants(), {-2, 1});
    SpriteView& turned = sprite("turned", quadrants(), {2, 1});
    turned.object().setLocalEulerAngles({0, 0, 90});
    sprite("flipped", quadrants(), {-2, -2}).setFlipX(true);
    // A parent stretched in x under a child turned a quarter: the child ends 4 wide, 2 tall.
    auto& stretch = f.object("stretch").at({2, -2.5f}).object();
    stretch.setLocalScale({2, 1, 1});
    // Parent and child get the same position because at() places in world space. As a local
    // position under the stretched parent it would end at x = 2 + 2 * 2 = 6, off the screen.
    SpriteView& inner = sprite("inner", makeRectSprite(kGreen, 1, 2, 1), {2, -2.5f}, 0, &stretch);
    inner.object().setLocalEulerAngles({0, 0, 90});
    f.run(1);

    TextureImage want = blank();
    auto quads = [&](int x, int y, Color tl, Color tr, Color bl, Color br) {
        want.setPixel(x, y, tl);
        want.setPixel(x + 1, y, tr);
        want.setPixel(x, y + 1, bl);
        want.setPixel(x + 1, y + 1, br);
    };
    quads(1, 1, kRed, kGreen, kBlue, kWhite);
    quads(5, 1, kGreen, kWhite, kRed, kBlue); // a quarter turn to the left
    quads(1, 4, kGreen, kRed, kWhite, kBlue);
    // The 1 by 2 sprite lies 2 by 1 after its own turn, and the parent then doubles x. That gives
    // 4 by 1 around (2, -2.5): columns 4 to 7 of row 5.
    fill(want, 4, 5, 4, 1, kGreen);
    expectScreen(want);
    // Differs from the 4 by 1 that is drawn: it equals the sprite's 1 by 2 times the parent's 2 by
    // 1, with the turn left out.
    EXPECT_EQ(inner.boundsSize(), (Vec2{2, 2}));
}

TEST_F(Composite, UiImagesDrawInTheirCanvasOrderWithGroupAlphaAndFill) {
    rect("floor", kRed, 8, 6, {0, 0}, 3);
    auto canvas = f.object("canvas").with<UiCanvas>();
    canvas->setSortingOrder(4);
    auto group = canvas.with<UiGroup>();
    group->setAlpha(0.5f);
    auto bar = f.object("bar", &canvas.object()).at({0, 1}).with<UiRect>();
    bar->setSize({4, 2});
    // This image gets no sprite and is drawn as a plain rectangle in its colour.
    auto barImage = bar.with<UiImage>();
    barImage->setColor({0, 0, 1, 1});
    barImage->setFillMethod(FillMethod::Horizontal);
    // The bar spans columns 2 to 5; half of it, filled from the left, leaves columns 2 and 3.
    barImage->setFillAmount(0.5f);
    auto icon = f.object("icon", &canvas.object()).at({2, -1}).with<UiRect>();
    icon->setSize({2, 2});
    auto iconImage = icon.with<UiImage>();
    // At 100 pixels a unit this sprite is 0.01 units wide, yet 2 by 2 pixels are expected: the
    // UiRect sets the drawn size.
    iconImage->setSprite(makeRectSprite(kGreen, 1, 1, 100));
    iconImage->setRendererAlpha(1);
    // No group alpha reaches past a group that ignores its parents.
    icon.with<UiGroup>()->setIgnoreParentGroups(true);
    f.run(1);

    TextureImage want(8, 6, PixelFormat::RGBA32);
    fill(want, 0, 0, 8, 6, kRed);
    // The group's alpha of 0.5 mixes the blue bar evenly with the red floor.
    fill(want, 2, 1, 2, 2, {0.5f, 0, 0.5f, 1});
    fill(want, 5, 3, 2, 2, kGreen);
    expectScreen(want);
}

TEST_F(Composite, CaptureInAFrameEndWaitSeesThatFramesChanges) {
    rect("left", kRed, 2, 2, {-2, 0});
    SpriteView& right = rect("right", kGreen, 2, 2, {2, 0});
    auto shooter = f.object("shooter").with<Shooter>();
    f.run(1);
    // Set between frames, so the second frame is the one that hides the object and takes the shot.
    shooter->hide = &right.object();
    f.run(1);
    ASSERT_TRUE(shooter->shot);
    EXPECT_EQ(shooter->shot->format(), PixelFormat::RGB24);
    EXPECT_EQ(shooter->shot->getPixel(1, 2), kRed);
    // Column 5 belongs to the hidden sprite, so black proves that the capture was drawn after the
    // change.
    EXPECT_EQ(shooter->shot->getPixel(5, 2), kBlack);
    ASSERT_EQ(screen.captures().size(), 1u);
    EXPECT_EQ(screen.captures()[0].phase, Phase::FrameEnd);
    EXPECT_EQ(screen.captures()[0].frame, 2u);
}

TEST_F(Composite, ReadPixelsClipsBothSides) {
    rect("all", kRed, 8, 6, {0, 0});
    TextureImage small(3, 3, PixelFormat::RGB24);
    // The source starts one pixel outside the screen and runs past its far edges, and the target
    // has room for just 2 by 2 pixels from (1, 1). Pixel (0, 0) lies before that offset and keeps
    // the black of a new image.
    screen.readPixels(small, {-1, -1, 100, 100}, 1, 1);
    EXPECT_EQ(small.getPixel(0, 0), kBlack);
    EXPECT_EQ(small.getPixel(2, 2), kRed);
}

TEST_F(Composite, ViewFollowsTheMainCameraObject) {
    f.object("Main Camera").at({1, 0}).with<OrthoCamera>();
    rect("dot", kRed, 1, 1, {1, 0});
    f.run(1);
    // Two pixels a unit, centred on the camera.
    TextureImage want = blank();
    // The dot sits where the camera is, so it lands in the middle of the screen, one unit now
    // being two pixels.
    fill(want, 3, 2, 2, 2, kRed);
    expectScreen(want);
}

TEST_F(Composite, SavesTheScreenAsPng) {
    rect("dot", kRed, 2, 2, {0, 0});
    std::string path = (std::filesystem::temp_directory_path() / "composite-save.png").string();
    // No frame is run first; saving has to draw the scene itself.
    ASSERT_TRUE(screen.savePng(path));
    auto file = readFile(path);
    // Removed before the checks, so a failed one does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(file);
    auto image = decodeImage({reinterpret_cast<const uint8_t*>(file->data()), file->size()});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getPixel(3, 2), kRed);
    EXPECT_EQ(image->getPixel(0, 0), kBlack);
    EXPECT_FALSE(screen.savePng("/no/such/folder/x.png"));
    EXPECT_TRUE(f.logHas("screen capture: cannot write /no/such/folder/x.png"));
}
