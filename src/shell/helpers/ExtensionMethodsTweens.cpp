/*
 * Starts tweens that move, rotate or scale a scene object or run a number between two values,
 * optionally calling a method on a given object at the end. The public forms are thin: they pick
 * the target value, ease, loop mode and completion, then hand over to a few shared helpers. Those
 * put the object in its starting state where the form has one, build the arguments and pass them
 * to the tween service. The starting state has to be set before the tween is launched.
 */
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

namespace {

using rt::EaseCurve;
using rt::LoopMode;
using rt::SceneObject;
using rt::TweenArgs;
using rt::Vec3;

// The completion callback a wrapper form adds: none, a method by name, or one with an int.
struct Completion {
    // Null means no completion: addTo then leaves the arguments untouched.
    SceneObject* target = nullptr;
    // Points at the caller's string, so a Completion must not outlive the call it is built for.
    // The wrappers pass it as a temporary, which lasts until the helper returns.
    const std::string* method = nullptr;
    // Optional rather than a plain int, so that 0 can be sent as a real parameter.
    std::optional<int> param;

    Completion() = default;
    Completion(SceneObject& t, const std::string& m) : target(&t), method(&m) {}
    Completion(SceneObject& t, const std::string& m, int p) : target(&t), method(&m), param(p) {}

    void addTo(TweenArgs& args) const {
        if (!target) return;
        args.set("onComplete", *method).set("onCompleteTarget", *target);
        if (param) args.set("oncompleteparams", *param);
    }
};

// What the wrappers send: the target value under its key, the time, an ease unless the service's
// default is meant, a loop mode only when the tween loops, and the completion.
TweenArgs request(const char* key, Vec3 to, float time, std::optional<EaseNumber> ease, LoopMode loop,
                  const Completion& done) {
    TweenArgs args{{key, to}, {"time", time}};
    // rotateFromMarker is the one caller that passes no ease; the key is then left out so that the
    // service's default applies.
    if (ease) args.set("easeType", ease->value());
    if (loop != LoopMode::none) args.set("loopType", loop);
    done.addTo(args);
    return args;
}

// obj jumps to the marker's world position first; the end is read afterwards, as it may move
// with obj.
void moveFromMarker(SceneObject& obj, SceneObject& startPosObj, bool activate) {
    // Without activate the object keeps its active state, so an inactive one stays inactive while
    // its position still changes.
    if (activate) obj.setActive(true);
    obj.setPosition(startPosObj.position());
}

// There is no jump here: obj sets off from wherever it stands, so callers that need a fixed start
// run moveFromMarker first.
void move(SceneObject& obj, Vec3 to, float time, EaseNumber ease, LoopMode loop, const Completion& done) {
    rt::tweenMove(obj, request("position", to, time, ease, loop, done));
}

// The move-from forms: the path starts at `from` and ends where obj stands now.
void moveBack(SceneObject& obj, Vec3 from, EaseNumber ease, float time, const Completion& done) {
    // obj must already stand at its resting place. With obj at x 300 and from at x 0, it travels
    // from 0 to 300.
    obj.setActive(true);
    rt::tweenMoveFrom(obj, request("position", from, time, ease, LoopMode::none, done));
}

void rotateFromMarker(SceneObject& obj, SceneObject& startRotation, Vec3 toAngles, float time,
                      const Completion& done) {
    // toAngles was read by the caller before this jump. If the end marker is a child of obj, its
    // angles are those from before the turn, whereas the move forms read their end marker after
    // the jump. The active state isn't changed.
    obj.setRotation(startRotation.rotation());
    rt::tweenRotate(obj, request("rotation", toAngles, time, std::nullopt, LoopMode::none, done));
}

void scale(SceneObject& obj, Vec3 to, float time, EaseNumber ease, LoopMode loop, const Completion& done) {
    rt::tweenScale(obj, request("scale", to, time, ease, loop, done));
}

// Both scales are uniform, so an object whose axes differ loses its proportions as soon as the
// start scale is set. The start scale goes in before the tween, which then springs from it to
// endScale.
void popUpFrom(SceneObject& obj, float startScale, float endScale, float time, const Completion& done) {
    obj.setActive(true);
    obj.setLocalScale({startScale, startScale, startScale});
    scale(obj, {endScale, endScale, endScale}, time, EaseCurve::spring, LoopMode::none, done);
}

void number(SceneObject& obj, float from, float to, float time, SceneObject& target,
            const std::string& onUpdate, const std::string* onComplete) {
    // obj carries the tween while target gets the calls. The ease is linear, so a run from 0 to
    // 100 over a time of 2 passes 50 at 1. A null onComplete adds no completion keys.
    TweenArgs args{{"from", from},         {"to", to},
                   {"time", time},         {"easeType", EaseCurve::linear},
                   {"onupdate", onUpdate}, {"onupdatetarget", target}};
    if (onComplete) Completion(target, *onComplete).addTo(args);
    rt::tweenNumber(obj, args);
}

constexpr EaseCurve kLinear = EaseCurve::linear;

} // namespace

