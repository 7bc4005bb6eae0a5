/*
 * Loads small JSON scenes and checks what their SpriteView parts end up with: rectangles, bounds,
 * shared textures, load errors and the texture budget. The fixture writes image files to a
 * temporary folder, load() wraps part descriptions in a one-object scene that names this folder
 * for its files, and view() reads the loaded parts back. The budget is set through
 * Settings::current(), so the fixture clears the settings on teardown. A separate test covers how
 * a LineTrail treats its points when their count changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/codec/ImageCodec.h"
#include "platform/core/Settings.h"
#include "platform/draw/LineTrail.h"
#include "platform/screen/ScreenService.h"
#include "platform/draw/SpriteView.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
namespace fs = std::filesystem;

namespace {

struct SpriteData : ::testing::Test {
    SceneFixture f;
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path folder = fs::temp_directory_path() / ("sprites-" + std::to_string(::getpid()));
    SpriteData() {
        fs::create_directories(folder);
        // 4 x 2: the top row red, the bottom row half-transparent blue.
        TextureImage bar(4, 2, PixelFormat::RGBA32);
        for (int x = 0; x < 4; ++x) {
            bar.setPixel(x, 0, {1, 0, 0, 1});
            // 128 / 255 is an exact step of an 8-bit channel, so the alpha survives the trip
            // through the PNG and can be compared within 1e-6.
            bar.setPixel(x, 1, {0, 0, 1, 128 / 255.f});
        }
        write("bar.png", encodePng(bar));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a scene reads it.
        std::ofstream(folder / "junk.png") << "not an image";
        // 512 x 512 texels of four bytes are exactly 1 MiB, the whole of the smaller budget set
        // below.
        write("big.png", encodePng(TextureImage(512, 512, PixelFormat::RGBA32)));
        // At four bytes a texel this image is 512 x 256 x 4 = 524288 bytes, half a MiB.
        write("wide.png", encodePng(TextureImage(512, 256, PixelFormat::RGB24)));
    }
    ~SpriteData() override {
        fs::remove_all(folder);
        // A budget set by one test must not hold for the next.
        Settings::current().clear();
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // `parts` is pasted between the brackets of the "parts" array, so it is one description or
    // several separated by commas. The x scale of -2 makes the bounds checks prove that the sign
    // is dropped. Returns false when the scene is refused.
    bool load(const std::string& parts) {
        f.runtime.loader().addSceneText(
            "s", R"({"objects": [{"name": "a", "scale": [-2, 3, 1], "parts": [)" + parts + "]}]}",
            folder.string());
        return f.runtime.loadSceneNow("s");
    }
    // Needs an object "a" in the running scene, as the result of findObject is dereferenced
    // unchecked. `i` counts the SpriteViews in the order of the scene data, and at() throws past
    // the last one.
    SpriteView& view(int i = 0) { return *f.runtime.findObject("a")->getParts<SpriteView>().at(i); }
};

} // namespace

TEST_F(SpriteData, FilesAndRectanglesFromSceneData) {
    ASSERT_TRUE(load(R"({"type": "SpriteView", "sprite": "bar.png", "color": [255, 255, 255, 255]},
                        {"type": "SpriteView", "sprite": {"file": "bar.png", "rect": [1, 0, 2, 2],
                                                          "pixelsPerUnit": 2, "pivot": [0, 0]}},
                        {"type": "SpriteView", "sprite": {"color": [0, 1, 0], "size": [30, 10]},
                         "sortingLayer": "Front", "sortingOrder": 7, "maskInteraction": "visibleOutsideMask"},
                        {"type": "SpriteView", "sprite": "bar.png"},
                        {"type": "SpriteView", "sprite": null})"));
    const SpritePtr& whole = view(0).sprite();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixelWidth(), 4);
    EXPECT_EQ(whole->pixelsPerUnit(), 100.f);
    EXPECT_EQ(whole->pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(whole->texture().getPixel(3, 0), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(whole->texture().getPixel(0, 1).a, 128 / 255.f, 1e-6);
    // Stored as written.
    EXPECT_EQ(view(0).color(), (Color{255, 255, 255, 255}));
    // Bounds: pixels / pixels per unit x |world scale|.
    EXPECT_EQ(view(0).boundsSize(), (Vec2{0.08f, 0.06f}));
    // The cut is 2 x 2 pixels at 2 pixels per unit, so 1 x 1 unit, which |-2| and 3 scale to 2 x
    // 3. The whole bar above gives 4 / 100 x 2 = 0.08 by 2 / 100 x 3 = 0.06.
    EXPECT_EQ(view(1).boundsSize(), (Vec2{2, 3}));
    EXPECT_EQ(view(1).sprite()->rect(), (IntRect{1, 0, 2, 2}));
    // Both cut from one texture.
    EXPECT_EQ(&view(1).sprite()->texture(), &whole->texture());
    // A plain rectangle is one premultiplied texel, drawn as a fill over its 30 x 10 pixels.
    EXPECT_EQ(view(2).sprite()->pixelWidth(), 30);
    EXPECT_EQ(view(2).sprite()->pixelHeight(), 10);
    // A colour sprite has no texture: sharedTexture() comes back empty and texture() throws, so
    // code that takes either kind of sprite has to test the first or read texels().
    EXPECT_FALSE(view(2).sprite()->sharedTexture());
    EXPECT_THROW(view(2).sprite()->texture(), SceneFault);
    Texels fill = view(2).sprite()->texels();
    EXPECT_EQ(fill.width * fill.height, 1);
    // Opaque green has the same value whether red or blue sits in the low byte, so this check does
    // not fix the channel order.
    EXPECT_EQ(fill.pixels[0], 0xFF00FF00u);
    EXPECT_EQ(view(2).sortingLayer(), "Front");
    EXPECT_EQ(view(2).sortingOrder(), 7);
    EXPECT_EQ(view(2).maskInteraction(), MaskInteraction::VisibleOutsideMask);
    // The same description is the same sprite: sprites compare by identity.
    EXPECT_EQ(view(3).sprite(), whole);
    // A null sprite is valid data and leaves the part without one.
    EXPECT_FALSE(view(4).sprite());
    EXPECT_EQ(makeSprite(whole->sharedTexture())->pixelsPerUnit(), 100.f);
}

// Each case swaps in one bad sprite value. The load must fail and the log must hold both the
// reason and the field it came from.
TEST_F(SpriteData, BadSpritesAreLoadErrors) {
    struct Case {
        const char* sprite;
        const char* error;
    };
    // The rectangle [2, 0, 4, 2] starts inside the bar but runs to x = 2 + 4 = 6, past its width
    // of 4.
    const Case cases[] = {
        {R"("missing.png")", "cannot read"},
        {R"("junk.png")", "not a PNG or JPEG"},
        {R"({"file": "bar.png", "rect": [2, 0, 4, 2]})", "outside its 4x2 texture"},
        {R"({"color": [1, 0, 0], "size": [100000, 1]})", "within 0..4096"},
        {R"({"color": [1, 0, 0]})", "positive \"size\""},
        {R"({"file": "bar.png", "pixelsPerUnit": 0})", "positive pixels per unit"},
        {R"({"file": "bar.png", "colour": [1, 0, 0]})", "unknown sprite key \"colour\""},
        {R"({"size": [2, 2]})", "either \"file\" or \"color\""},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy the checks;
        // "SpriteView.sprite" is expected in each one.
        clearLog();
        EXPECT_FALSE(load(std::string(R"({"type": "SpriteView", "sprite": )") + c.sprite + "}")) << c.sprite;
        EXPECT_TRUE(f.logHas(c.error)) << c.sprite << " logged " << (f.log().empty() ? "" : f.log().back());
        EXPECT_TRUE(f.logHas("SpriteView.sprite")) << c.sprite;
    }
    EXPECT_FALSE(load(R"({"type": "SpriteView", "maskInteraction": "inside"})"));
    EXPECT_TRUE(f.logHas("one of none, visibleInsideMask, visibleOutsideMask"));
}

TEST_F(SpriteData, LargeColouredRectanglesTakeNoTextures) {
    // Forty 4096 x 4096 rectangles of forty colours: as textures they would take 2.5 GiB.
    std::string parts;
    // Red rises by 1 / 40 with each rectangle, so the colour of a drawn pixel tells which
    // rectangle is on top.
    for (int i = 0; i < 40; ++i)
        parts += std::string(i ? "," : "") + R"({"type": "SpriteView", "sprite": {"color": [)" +
                 std::to_string(i / 40.f) + R"(, 0, 1], "size": [4096, 4096]}})";
    ASSERT_TRUE(load(parts));
    for (int i = 0; i < 40; ++i) {
        EXPECT_FALSE(view(i).sprite()->sharedTexture()) << i;
        EXPECT_EQ(view(i).sprite()->texels().width, 1) << i;
    }
    // Drawn as fills covering the screen: the last one is on top.
    ScreenService& screen = f.runtime.service<ScreenService>();
    screen.setSize(8, 6);
    // The size is half the height of the view, so 6 pixels show 6 units and a pixel is one unit
    // wide.
    screen.setOrthographicSize(3);
    Color top = screen.screenImage().getPixel(3, 2);
    // The rectangle before the last has a red of 38 / 40, which is 0.025 lower and far outside the
    // tolerance of about 0.004.
    EXPECT_NEAR(top.r, 39 / 40.f, 1 / 255.f);
    EXPECT_EQ(top.b, 1);
}

TEST_F(SpriteData, TexelsAreSharedByFileAndRectAndTheSceneHasATextureBudget) {
    Settings::current().set("textureBudgetMiB", 1);
    // big.png twice and a cut of it: one decoded MiB, within the budget.
    ASSERT_TRUE(load(R"({"type": "SpriteView", "sprite": "big.png"},
                        {"type": "SpriteView", "sprite": {"file": "big.png", "pivot": [0, 0]}},
                        {"type": "SpriteView", "sprite": {"file": "big.png", "rect": [0, 0, 8, 8]}},
                        {"type": "SpriteView", "sprite": {"color": [1, 0, 0], "size": [4096, 4096]}})"));
    // The pivot is part of a sprite's identity but does not touch its pixels, so these two differ
    // as sprites and share their texels. The 8 x 8 cut has texels of its own, yet still the same
    // texture.
    EXPECT_NE(view(0).sprite(), view(1).sprite());
    EXPECT_EQ(view(0).sprite()->sharedTexels(), view(1).sprite()->sharedTexels());
    EXPECT_NE(view(0).sprite()->sharedTexels(), view(2).sprite()->sharedTexels());
    EXPECT_EQ(view(0).sprite()->sharedTexture(), view(2).sprite()->sharedTexture());
    // Held by value, so it can be compared with a sprite of a later scene at the end.
    SpritePtr kept = view(0).sprite();

    // Half a MiB more is refused, naming the file and the object; the running scene goes on.
    const std::string both = R"({"type": "SpriteView", "sprite": "big.png"},
                                {"type": "SpriteView", "sprite": "wide.png"})";
    clearLog();
    EXPECT_FALSE(load(both));
    EXPECT_TRUE(f.logHas(": a: SpriteView.sprite: ")) << f.log().back();
    // The message shows whole MiB, rounded up: the half MiB of wide.png reads as 1 and the total
    // of 1.5 as 2.
    EXPECT_TRUE(f.logHas("wide.png: its 1 MiB would take the scene's textures to 2 MiB, over their budget "
                         "of 1 MiB"))
        << f.log().back();
    // Each scene is counted whole, also for images already loaded by another.
    Settings::current().set("textureBudgetMiB", 2);
    // The two images need 1.5 MiB, which fits a budget of 2.
    ASSERT_TRUE(load(both));
    Settings::current().set("textureBudgetMiB", 1);
    EXPECT_FALSE(load(both));
    // The last load failed, so view(0) reads the scene loaded under the 2 MiB budget. Its big.png
    // is the texture the first scene used, not a second decode.
    EXPECT_EQ(kept->sharedTexture(), view(0).sprite()->sharedTexture());
}

TEST(LineTrail, GrowingKeepsPointsAndIndexesAreChecked) {
    SceneFixture f;
    auto line = f.object("line").with<LineTrail>();
    line->setPointCount(2);
    line->setPoint(0, {1, 2, 0});
    line->setPoint(1, {3, 4, 0});
    // Growing fills the new place with a zero point and leaves the earlier ones alone.
    line->setPointCount(3);
    EXPECT_EQ(line->points(), (std::vector<Vec3>{{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}));
    // With three points the last valid index is 2. Negative indexes and counts throw as well.
    EXPECT_THROW(line->setPoint(3, {}), SceneFault);
    EXPECT_THROW(line->point(-1), SceneFault);
    EXPECT_THROW(line->setPointCount(-1), SceneFault);
    // Shrinking drops points from the end, so the first one stays.
    line->setPointCount(1);
    EXPECT_EQ(line->point(0), (Vec3{1, 2, 0}));
}
