#pragma once
#include "platform/core/Math.h"
#include "platform/tween/LoopMode.h"

namespace rt {
class SceneObject;
}

namespace game {

// The looping move helpers' switch: on resumes every paused tween of the object and asks for
// the linear local move again (dropped while an identical one is attached, so a resumed move
// goes on); off pauses every tween of the object.
void localMoveLoopOn(rt::SceneObject& object, rt::Vec3 to, rt::LoopMode loop, float time);
void localMoveLoopOff(rt::SceneObject& object);

} // namespace game