void ExtensionMethods::arrowhandAnim(Object& obj, Object& startPosObj, Object& endPosObj, float time) {
    moveFromMarker(obj, startPosObj, true);
    // endPosObj is read after the jump, which carries it along if it is a child of obj. With such
    // a child 10 to the right, in an unscaled and unrotated scene, and the start marker at x 100,
    // the end is 110 wherever obj stood before.
    move(obj, endPosObj.position(), time, kLinear, LoopMode::loop, {});
}

void ExtensionMethods::moveTo(Object& obj, Object& startPosObj, Object& endPosObj, float time) {
    moveFromMarker(obj, startPosObj, true);
    move(obj, endPosObj.position(), time, kLinear, LoopMode::none, {});
}

void ExtensionMethods::moveTo(Object& obj, Object& startPosObj, Object& endPosObj, float time,
                              Object& ScriptRef, const std::string& onComplete) {
    moveFromMarker(obj, startPosObj, true);
    move(obj, endPosObj.position(), time, kLinear, LoopMode::none, {ScriptRef, onComplete});
}

// paramInt is handed to onComplete, so one method can tell several tweens apart.
void ExtensionMethods::moveTo(Object& obj, Object& startPosObj, Object& endPosObj, float time,
                              Object& ScriptRef, const std::string& onComplete, int paramInt) {
    moveFromMarker(obj, startPosObj, true);
    move(obj, endPosObj.position(), time, kLinear, LoopMode::none, {ScriptRef, onComplete, paramInt});
}

// Position is an absolute end point, and obj isn't activated, unlike in the forms that take an end
// marker.
void ExtensionMethods::moveTo(Object& obj, Object& startPosObj, rt::Vec3 Position, float time) {
    moveFromMarker(obj, startPosObj, false);
    move(obj, Position, time, kLinear, LoopMode::none, {});
}

void ExtensionMethods::moveTo(Object& obj, Object& startPosObj, float addX, float addY, float time) {
    moveFromMarker(obj, startPosObj, false);
    Vec3 start = startPosObj.position();
    // The offset counts from the marker, and the end z is 0 whatever the marker's z is: marker
    // (100, 50, 5) with addX 20 and addY -10 ends at (120, 40, 0).
    move(obj, {start.x + addX, start.y + addY, 0}, time, kLinear, LoopMode::none, {});
}

void ExtensionMethods::moveTo(Object& obj, Object& startPosObj, rt::Vec3 Position, float time,
                              Object& ScriptRef, const std::string& onComplete) {
    moveFromMarker(obj, startPosObj, false);
    move(obj, Position, time, kLinear, LoopMode::none, {ScriptRef, onComplete});
}

// A looping tween doesn't end by itself, so this form takes no completion; HideHand stops the
// tweens of an object.
void ExtensionMethods::moveToLoop(Object& obj, Object& startPosObj, Object& endPosObj, float time) {
    moveFromMarker(obj, startPosObj, true);
    move(obj, endPosObj.position(), time, kLinear, LoopMode::pingPong, {});
}

// Works like moveTo with an end marker, but with the caller's ease in place of linear.
void ExtensionMethods::moveToEffect(Object& obj, Object& startPosObj, Object& endPosObj, EaseNumber easeType,
                                    float time) {
    moveFromMarker(obj, startPosObj, true);
    move(obj, endPosObj.position(), time, easeType, LoopMode::none, {});
}

void ExtensionMethods::moveToEffect(Object& obj, Object& startPosObj, Object& endPosObj, EaseNumber easeType,
                                    float time, Object& ScriptRef, const std::string& onComplete) {
    moveFromMarker(obj, startPosObj, true);
    move(obj, endPosObj.position(), time, easeType, LoopMode::none, {ScriptRef, onComplete});
}

void ExtensionMethods::moveToEffect(Object& obj, Object& startPosObj, Object& endPosObj, EaseNumber easeType,
                                    float time, Object& ScriptRef, const std::string& onComplete,
                                    int paramInt) {
    moveFromMarker(obj, startPosObj, true);
    move(obj, endPosObj.position(), time, easeType, LoopMode::none, {ScriptRef, onComplete, paramInt});
}

void ExtensionMethods::moveToEffectHome(Object& obj, Object& /*startPosObj*/, Object& endPosObj,
                                        EaseNumber easeType, float time, Object& ScriptRef,
                                        const std::string& onComplete, int paramInt) {
    // obj starts at endPosObj and travels to where it stands at the call; startPosObj has no
    // effect.
    moveBack(obj, endPosObj.position(), easeType, time, {ScriptRef, onComplete, paramInt});
}

// The marker is where the motion begins and obj's own position is the destination, so obj has to
// be placed before the call.
void ExtensionMethods::moveFromEffect(Object& obj, Object& startPosObj, EaseNumber easeType, float time) {
    moveBack(obj, startPosObj.position(), easeType, time, {});
}

void ExtensionMethods::moveFromEffect(Object& obj, Object& startPosObj, EaseNumber easeType, float time,
                                      Object& ScriptRef, const std::string& onComplete) {
    moveBack(obj, startPosObj.position(), easeType, time, {ScriptRef, onComplete});
}

