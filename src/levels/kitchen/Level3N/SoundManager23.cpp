/*
 * Publishes the scene's sound sources through one static instance and plays a random speaking clip
 * on request. onCreate stores the object in that instance, which callers go through to reach the
 * sources, so creation has to run before anything can be played that way; a holder created later
 * replaces the earlier one. describe registers the sources, the clip list and the random call
 * under their names.
 */
#include "levels/kitchen/Level3N/SoundManager23.h"

#include "platform/core/Index.h"
#include "platform/core/Random.h"
#include "platform/reflect/Schema.h"

namespace game {

void SoundManager23::onCreate() {
    instance = this;
}

void SoundManager23::RandomSpeakingSound() {
    // The list must hold at least one clip, since an empty one gives n = 0 and leaves nothing to
    // draw. The size is read at each call, so a longer or shorter list needs no change here.
    const int n = static_cast<int>(SpeakingSoundClips.size());
    // The clip is set before play, and it stays on the source until the next draw replaces it.
    SpeakingSound->setClip(rt::at(SpeakingSoundClips, rt::randomInt(0, n)));
    SpeakingSound->play();
}

void SoundManager23::describe(rt::Schema& s) {
    s.executionOrder(-100);
    s.field("LiquadSound", &SoundManager23::LiquadSound)
        .field("DoorSound", &SoundManager23::DoorSound)
        .field("OvenSound", &SoundManager23::OvenSound)
        .field("ApplySound", &SoundManager23::ApplySound)
        .field("LeaveSound", &SoundManager23::LeaveSound)
        .field("SpeakingSound", &SoundManager23::SpeakingSound)
        .field("OvenDoneSpeakSOund", &SoundManager23::OvenDoneSpeakSOund)
        .field("cakeEatSpeaksSound2", &SoundManager23::cakeEatSpeaksSound2)
        .field("MachineSound", &SoundManager23::MachineSound)
        .field("putAllAccessry", &SoundManager23::putAllAccessry)
        .field("putCream", &SoundManager23::putCream)
        .field("CutingSpeak", &SoundManager23::CutingSpeak)
        .field("putDough", &SoundManager23::putDough)
        .field("ProperMixture", &SoundManager23::ProperMixture)
        .field("CreamSound", &SoundManager23::CreamSound)
        .field("EatingSound", &SoundManager23::EatingSound)
        .field("OopsSound", &SoundManager23::OopsSound)
        .field("ExplosionSound", &SoundManager23::ExplosionSound)
        .field("TouchSound", &SoundManager23::TouchSound)
        .field("mixSpeakSound", &SoundManager23::mixSpeakSound)
        .field("blastSpeakSOund", &SoundManager23::blastSpeakSOund)
        .field("shapesSpeakSOund", &SoundManager23::shapesSpeakSOund)
        .field("startSOund", &SoundManager23::startSOund)
        .field("doneSpeakSound", &SoundManager23::doneSpeakSound)
        .field("cakeEatSpeaksSound", &SoundManager23::cakeEatSpeaksSound)
        .field("ColorInUnicorn", &SoundManager23::ColorInUnicorn)
        .field("placeUnicorn", &SoundManager23::placeUnicorn)
        .field("SpeakingSoundClips", &SoundManager23::SpeakingSoundClips);
    s.method("RandomSpeakingSound", &SoundManager23::RandomSpeakingSound);
}

} // namespace game
