#pragma once
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneScript.h"

namespace game {

// The sound holder of the kitchen and oven scenes. It only holds the scene's sources; the
// controllers and items play and stop them.
class SoundManager23 : public rt::SceneScript {
public:
    // The holder created last: written at creation, never cleared; empty once its scene ends.
    static inline rt::Ref<SoundManager23> instance;
    static rt::Ref<SoundManager23> Instance() { return instance; }

    rt::Ref<rt::SoundSource> LiquadSound;
    rt::Ref<rt::SoundSource> DoorSound;
    rt::Ref<rt::SoundSource> OvenSound;
    rt::Ref<rt::SoundSource> ApplySound;
    rt::Ref<rt::SoundSource> LeaveSound;
    rt::Ref<rt::SoundSource> SpeakingSound;
    rt::Ref<rt::SoundSource> OvenDoneSpeakSOund;
    rt::Ref<rt::SoundSource> cakeEatSpeaksSound2;
    rt::Ref<rt::SoundSource> MachineSound;
    rt::Ref<rt::SoundSource> putAllAccessry;
    rt::Ref<rt::SoundSource> putCream;
    rt::Ref<rt::SoundSource> CutingSpeak;
    rt::Ref<rt::SoundSource> putDough;
    rt::Ref<rt::SoundSource> ProperMixture;
    rt::Ref<rt::SoundSource> CreamSound;
    rt::Ref<rt::SoundSource> EatingSound;
    rt::Ref<rt::SoundSource> OopsSound;
    rt::Ref<rt::SoundSource> ExplosionSound;
    rt::Ref<rt::SoundSource> TouchSound;
    rt::Ref<rt::SoundSource> mixSpeakSound;
    rt::Ref<rt::SoundSource> blastSpeakSOund;
    rt::Ref<rt::SoundSource> shapesSpeakSOund;
    rt::Ref<rt::SoundSource> startSOund;
    rt::Ref<rt::SoundSource> doneSpeakSound;
    rt::Ref<rt::SoundSource> cakeEatSpeaksSound;
    rt::Ref<rt::SoundSource> ColorInUnicorn;
    rt::Ref<rt::SoundSource> placeUnicorn;
    std::vector<rt::SoundClipPtr> SpeakingSoundClips;

    void onCreate() override;
    // One speaking clip, drawn at random, on SpeakingSound.
    void RandomSpeakingSound();

    static void describe(rt::Schema& s);
};

} // namespace game
