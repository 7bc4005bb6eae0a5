#pragma once
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneScript.h"

namespace game {

// The sound holder of a level scene. It only holds the scene's sources: the controllers and
// tools play, stop and test them themselves.
class SoundsManagerr : public rt::SceneScript {
public:
    // The holder created last: written at creation, never cleared; empty once its scene ends.
    static inline rt::Ref<SoundsManagerr> instance;
    static rt::Ref<SoundsManagerr> Instance() { return instance; }

    rt::Ref<rt::SoundSource> leaveSound;
    rt::Ref<rt::SoundSource> dragSound;
    rt::Ref<rt::SoundSource> TouchSound;
    rt::Ref<rt::SoundSource> PickSound;
    rt::Ref<rt::SoundSource> DropSound;
    rt::Ref<rt::SoundSource> CompletionSound;
    rt::Ref<rt::SoundSource> CombSound;
    rt::Ref<rt::SoundSource> ShampoSound;
    rt::Ref<rt::SoundSource> rubSound;
    rt::Ref<rt::SoundSource> ShowerSound;
    rt::Ref<rt::SoundSource> SteamerSound;
    rt::Ref<rt::SoundSource> DryerSound;
    rt::Ref<rt::SoundSource> SecssorSound;
    rt::Ref<rt::SoundSource> ApplySound;
    rt::Ref<rt::SoundSource> GuggleSound;
    rt::Ref<rt::SoundSource> TeethSound;
    rt::Ref<rt::SoundSource> LiquadSound;
    rt::Ref<rt::SoundSource> SugarSound;
    rt::Ref<rt::SoundSource> MachineSound;
    rt::Ref<rt::SoundSource> DrinkSound;
    rt::Ref<rt::SoundSource> EatSound;
    rt::Ref<rt::SoundSource> CoinSound;
    rt::Ref<rt::SoundSource> failSound;
    rt::Ref<rt::SoundSource> MusicSound;
    rt::Ref<rt::SoundSource> hitSound;
    rt::Ref<rt::SoundSource> JumpSound;
    rt::Ref<rt::SoundSource> bp;
    rt::Ref<rt::SoundSource> xray;
    rt::Ref<rt::SoundSource> syrop;
    rt::Ref<rt::SoundSource> heartbeat;
    rt::Ref<rt::SoundSource> waterSound;
    rt::Ref<rt::SoundSource> WinSound;
    rt::Ref<rt::SoundSource> captureSound;
    // Not the same field as leaveSound: scene data fills both.
    rt::Ref<rt::SoundSource> LeaveSound;
    std::vector<rt::Ref<rt::SoundSource>> ExpressionSound;
    rt::Ref<rt::SoundSource> audioSource;

    void onCreate() override;
    // The hook the controllers call for a speaking voice; it has no voice to play.
    void speakingSound() {}

    static void describe(rt::Schema& s);
};

} // namespace game
