/*
 * Runs the beat as one routine per cycle, with animationFlag as the handover between routine and
 * frame. arm records the rest and peak scales and raises the flag; onFrame lowers it and starts
 * beat, which raises it again when done.
 */
#include "shell/behaviours/HeartBeatAnimationEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"

namespace game {

namespace {

// 3t² - 2t³ over t clamped to [0, 1], landing exactly on both ends.
float smooth(float from, float to, float t) {
    // Callers step past 1 on their last pass; the clamp makes that pass land on the end value.
    t = rt::clamp01(t);
    float s = t * t * (3 - 2 * t);
    return (1 - s) * from + s * to;
}

} // namespace

void HeartBeatAnimationEffect::arm() {
    rt::Vec3 s = object().localScale();
    startScaleX = s.x;
    startScaleY = s.y;
    endScaleX = s.x * intensity;
    endScaleY = s.y * intensity;
    animationFlag = true;
}

void HeartBeatAnimationEffect::onActivated() {
    arm();
}

void HeartBeatAnimationEffect::onBegin() {
    arm();
}

void HeartBeatAnimationEffect::onDeactivated() {
    animationFlag = false;
    // Stopped before the rest scale is restored, so the routine cannot write a later size over it.
    stopRoutine(beatHandle_);
    setScale(startScaleX, startScaleY);
}

void HeartBeatAnimationEffect::onFrame() {
    // Only a finished beat sets the flag again, so one beat runs at a time.
    if (!animationFlag) return;
    animationFlag = false;
    beatHandle_ = startRoutine(beat());
}

void HeartBeatAnimationEffect::setScale(float x, float y) {
    rt::Vec3 s = object().localScale();
    object().setLocalScale({x, y, s.z});
}

// At rest size 1 and default settings it grows to 1.1 in about 0.18 s (1 / 5.5), shrinks back in
// about 0.5 s (1 / 2) and pauses 0.1 s.
rt::Routine HeartBeatAnimationEffect::beat() {
    co_await rt::WaitSeconds{delay};
    for (float t = 0; t <= 1;) {
        t += rt::gameClock().deltaTime() * 5.5f * animSpeed;
        setScale(smooth(startScaleX, endScaleX, t), smooth(startScaleY, endScaleY, t));
        co_await rt::WaitNextFrame{};
    }
    // The comparison can rely on the grow loop having ended exactly on endScaleX.
    if (object().localScale().x >= endScaleX) {
        for (float r = 0; r <= 1;) {
            r += rt::gameClock().deltaTime() * 2 * animSpeed;
            setScale(smooth(endScaleX, startScaleX, r), smooth(endScaleY, startScaleY, r));
            co_await rt::WaitNextFrame{};
        }
    }
    if (object().localScale().x <= startScaleX) {
        co_await rt::WaitSeconds{0.1f};
        animationFlag = true;
    }
}

void HeartBeatAnimationEffect::describe(rt::Schema& s) {
    s.field("intensity", &HeartBeatAnimationEffect::intensity)
        .field("animSpeed", &HeartBeatAnimationEffect::animSpeed)
        .field("delay", &HeartBeatAnimationEffect::delay);
}

} // namespace game
