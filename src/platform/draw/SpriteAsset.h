#pragma once
// A sprite: the texels of a texture's rectangle (or of a plain colour) with its pixels per unit
// and pivot. Sprites are shared and immutable, and compared by identity.
#include <memory>

#include "platform/codec/ImageCodec.h"
#include "platform/codec/TextureImage.h"
#include "platform/core/Math.h"
#include "platform/draw/IntRect.h"
#include "platform/draw/Rasterizer.h"
#include "platform/draw/SpriteTexels.h"

namespace rt {

class SpriteAsset {
public:
    // The rect must lie inside the texture and pixelsPerUnit be positive (scene fault otherwise).
    // The pivot is a fraction of the rect, (0, 0) its bottom-left corner.
    SpriteAsset(std::shared_ptr<const TextureImage> texture, IntRect rect, float pixelsPerUnit = 100,
                Vec2 pivot = {0.5f, 0.5f});
    // Texels that other sprites may share.
    SpriteAsset(std::shared_ptr<const SpriteTexels> texels, float pixelsPerUnit = 100,
                Vec2 pivot = {0.5f, 0.5f});

    // A plain rectangle has no texture: texture() is a scene fault and sharedTexture() null.
    const TextureImage& texture() const;
    const std::shared_ptr<const TextureImage>& sharedTexture() const { return texels_->texture(); }
    const std::shared_ptr<const SpriteTexels>& sharedTexels() const { return texels_; }
    IntRect rect() const { return texels_->rect(); }
    int pixelWidth() const { return rect().w; }
    int pixelHeight() const { return rect().h; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 pivot() const { return pivot_; }
    // Unscaled size in world units: pixel size / pixels per unit.
    Vec2 size() const;

    // What to draw over the pixel rect (see SpriteTexels::texels).
    Texels texels() const { return texels_->texels(); }

private:
    std::shared_ptr<const SpriteTexels> texels_;
    float pixelsPerUnit_;
    Vec2 pivot_;
};

using SpritePtr = std::shared_ptr<const SpriteAsset>;

// The whole texture, centre pivot, 100 pixels per unit.
SpritePtr makeSprite(std::shared_ptr<const TextureImage> texture);
SpritePtr makeSprite(TextureImage texture);
// A plain rectangle of one colour, drawn as a fill: it takes no texture memory. At most
// kMaxImageSide a side (scene fault otherwise).
SpritePtr makeRectSprite(Color color, int width, int height, float pixelsPerUnit = 100,
                         Vec2 pivot = {0.5f, 0.5f});

} // namespace rt
