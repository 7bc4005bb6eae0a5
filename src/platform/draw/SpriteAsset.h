#pragma once
// A sprite: a rectangle of a texture with its pixels per unit and pivot. Sprites are shared
// and immutable, and compared by identity.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/ImageCodec.h"
#include "platform/codec/TextureImage.h"
#include "platform/core/Math.h"
#include "platform/draw/IntRect.h"
#include "platform/draw/Rasterizer.h"

namespace rt {

class SpriteAsset {
public:
    // The rect must lie inside the texture and pixelsPerUnit be positive (scene fault otherwise).
    // The pivot is a fraction of the rect, (0, 0) its bottom-left corner.
    SpriteAsset(std::shared_ptr<const TextureImage> texture, IntRect rect, float pixelsPerUnit = 100,
                Vec2 pivot = {0.5f, 0.5f});

    const TextureImage& texture() const { return *texture_; }
    const std::shared_ptr<const TextureImage>& sharedTexture() const { return texture_; }
    IntRect rect() const { return rect_; }
    int pixelWidth() const { return rect_.w; }
    int pixelHeight() const { return rect_.h; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 pivot() const { return pivot_; }
    // Unscaled size in world units: pixel size / pixels per unit.
    Vec2 size() const;

    // The rect's pixels ready to draw: premultiplied RGBA words (R lowest), rows top down, with
    // their runs. Made on first use: most loaded sprites are never drawn.
    Texels texels() const;

private:
    void premultiply() const;

    std::shared_ptr<const TextureImage> texture_;
    IntRect rect_;
    float pixelsPerUnit_;
    Vec2 pivot_;
    mutable std::vector<uint32_t> premultiplied_;
    mutable std::vector<TexelRun> runs_;
    mutable std::vector<uint32_t> rowRuns_;
};

using SpritePtr = std::shared_ptr<const SpriteAsset>;

// The whole texture, centre pivot, 100 pixels per unit.
SpritePtr makeSprite(std::shared_ptr<const TextureImage> texture);
SpritePtr makeSprite(TextureImage texture);
// A plain rectangle of one colour, at most kMaxImageSide a side (scene fault otherwise), so bad
// data cannot ask for gigabytes.
SpritePtr makeRectSprite(Color color, int width, int height, float pixelsPerUnit = 100,
                         Vec2 pivot = {0.5f, 0.5f});

} // namespace rt
