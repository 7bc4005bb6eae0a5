#pragma once
// A particle effect, headless: whether it flows, and how often it was played and burst. A
// looping emitter flows until stopped; one that does not loop ends after its duration of game
// time. play() starts a stopped emitter and leaves a flowing one alone, so it may be called
// every frame. Deactivation stops and clears it.
#include <cstdint>
#include <string>

#include "platform/anim/Animated.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class EffectEmitter : public ScenePart, public Animated {
public:
    // Nothing on an inactive object or on a flowing emitter.
    void play();
    void stop();
    // A burst of n particles; the flowing state stays as it is.
    void emit(int count);
    bool isPlaying() const { return flowing_; }
    bool isFlowing() const { return flowing_; }

    int playCount() const { return plays_; }
    int emitCount() const { return emits_; }
    // Particles of bursts since the last clear.
    int particlesEmitted() const { return particles_; }

    float duration() const { return duration_; }
    bool loop() const { return loop_; }
    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    AnimateStage animateStage() const override { return AnimateStage::Timers; }
    void animate(const FrameTime& time) override;
    void leftActiveTree() override;

    static void describe(Schema& s);

private:
    float duration_ = 1;
    bool loop_ = true;
    bool playOnStart_ = false;
    bool autoPlayed_ = false;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;

    bool flowing_ = false;
    uint64_t startFrame_ = 0;
    int64_t elapsedNs_ = 0;
    int plays_ = 0;
    int emits_ = 0;
    int particles_ = 0;
};

} // namespace rt
