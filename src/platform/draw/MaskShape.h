#pragma once
// Marks where masked sprites show: the opaque pixels of its sprite at its object's placement.
#include "platform/core/ScenePart.h"
#include "platform/draw/SpriteCodec.h"

namespace rt {

class Schema;

class MaskShape : public ScenePart {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // Sprite pixels with alpha above this count as inside.
    float alphaCutoff() const { return alphaCutoff_; }
    void setAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }

    static void describe(Schema& s);

private:
    SpritePtr sprite_;
    float alphaCutoff_ = 0.2f;
};

} // namespace rt
