#pragma once
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneScript.h"

namespace game {

// The app's one persistent sound object (tag "Audio"): the music, fourteen effect sources and
// the music and effect mute flags, which are not stored. A later scene's copy removes itself.
class AudioManager : public rt::SceneScript {
public:
    using Source = rt::Ref<rt::SoundSource> AudioManager::*;

    rt::Ref<rt::SoundSource> bgmSrc;
    rt::Ref<rt::SoundSource> btnClickSrc;
    rt::Ref<rt::SoundSource> settingClickSrc;
    rt::Ref<rt::SoundSource> revealSrc;
    rt::Ref<rt::SoundSource> dropSrc;
    rt::Ref<rt::SoundSource> fireSrc;
    rt::Ref<rt::SoundSource> levelFinishSrc;
    rt::Ref<rt::SoundSource> particleSrc1;
    rt::Ref<rt::SoundSource> particleSrc2;
    rt::Ref<rt::SoundSource> specialSrc1;
    rt::Ref<rt::SoundSource> specialSrc2;
    rt::Ref<rt::SoundSource> starSrc;
    rt::Ref<rt::SoundSource> burstSrc;
    rt::Ref<rt::SoundSource> jumpSrc;
    rt::Ref<rt::SoundSource> slideSrc;
    std::vector<rt::SoundClipPtr> BGMClips;
    std::vector<rt::SoundClipPtr> clips;
    std::vector<rt::SoundClipPtr> particleClips;
    int curBGMId = 0;
    // The volumes last handed over by the settings; they reach the sources only through the
    // volume operations below.
    float BGMvolume = 1;
    float soundVolume = 1;
    bool isBGMPlaying = true;
    bool isSoundPlaying = true;

    void onCreate() override;
    void onBegin() override;

    // n not 0 flips the flag; either way the sources' mute follows it. Returns the flag.
    bool BGMControl(int n);
    bool SoundControl(int n);
    void BGMVolumeControl();
    // Ten of the effect sources: star, burst, jump and slide keep their own volume.
    void SoundVolumeControl();
    void VolumeControl();
    void PlayParticle1Snd(int n);
    void PlayParticle2Snd(int n);
    void PlayBtnClickSnd(int n);

    static void describe(rt::Schema& s);
};

} // namespace game
