/*
 * Pins down how TextureImage stores pixels: floats are clamped and rounded to bytes, four or three
 * to a pixel, and RGB24 reads back as opaque. Coordinates outside the image raise SceneFault,
 * while a negative size is a std::invalid_argument.
 */
#include "platform/codec/TextureImage.h"

#include "platform/core/Fault.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(TextureImage, PixelsReadAndWriteAsFloats) {
    TextureImage rgba(3, 2, PixelFormat::RGBA32);
    EXPECT_EQ(rgba.pixels().size(), 3u * 2u * 4u);
    EXPECT_EQ(rgba.getPixel(2, 1), (Color{0, 0, 0, 0}));
    rgba.setPixel(2, 1, {1, 0.5f, 0, 0.25f});
    Color c = rgba.getPixel(2, 1);
    EXPECT_EQ(c.r, 1.f);
    EXPECT_NEAR(c.g, 0.5f, 0.51f / 255);
    EXPECT_EQ(c.b, 0.f);
    EXPECT_NEAR(c.a, 0.25f, 0.51f / 255);
    // Row-major, top row first: (2, 1) is the last pixel.
    EXPECT_EQ(rgba.pixels()[20], 255);
    // The pixel starts at byte (1 * 3 + 2) * 4 = 20. Values round to the nearest: 0.5 * 255 =
    // 127.5 gives 128, and 63.75 gives 64.
    EXPECT_EQ(rgba.pixels()[21], 128);
    EXPECT_EQ(rgba.pixels()[23], 64);

    TextureImage rgb(2, 2, PixelFormat::RGB24);
    EXPECT_EQ(rgb.pixels().size(), 12u);
    rgb.setPixel(1, 0, {2.f, -1.f, 1.f, 0.f}); // clamped; alpha has nowhere to go
    EXPECT_EQ(rgb.getPixel(1, 0), (Color{1, 0, 1, 1}));
}

TEST(TextureImage, OutsideTheImageIsAFault) {
    TextureImage img(2, 2, PixelFormat::RGBA32);
    EXPECT_THROW(img.getPixel(2, 0), SceneFault);
    EXPECT_THROW(img.getPixel(0, -1), SceneFault);
    EXPECT_THROW(img.setPixel(-1, 0, {}), SceneFault);
    EXPECT_THROW(TextureImage().getPixel(0, 0), SceneFault);
    EXPECT_THROW(TextureImage(-1, 2, PixelFormat::RGB24), std::invalid_argument);
}
