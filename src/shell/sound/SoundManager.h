#pragma once
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneScript.h"

namespace game {

// The small sound holder of the title and hub scenes: plays a source by its object's name.
class SoundManager : public rt::SceneScript {
public:
    // The holder created last: written at creation, never cleared; empty once its scene ends.
    static inline rt::Ref<SoundManager> instance;
    static rt::Ref<SoundManager> Instance() { return instance; }

    // Each on an object named as the sound.
    std::vector<rt::Ref<rt::SoundSource>> Audios;
    std::vector<rt::SoundClipPtr> speakingClips;
    rt::Ref<rt::SoundSource> audioSource;
    rt::Ref<rt::SoundSource> touchSounds;
    std::vector<rt::Ref<rt::SoundSource>> expressions;
    rt::Ref<rt::SoundSource> randomSound;

    void onCreate() override;
    // The first source of that name plays, unless it is sounding already.
    void PlayAudio(std::string AudioName);
    void StopAudio(std::string AudioName);
    // A speaking clip drawn at random, on audioSource.
    void speakingSound();

    static void describe(rt::Schema& s);

private:
    rt::SoundSource* named(const std::string& name) const;
};

} // namespace game
