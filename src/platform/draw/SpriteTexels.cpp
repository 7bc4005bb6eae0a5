/*
 * Turns a rectangle of an image, or a single colour, into premultiplied 32-bit words and the runs
 * found in them. The fill constructor computes these at once, while the image constructor only
 * checks its rectangle and leaves the work to the first texels() call. An empty premultiplied_
 * means that work is still to be done, and a null texture_ marks a fill.
 */
#include "platform/draw/SpriteTexels.h"

#include <string>

#include "platform/core/Fault.h"

namespace rt {

namespace {
// Adding 127 before the division rounds to nearest: 200 at alpha 127 gives 25527 / 255 = 100,
// where plain division would give 99.
uint32_t premultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return mul(r) | mul(g) << 8 | mul(b) << 16 | a << 24;
}
} // namespace

SpriteTexels::SpriteTexels(std::shared_ptr<const TextureImage> texture, IntRect rect)
    : texture_(std::move(texture)), rect_(rect) {
    if (!texture_) fault("a sprite needs a texture");
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > texture_->width() ||
        rect.y + rect.h > texture_->height())
        fault("sprite rect outside its " + std::to_string(texture_->width()) + "x" +
              std::to_string(texture_->height()) + " texture");
}

SpriteTexels::SpriteTexels(Color fill, int width, int height) : rect_{0, 0, width, height} {
    TextureImage one(1, 1, PixelFormat::RGBA32);
    one.setPixel(0, 0, fill);
    const uint8_t* p = one.pixels().data();
    premultiplied_.assign(1, premultiplied(p[0], p[1], p[2], p[3]));
    findTexelRuns(premultiplied_.data(), 1, 1, runs_, rowRuns_);
}

Texels SpriteTexels::texels() const {
    if (premultiplied_.empty()) {
        premultiply();
        findTexelRuns(premultiplied_.data(), rect_.w, rect_.h, runs_, rowRuns_);
    }
    const bool fill = !texture_;
    return {premultiplied_.data(), fill ? 1 : rect_.w, fill ? 1 : rect_.h, runs_.data(), rowRuns_.data()};
}

void SpriteTexels::premultiply() const {
    const bool rgba = texture_->format() == PixelFormat::RGBA32;
    const int bpp = rgba ? 4 : 3;
    const uint8_t* bytes = texture_->pixels().data();
    premultiplied_.resize(static_cast<size_t>(rect_.w) * rect_.h);
    uint32_t* out = premultiplied_.data();
    for (int y = 0; y < rect_.h; ++y) {
        // Rows step by the full texture width, not the rectangle's: in a texture 100 wide, a rect
        // at (10, 5) starts at texel 510.
        const uint8_t* p = bytes + (static_cast<size_t>(rect_.y + y) * texture_->width() + rect_.x) * bpp;
        for (int x = 0; x < rect_.w; ++x, p += bpp)
            *out++ = premultiplied(p[0], p[1], p[2], rgba ? p[3] : 255);
    }
}

} // namespace rt
