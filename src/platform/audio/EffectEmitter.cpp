/*
 * Keeps the flowing flag, the elapsed game time and the counters of a particle effect, with
 * animate() ending an effect that does not loop.
 */
#include "platform/audio/EffectEmitter.h"

#include "platform/core/World.h"
#include "platform/reflect/Schema.h"

namespace rt {

void EffectEmitter::play() {
    if (flowing_ || !object().activeInTree()) return;
    flowing_ = true;
    startFrame_ = World::current().frame();
    elapsedNs_ = 0;
    ++plays_;
}

void EffectEmitter::stop() {
    flowing_ = false;
}

void EffectEmitter::emit(int count) {
    if (count <= 0 || !object().activeInTree()) return;
    ++emits_;
    particles_ += count;
}

void EffectEmitter::animate(const FrameTime& time) {
    if (playOnStart_ && !autoPlayed_) {
        autoPlayed_ = true;
        play();
    }
    // The frame that started it has had no time yet.
    if (!flowing_ || loop_ || time.frame == startFrame_) return;
    elapsedNs_ += time.gameDeltaNs;
    // With a duration of 1 s and frames of 0.4 s, the sums after the starting frame are 0.4, 0.8
    // and 1.2, so the third one ends it.
    if (elapsedNs_ >= secondsToNs(duration_)) flowing_ = false;
}

void EffectEmitter::leftActiveTree() {
    flowing_ = false;
    // Only the particles are cleared; the counts of plays and bursts run on over the emitter's
    // life.
    particles_ = 0;
    autoPlayed_ = false;
}

void EffectEmitter::describe(Schema& s) {
    s.field("duration", &EffectEmitter::duration_)
        .field("loop", &EffectEmitter::loop_)
        .field("playOnStart", &EffectEmitter::playOnStart_)
        .field("sortingLayer", &EffectEmitter::sortingLayer_)
        .field("sortingOrder", &EffectEmitter::sortingOrder_);
}

} // namespace rt
