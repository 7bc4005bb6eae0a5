#pragma once
// The sources of the scene's sound holder, reached through its static instance: a holder that is
// gone or a source that is not set skips that sound only.
#include "platform/audio/SoundSource.h"
#include "shell/sound/SoundsManagerr.h"

namespace rt {
class ScenePart;
}

namespace game {

using HolderSource = rt::Ref<rt::SoundSource> SoundsManagerr::*;

// The source, or null. With a reader, a holder that is gone is one log line for it.
rt::SoundSource* holderSound(HolderSource source, const rt::ScenePart* reader = nullptr);
void playHolderSound(HolderSource source, const rt::ScenePart* reader = nullptr);

} // namespace game
