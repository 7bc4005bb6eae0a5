#include "platform/draw/SpriteAsset.h"

#include <span>
#include <string>

#include "platform/core/Fault.h"

namespace rt {

SpriteAsset::SpriteAsset(std::shared_ptr<const TextureImage> texture, IntRect rect, float pixelsPerUnit,
                         Vec2 pivot)
    : texture_(std::move(texture)), rect_(rect), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {
    if (!texture_) fault("a sprite needs a texture");
    if (!(pixelsPerUnit_ > 0))
        fault("pixels per unit must be positive, got " + std::to_string(pixelsPerUnit));
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > texture_->width() ||
        rect.y + rect.h > texture_->height())
        fault("sprite rect outside its " + std::to_string(texture_->width()) + "x" +
              std::to_string(texture_->height()) + " texture");
}

Vec2 SpriteAsset::size() const {
    return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_};
}

Texels SpriteAsset::texels() const {
    if (premultiplied_.empty()) {
        premultiply();
        findTexelRuns(premultiplied_.data(), rect_.w, rect_.h, runs_, rowRuns_);
    }
    return {premultiplied_.data(), rect_.w, rect_.h, runs_.data(), rowRuns_.data()};
}

void SpriteAsset::premultiply() const {
    const bool rgba = texture_->format() == PixelFormat::RGBA32;
    const int bpp = rgba ? 4 : 3;
    const uint8_t* bytes = texture_->pixels().data();
    premultiplied_.resize(static_cast<size_t>(rect_.w) * rect_.h);
    uint32_t* out = premultiplied_.data();
    for (int y = 0; y < rect_.h; ++y) {
        const uint8_t* p = bytes + (static_cast<size_t>(rect_.y + y) * texture_->width() + rect_.x) * bpp;
        for (int x = 0; x < rect_.w; ++x, p += bpp) {
            uint32_t a = rgba ? p[3] : 255;
            auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
            *out++ = mul(p[0]) | mul(p[1]) << 8 | mul(p[2]) << 16 | a << 24;
        }
    }
}

SpritePtr makeSprite(std::shared_ptr<const TextureImage> texture) {
    if (!texture) fault("makeSprite needs a texture");
    IntRect whole{0, 0, texture->width(), texture->height()};
    return std::make_shared<const SpriteAsset>(std::move(texture), whole);
}

SpritePtr makeSprite(TextureImage texture) {
    return makeSprite(std::make_shared<const TextureImage>(std::move(texture)));
}

SpritePtr makeRectSprite(Color color, int width, int height, float pixelsPerUnit, Vec2 pivot) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        fault("a sprite rectangle must be 1 to " + std::to_string(kMaxImageSide) + " pixels a side, got " +
              std::to_string(width) + "x" + std::to_string(height));
    auto texture = std::make_shared<TextureImage>(width, height, PixelFormat::RGBA32);
    texture->setPixel(0, 0, color);
    std::span<uint8_t> bytes = texture->pixels();
    for (size_t i = 4; i < bytes.size(); ++i) bytes[i] = bytes[i - 4];
    return std::make_shared<const SpriteAsset>(std::move(texture), IntRect{0, 0, width, height},
                                               pixelsPerUnit, pivot);
}

} // namespace rt
