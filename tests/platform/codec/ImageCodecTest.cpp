#include "platform/codec/ImageCodec.h"
#include "platform/codec/Jpeg.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace rt;

namespace {

TextureImage gradient(int w, int h, PixelFormat format) {
    TextureImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, {float(x) / float(w), float(y) / float(h), 0.5f, float(x + y) / float(w + h)});
    return img;
}

} // namespace

TEST(ImageCodec, PngRoundTripIsExact) {
    for (PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB24}) {
        TextureImage img = gradient(37, 21, format);
        std::vector<uint8_t> png = encodePng(img);
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
        std::string error;
        auto back = decodeImage(png, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width(), 37);
        EXPECT_EQ(back->height(), 21);
        EXPECT_EQ(back->format(), PixelFormat::RGBA32);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 37; ++x) EXPECT_EQ(back->getPixel(x, y), img.getPixel(x, y)) << x << "," << y;
    }
}

TEST(ImageCodec, JpegRoundTripIsClose) {
    for (PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB24}) {
        TextureImage img = gradient(64, 48, format);
        std::vector<uint8_t> jpeg = encodeJpeg(img, 90);
        ASSERT_GT(jpeg.size(), 2u);
        EXPECT_EQ(jpeg[0], 0xFF);
        EXPECT_EQ(jpeg[1], 0xD8);
        std::string error;
        auto back = decodeImage(jpeg, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width(), 64);
        EXPECT_EQ(back->height(), 48);
        float worst = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                Color a = img.getPixel(x, y), b = back->getPixel(x, y);
                worst = std::max({worst, std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
                EXPECT_EQ(b.a, 1.f); // alpha is dropped: the decoded image is opaque
            }
        EXPECT_LT(worst, 0.05f);
    }
}

TEST(ImageCodec, JpegQualityChangesSize) {
    TextureImage img = gradient(64, 64, PixelFormat::RGB24);
    EXPECT_LT(encodeJpeg(img, 10).size(), encodeJpeg(img, 100).size());
    EXPECT_FALSE(encodeJpeg(img, 0).empty()); // clamped to 1
    EXPECT_TRUE(encodeJpeg(TextureImage()).empty());
    EXPECT_TRUE(encodePng(TextureImage()).empty());
}

TEST(ImageCodec, OversizeHeaderIsRefused) {
    std::string error;
    // The largest side allowed decodes; one more is refused from the header.
    EXPECT_TRUE(decodeImage(encodePng(TextureImage(kMaxImageSide, 1, PixelFormat::RGB24)), &error)) << error;
    EXPECT_FALSE(decodeImage(encodePng(TextureImage(kMaxImageSide + 1, 1, PixelFormat::RGB24)), &error));
    EXPECT_NE(error.find("4097x1"), std::string::npos) << error;
    EXPECT_FALSE(decodeImage(encodeJpeg(TextureImage(8, kMaxImageSide + 1, PixelFormat::RGB24)), &error));
    EXPECT_NE(error.find("8x4097"), std::string::npos) << error;

    // Hand-made PNG headers with no pixel data behind them: 5000 x 5000 is refused by our check,
    // 100000 x 100000 already by stb's own header sanity check.
    auto pngHeader = [](uint8_t w0, uint8_t w1, uint8_t w2) {
        return std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0,
                                    13,   'I', 'H', 'D', 'R',  0,    w0,   w1,   w2, 0, w0,
                                    w1,   w2,  8,   6,   0,    0,    0,    0,    0,  0, 0};
    };
    EXPECT_FALSE(decodeImage(pngHeader(0, 0x13, 0x88), &error));
    EXPECT_NE(error.find("5000x5000"), std::string::npos) << error;
    EXPECT_FALSE(decodeImage(pngHeader(1, 0x86, 0xA0), &error));
}

TEST(ImageCodec, GarbageIsRefused) {
    std::string error;
    std::vector<uint8_t> garbage(1000);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7919 % 251);
    EXPECT_FALSE(decodeImage(garbage, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(decodeImage({}, &error));

    // A real PNG cut short, and one with its pixel data scrambled.
    std::vector<uint8_t> png = encodePng(gradient(32, 32, PixelFormat::RGBA32));
    std::vector<uint8_t> cut(png.begin(), png.begin() + png.size() / 2);
    EXPECT_FALSE(decodeImage(cut, &error));
    std::vector<uint8_t> scrambled = png;
    for (size_t i = 60; i < scrambled.size() - 20; ++i) scrambled[i] ^= 0x5A;
    EXPECT_FALSE(decodeImage(scrambled, &error));
    // Other formats stb knows (here a BMP header) are not read.
    std::vector<uint8_t> bmp = {'B', 'M', 0x46, 0, 0, 0, 0, 0, 0,  0, 0x36, 0, 0, 0, 0x28, 0, 0, 0, 1, 0,
                                0,   0,   1,    0, 0, 0, 1, 0, 24, 0, 0,    0, 0, 0, 4,    0, 0, 0, 0, 0,
                                0,   0,   0,    0, 0, 0, 0, 0, 0,  0, 0,    0, 0, 0, 0,    0, 0, 0, 0, 0};
    EXPECT_FALSE(decodeImage(bmp, &error));
}
