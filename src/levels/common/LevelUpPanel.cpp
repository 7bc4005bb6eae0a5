/*
 * Starts the closing sounds and burst, then activates the panel, all in one call with no wait
 * between the steps.
 */
#include "levels/common/LevelUpPanel.h"

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace game {

void showLevelUp(rt::SceneObject& panel, rt::SoundSource& first, rt::EffectEmitter& burst,
                 rt::SoundSource& last) {
    first.play();
    burst.play();
    last.play();
    panel.setActive(true);
}

} // namespace game
