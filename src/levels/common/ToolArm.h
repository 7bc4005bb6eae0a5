#pragma once
// Arming and locking a level's tool. An armed tool is pressable (its HitBox), pulses (its
// ScaleHelper2) and follows the finger (isStop false). Switching the pulse pauses or resumes
// every tween of the object, so callers keep these calls where their step has them relative to
// the step's tweens.
#include "platform/core/SceneObject.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game {

template <class Tool> void armTool(rt::SceneObject& tool) {
    tool.requirePart<rt::HitBox>().setEnabled(true);
    tool.requirePart<ScaleHelper2>().setEnabled(true);
    tool.requirePart<Tool>().isStop = false;
}

enum class Pulse { keep, off };

// Not pressable and not following the finger; the rubbing tools also stop their pulse.
template <class Tool> void lockTool(rt::SceneObject& tool, Pulse pulse) {
    tool.requirePart<rt::HitBox>().setEnabled(false);
    if (pulse == Pulse::off) tool.requirePart<ScaleHelper2>().setEnabled(false);
    tool.requirePart<Tool>().isStop = true;
}

} // namespace game
