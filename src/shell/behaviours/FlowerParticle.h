#pragma once
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A set of flower effects kept across scenes (tag "Respawn"): the first set of the run is the
// only one; a later scene's copy removes itself at creation.
class FlowerParticle : public rt::SceneScript {
public:
    std::vector<rt::Ref<rt::EffectEmitter>> FlowerP;

    void onCreate() override;
    void PlayFlowerParticle();

    static void describe(rt::Schema& s);
};

} // namespace game
