/*
 * Builds immutable sprites over shared texels. Each construction path ends in the constructor that
 * takes SpriteTexels, so its checks cover textured and plain sprites alike.
 */
#include "platform/draw/SpriteAsset.h"

#include <string>

#include "platform/core/Fault.h"

namespace rt {

SpriteAsset::SpriteAsset(std::shared_ptr<const TextureImage> texture, IntRect rect, float pixelsPerUnit,
                         Vec2 pivot)
    : SpriteAsset(std::make_shared<const SpriteTexels>(std::move(texture), rect), pixelsPerUnit, pivot) {}

SpriteAsset::SpriteAsset(std::shared_ptr<const SpriteTexels> texels, float pixelsPerUnit, Vec2 pivot)
    : texels_(std::move(texels)), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {
    if (!texels_) fault("a sprite needs texels");
    // Written as a negation so that NaN is refused too; size() divides by this value.
    if (!(pixelsPerUnit_ > 0))
        fault("pixels per unit must be positive, got " + std::to_string(pixelsPerUnit));
}

const TextureImage& SpriteAsset::texture() const {
    // Plain rectangles are told apart by their null shared texture, so test sharedTexture() before
    // calling this.
    if (!sharedTexture()) fault("a plain rectangle sprite has no texture");
    return *sharedTexture();
}

Vec2 SpriteAsset::size() const {
    // The division is in floats: 50 pixels at 100 per unit give 0.5.
    return {rect().w / pixelsPerUnit_, rect().h / pixelsPerUnit_};
}

SpritePtr makeSprite(std::shared_ptr<const TextureImage> texture) {
    if (!texture) fault("makeSprite needs a texture");
    // Measured before the texture is moved away on the next line.
    IntRect whole{0, 0, texture->width(), texture->height()};
    return std::make_shared<const SpriteAsset>(std::move(texture), whole);
}

SpritePtr makeSprite(TextureImage texture) {
    return makeSprite(std::make_shared<const TextureImage>(std::move(texture)));
}

SpritePtr makeRectSprite(Color color, int width, int height, float pixelsPerUnit, Vec2 pivot) {
    // Checked before any SpriteTexels is made; the error names both sides, whichever is wrong.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        fault("a sprite rectangle must be 1 to " + std::to_string(kMaxImageSide) + " pixels a side, got " +
              std::to_string(width) + "x" + std::to_string(height));
    return std::make_shared<const SpriteAsset>(std::make_shared<const SpriteTexels>(color, width, height),
                                               pixelsPerUnit, pivot);
}

} // namespace rt
