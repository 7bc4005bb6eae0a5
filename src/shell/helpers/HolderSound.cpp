/*
 * Resolves a member pointer on the live SoundsManagerr to a sound source and plays it when both
 * exist.
 */
#include "shell/helpers/HolderSound.h"

#include "shell/helpers/SceneInstance.h"

namespace game {

rt::SoundSource* holderSound(HolderSource source, const rt::ScenePart* reader) {
    // Without a reader the lookup is silent, as a log line would have nobody to name.
    SoundsManagerr* holder = reader ? instanceFor(SoundsManagerr::instance, *reader, "SoundsManagerr")
                                    : liveInstance(SoundsManagerr::instance);
    return holder ? (holder->*source).get() : nullptr;
}

void playHolderSound(HolderSource source, const rt::ScenePart* reader) {
    if (rt::SoundSource* s = holderSound(source, reader)) s->play();
}

} // namespace game
