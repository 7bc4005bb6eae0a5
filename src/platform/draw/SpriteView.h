#pragma once
// Draws a sprite at its object's placement. The colour is stored as written (a 255 stays 255)
// and clamped to [0, 1] only when drawn.
#include <string>

#include "platform/core/ScenePart.h"
#include "platform/draw/MaskInteraction.h"
#include "platform/draw/SpriteCodec.h"

namespace rt {

class Schema;

class SpriteView : public ScenePart {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    MaskInteraction maskInteraction() const { return maskInteraction_; }
    void setMaskInteraction(MaskInteraction m) { maskInteraction_ = m; }

    // World size: pixel size / pixels per unit x |world scale|; zero without a sprite.
    Vec2 boundsSize() const;
    // World centre of the sprite's rectangle (the pivot need not be its centre).
    Vec3 boundsCentre() const;

    static void describe(Schema& s);

private:
    SpritePtr sprite_;
    Color color_;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};

} // namespace rt
