/*
 * Hides its effects at creation, then shows and plays all of them on request; empty slots are
 * skipped both times.
 */
#include "shell/behaviours/FlowerParticle.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

void FlowerParticle::onCreate() {
    for (const auto& effect : FlowerP)
        if (effect) effect->object().setActive(false);
    keepFirstTagged(*this, "Respawn");
}

void FlowerParticle::PlayFlowerParticle() {
    for (const auto& effect : FlowerP) {
        if (!effect) continue;
        // The object goes active before play because onCreate switched it off.
        effect->object().setActive(true);
        effect->play();
    }
}

void FlowerParticle::describe(rt::Schema& s) {
    s.field("FlowerP", &FlowerParticle::FlowerP);
    s.method("PlayFlowerParticle", &FlowerParticle::PlayFlowerParticle);
}

} // namespace game
