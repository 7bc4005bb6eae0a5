#pragma once
// A CPU-side image: rows top to bottom, 8 bits a channel, tightly packed.
#include "platform/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

enum class PixelFormat { RGB24, RGBA32 };

class TextureImage {
public:
    TextureImage() = default;
    // Every byte zero (black; transparent for RGBA32). Throws std::invalid_argument on a
    // negative size.
    TextureImage(int width, int height, PixelFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == PixelFormat::RGBA32 ? 4 : 3; }
    std::span<const uint8_t> pixels() const { return pixels_; }
    std::span<uint8_t> pixels() { return pixels_; }

    // Channels as floats in [0, 1]; RGB24 reads alpha 1 and ignores it when written. Written
    // values are clamped and rounded to the nearest byte. (x, y) outside the image is a scene
    // fault.
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color c);

private:
    size_t offset(int x, int y, const char* what) const;

    int width_ = 0, height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA32;
    std::vector<uint8_t> pixels_;
};

} // namespace rt
