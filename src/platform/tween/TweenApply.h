#pragma once
// What a tween writes: its start, a point of its way, and its exact ends.
#include "platform/tween/Tween.h"

namespace rt {

// Takes the start value from the object, for tweens that do not know it from their request.
void captureStart(Tween& t, SceneObject& object);
// Writes the value at progress p of the tween's leg; returns a number tween's value.
float applyProgress(Tween& t, SceneObject& object, float p);
// Writes the end value exactly: the target, or the start at the end of a return leg.
float applyEnd(Tween& t, SceneObject& object, bool atStart);
// The jump of a from-kind: the current value becomes the target and the given one the start.
void jumpToStart(Tween& t, SceneObject& object);

} // namespace rt
