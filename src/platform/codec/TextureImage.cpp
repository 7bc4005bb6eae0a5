/*
 * Pixel access for an image held as one flat byte array, converting between bytes and float
 * channels. The constructor sizes the array from width, height and format; getPixel and setPixel
 * both go through offset, which checks the coordinates and gives the index of the pixel's first
 * byte.
 */
#include "platform/codec/TextureImage.h"

#include "platform/core/Fault.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace rt {

namespace {
// NaN becomes 0 first, as it has no byte to round to. 0.5 gives 127.5, which lround takes up to
// 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(std::isnan(v) ? 0.f : v) * 255.f));
}
float toFloat(uint8_t b) {
    return b / 255.f;
}
} // namespace

TextureImage::TextureImage(int width, int height, PixelFormat format)
    : width_(width), height_(height), format_(format) {
    if (width < 0 || height < 0) throw std::invalid_argument("TextureImage: negative size");
    // Each factor is widened first, so the product is not formed in int.
    pixels_.assign(size_t(width) * size_t(height) * size_t(bytesPerPixel()), 0);
}

size_t TextureImage::offset(int x, int y, const char* what) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        fault(std::string("TextureImage::") + what + "(" + std::to_string(x) + ", " + std::to_string(y) +
              ") outside a " + std::to_string(width_) + "x" + std::to_string(height_) + " image");
    // In an RGB24 image 10 wide, (2, 1) is pixel 12 and starts at byte 36.
    return (size_t(y) * size_t(width_) + size_t(x)) * size_t(bytesPerPixel());
}

Color TextureImage::getPixel(int x, int y) const {
    const uint8_t* p = pixels_.data() + offset(x, y, "getPixel");
    return {toFloat(p[0]), toFloat(p[1]), toFloat(p[2]),
            format_ == PixelFormat::RGBA32 ? toFloat(p[3]) : 1.f};
}

void TextureImage::setPixel(int x, int y, Color c) {
    uint8_t* p = pixels_.data() + offset(x, y, "setPixel");
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    if (format_ == PixelFormat::RGBA32) p[3] = toByte(c.a);
}

} // namespace rt
