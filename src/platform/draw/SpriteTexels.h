#pragma once
// What a sprite draws: a rectangle of a decoded image, or one colour over a rectangle. Shared
// by every sprite cut from the same file and rectangle, whatever their pivots and scales.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/TextureImage.h"
#include "platform/core/Math.h"
#include "platform/draw/IntRect.h"
#include "platform/draw/Rasterizer.h"

namespace rt {

class SpriteTexels {
public:
    // The rect must lie inside the texture (scene fault otherwise).
    SpriteTexels(std::shared_ptr<const TextureImage> texture, IntRect rect);
    // One colour over width x height pixels, with no texture: drawn as a fill.
    SpriteTexels(Color fill, int width, int height);

    IntRect rect() const { return rect_; }
    // Null for a fill.
    const std::shared_ptr<const TextureImage>& texture() const { return texture_; }

    // Premultiplied RGBA words (R lowest), rows top down, with their runs. A fill is one texel,
    // stretched over the rect when drawn. Made on first use: most loaded sprites are never drawn.
    Texels texels() const;

private:
    void premultiply() const;

    std::shared_ptr<const TextureImage> texture_;
    IntRect rect_;
    mutable std::vector<uint32_t> premultiplied_;
    mutable std::vector<TexelRun> runs_;
    mutable std::vector<uint32_t> rowRuns_;
};

} // namespace rt