void ExtensionMethods::moveFromEffect(Object& obj, Object& startPosObj, EaseNumber easeType, float time,
                                      Object& ScriptRef, const std::string& onComplete, int paramInt) {
    moveBack(obj, startPosObj.position(), easeType, time, {ScriptRef, onComplete, paramInt});
}

// Moves from wherever obj stands, over a fixed time of 0.3, with no jump first. The flag has no
// effect: the active state is left alone.
void ExtensionMethods::resetObjPos(Object& obj, rt::Vec3 Position, bool /*HideAfterAnim*/) {
    move(obj, Position, 0.3f, kLinear, LoopMode::none, {});
}

void ExtensionMethods::resetObjPos(Object& obj, float x, float y, float z, bool hide) {
    resetObjPos(obj, {x, y, z}, hide);
}

void ExtensionMethods::RotateTo(Object& obj, Object& startRotation, Object& endRotation, float time) {
    rotateFromMarker(obj, startRotation, endRotation.eulerAngles(), time, {});
}

void ExtensionMethods::RotateTo(Object& obj, Object& startRotation, Object& endRotation, float time,
                                Object& ScriptRef, const std::string& onComplete) {
    rotateFromMarker(obj, startRotation, endRotation.eulerAngles(), time, {ScriptRef, onComplete});
}

void ExtensionMethods::RotateTo(Object& obj, Object& startRotation, Object& endRotation, float time,
                                Object& ScriptRef, const std::string& onComplete, int paramInt) {
    rotateFromMarker(obj, startRotation, endRotation.eulerAngles(), time, {ScriptRef, onComplete, paramInt});
}

void ExtensionMethods::RotateToZ(Object& obj, Object& startRotation, float endRotation, float time) {
    Vec3 start = startRotation.eulerAngles();
    // x and y come from the start marker so that z alone differs: from (0, 0, 30) with endRotation
    // 90 the target is (0, 0, 90).
    rotateFromMarker(obj, startRotation, {start.x, start.y, endRotation}, time, {});
}

// Starts from the current scale and leaves the active state alone, whereas popUp sets both first.
void ExtensionMethods::scaleTo(Object& obj, float x, float y, float z, float time) {
    scale(obj, {x, y, z}, time, kLinear, LoopMode::none, {});
}

void ExtensionMethods::scaleTo(Object& obj, float x, float y, float z, float time, Object& ScriptRef,
                               const std::string& onComplete) {
    scale(obj, {x, y, z}, time, kLinear, LoopMode::none, {ScriptRef, onComplete});
}

void ExtensionMethods::scaleTo(Object& obj, float x, float y, float z, float time, Object& ScriptRef,
                               const std::string& onComplete, int paramInt) {
    scale(obj, {x, y, z}, time, kLinear, LoopMode::none, {ScriptRef, onComplete, paramInt});
}

void ExtensionMethods::scaleToLoop(Object& obj, float x, float y, float z, float time) {
    scale(obj, {x, y, z}, time, kLinear, LoopMode::pingPong, {});
}

void ExtensionMethods::popUp(Object& obj, float StartScale, float endScale, float time) {
    popUpFrom(obj, StartScale, endScale, time, {});
}

void ExtensionMethods::popUp(Object& obj, float StartScale, float endScale, float time, Object& ScriptRef,
                             const std::string& onComplete) {
    popUpFrom(obj, StartScale, endScale, time, {ScriptRef, onComplete});
}

void ExtensionMethods::popUp(Object& obj, float StartScale, float endScale, float time, Object& ScriptRef,
                             const std::string& onComplete, int paramInt) {
    popUpFrom(obj, StartScale, endScale, time, {ScriptRef, onComplete, paramInt});
}

void ExtensionMethods::DreamShow(Object& obj) {
    obj.setActive(true);
    // Has to be read before the scale is zeroed, as it is the size to grow back to. x stands for
    // all axes, so (2, 3, 1) ends as (2, 2, 2). The full size must be in place on entry: an x of 0
    // would give a tween from 0 to 0.
    float full = obj.localScale().x;
    obj.setLocalScale({0, 0, 0});
    scale(obj, {full, full, full}, 1, EaseCurve::outBack, LoopMode::none, {});
}

// obj is left active at scale 0, since no completion is attached that could switch it off.
void ExtensionMethods::DreamHide(Object& obj) {
    obj.setActive(true);
    scale(obj, {0, 0, 0}, 1, EaseCurve::inBack, LoopMode::none, {});
}

void ExtensionMethods::ValueUpdate(Object& obj, float fromValue, float toValue, float time, Object& ScriptRef,
                                   const std::string& onUpdate, const std::string& onComplete) {
    // Passing the address tells number to add a completion; the shorter form passes nullptr
    // instead.
    number(obj, fromValue, toValue, time, ScriptRef, onUpdate, &onComplete);
}

void ExtensionMethods::ValueUpdate(Object& obj, float fromValue, float toValue, float time, Object& ScriptRef,
                                   const std::string& onUpdate) {
    number(obj, fromValue, toValue, time, ScriptRef, onUpdate, nullptr);
}

} // namespace game
