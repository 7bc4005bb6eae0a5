/*
 * Lets other scripts start and stop sounds by name through a static instance, with a linear search
 * over the object names in Audios. A separate source, audioSource, speaks randomly drawn clips.
 */
#include "shell/sound/SoundManager.h"

#include "platform/core/Index.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Schema.h"

namespace game {

void SoundManager::onCreate() {
    instance = this;
}

// Empty entries are skipped, and with duplicate names the first in the list wins. An unknown name
// gives null, which PlayAudio and StopAudio both treat as nothing to do.
rt::SoundSource* SoundManager::named(const std::string& name) const {
    for (const auto& source : Audios)
        if (source && source->object().name == name) return source.get();
    return nullptr;
}

void SoundManager::PlayAudio(std::string AudioName) {
    rt::SoundSource* source = named(AudioName);
    if (source && !source->isSounding()) source->play();
}

void SoundManager::StopAudio(std::string AudioName) {
    if (rt::SoundSource* source = named(AudioName)) source->stop();
}

// Draws are independent, so a clip can come twice in a row, and each call replaces the clip set
// before.
void SoundManager::speakingSound() {
    int count = static_cast<int>(speakingClips.size());
    audioSource->setClip(rt::at(speakingClips, rt::randomInt(0, count)));
    audioSource->play();
}

void SoundManager::describe(rt::Schema& s) {
    using M = SoundManager;
    // Ahead of every other script, so that the instance exists in their onCreate.
    s.executionOrder(-100);
    s.field("Audios", &M::Audios)
        .field("speakingClips", &M::speakingClips)
        .field("audioSource", &M::audioSource)
        .field("touchSounds", &M::touchSounds)
        .field("expressions", &M::expressions)
        .field("randomSound", &M::randomSound);
    s.method("PlayAudio", &M::PlayAudio)
        .method("StopAudio", &M::StopAudio)
        .method("speakingSound", &M::speakingSound);
}

} // namespace game
