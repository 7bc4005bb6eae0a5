#pragma once
// The game's tween calls. Each request returns false when it was dropped (an identical tween is
// attached) or cannot run. Keys (any case):
//   common      "time" (s, 1), "delay" (s, 0), "easetype" (EaseCurve or its number, outExpo),
//               "looptype" (LoopMode or 0/1/2, none), "islocal" (false), "realtime" (false),
//               "onstart" / "onupdate" / "oncomplete" (method names), each with "...target"
//               (object, default the tweened one) and "...params" (the argument)
//   move        "position" or "x" / "y" / "z"; or "path" (points) with "speed" (units per second)
//   scale       "scale" (vector, or a number s for (s, s, s)) or "x" / "y" / "z"; always local
//   rotate      "rotation" (Euler degrees) or "x" / "y" / "z"; the shorter way round
//   number      "from", "to"; "onupdate" gets the value
//   shake/punch "amount" or "x" / "y" / "z"; the ease is fixed
#include "platform/core/Math.h"
#include "platform/tween/TweenArgs.h"

namespace rt {

class SceneObject;

bool tweenMove(SceneObject& object, const TweenArgs& args);
// Jumps to the given value now and tweens back to where the object is.
bool tweenMoveFrom(SceneObject& object, const TweenArgs& args);
bool tweenScale(SceneObject& object, const TweenArgs& args);
bool tweenScale(SceneObject& object, Vec3 scale, float time);
bool tweenScaleFrom(SceneObject& object, const TweenArgs& args);
bool tweenRotate(SceneObject& object, const TweenArgs& args);
bool tweenRotate(SceneObject& object, Vec3 angles, float time);
bool tweenNumber(SceneObject& object, const TweenArgs& args);

// Offsets on top of the property: they end where they began, plus what others wrote meanwhile.
bool shakeOffset(SceneObject& object, const TweenArgs& args);
bool shakeOffset(SceneObject& object, Vec3 amount, float time);
bool shakeSize(SceneObject& object, const TweenArgs& args);
bool shakeSize(SceneObject& object, Vec3 amount, float time);
bool shakeAngle(SceneObject& object, const TweenArgs& args);
bool shakeAngle(SceneObject& object, Vec3 amount, float time);
bool punchOffset(SceneObject& object, const TweenArgs& args);
bool punchOffset(SceneObject& object, Vec3 amount, float time);
bool punchSize(SceneObject& object, const TweenArgs& args);
bool punchSize(SceneObject& object, Vec3 amount, float time);
bool punchAngle(SceneObject& object, const TweenArgs& args);
bool punchAngle(SceneObject& object, Vec3 amount, float time);

// The object's own tweens: running, delayed and paused alike.
void stopTweens(const SceneObject& object);
void pauseTweens(const SceneObject& object);
void resumeTweens(const SceneObject& object);
int countTweens(const SceneObject& object);
// The duration in seconds of the object's path move, 0 when it has none.
float tweenTime(const SceneObject& object);

} // namespace rt
