/*
 * Free functions that start and control tweens without the caller holding the service. Each one
 * fetches the TweenService of the current world and passes the object on, so there must be a
 * current world. The request functions differ in the TweenOp they fix, and their result is the
 * service's own answer. Short forms with a vector and a time become ordinary argument lists and go
 * through the same checks.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/World.h"
#include "platform/tween/TweenService.h"

namespace rt {

namespace {
TweenService& tweens() {
    return World::current().service<TweenService>();
}
bool request(TweenOp op, SceneObject& object, const TweenArgs& args) {
    return tweens().request(op, object, args);
}
// tweenScale(o, {2, 2, 2}, 0.5f) becomes "scale" (2, 2, 2) and "time" 0.5; the other keys are left
// to their defaults.
bool request(TweenOp op, SceneObject& object, const char* key, Vec3 value, float time) {
    return tweens().request(op, object, {{key, value}, {"time", time}});
}
} // namespace

bool tweenMove(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::move, o, a);
}
// On false the object has not jumped: the service moves it only once the tween is built.
bool tweenMoveFrom(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::moveFrom, o, a);
}
bool tweenScale(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::scale, o, a);
}
bool tweenScale(SceneObject& o, Vec3 scale, float time) {
    return request(TweenOp::scale, o, "scale", scale, time);
}
bool tweenScaleFrom(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::scaleFrom, o, a);
}
bool tweenRotate(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::rotate, o, a);
}
bool tweenRotate(SceneObject& o, Vec3 angles, float time) {
    return request(TweenOp::rotate, o, "rotation", angles, time);
}
// Calling this twice with the same arguments runs two tweens side by side, as the service neither
// drops nor replaces number tweens.
bool tweenNumber(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::number, o, a);
}

bool shakeOffset(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::shakeOffset, o, a);
}
bool shakeOffset(SceneObject& o, Vec3 amount, float time) {
    return request(TweenOp::shakeOffset, o, "amount", amount, time);
}
bool shakeSize(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::shakeSize, o, a);
}
bool shakeSize(SceneObject& o, Vec3 amount, float time) {
    return request(TweenOp::shakeSize, o, "amount", amount, time);
}
bool shakeAngle(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::shakeAngle, o, a);
}
bool shakeAngle(SceneObject& o, Vec3 amount, float time) {
    return request(TweenOp::shakeAngle, o, "amount", amount, time);
}
bool punchOffset(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::punchOffset, o, a);
}
bool punchOffset(SceneObject& o, Vec3 amount, float time) {
    return request(TweenOp::punchOffset, o, "amount", amount, time);
}
bool punchSize(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::punchSize, o, a);
}
bool punchSize(SceneObject& o, Vec3 amount, float time) {
    return request(TweenOp::punchSize, o, "amount", amount, time);
}
bool punchAngle(SceneObject& o, const TweenArgs& a) {
    return request(TweenOp::punchAngle, o, a);
}
bool punchAngle(SceneObject& o, Vec3 amount, float time) {
    return request(TweenOp::punchAngle, o, "amount", amount, time);
}

// Marks the tweens ended at once; the service removes their entries at the end of a pass, so its
// indexes hold when a tween callback calls this.
void stopTweens(const SceneObject& o) {
    tweens().stop(o);
}
// The pass skips a paused tween before counting time, so a pending delay stands still too.
void pauseTweens(const SceneObject& o) {
    tweens().pause(o);
}
void resumeTweens(const SceneObject& o) {
    tweens().resume(o);
}
int countTweens(const SceneObject& o) {
    return tweens().count(o);
}
// The full length, without the delay, and not the time left.
float tweenTime(const SceneObject& o) {
    return tweens().pathDuration(o);
}

} // namespace rt
