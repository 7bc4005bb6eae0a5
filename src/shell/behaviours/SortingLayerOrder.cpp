/*
 * Requires an EffectEmitter on the same object and sets its layer at onBegin.
 */
#include "shell/behaviours/SortingLayerOrder.h"

#include "platform/audio/EffectEmitter.h"
#include "platform/core/SceneObject.h"

namespace game {

void SortingLayerOrder::onBegin() {
    object().requirePart<rt::EffectEmitter>().setSortingLayer("Particle");
}

} // namespace game
