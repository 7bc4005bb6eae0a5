#pragma once
// How a held object follows the finger, and what stops while it is held.
#include "platform/core/Math.h"

namespace rt {
class SceneObject;
}

namespace game {

// The pointer on the world plane (depth 0 in front of the main camera).
rt::Vec3 pointerWorld();

// Where a held tool goes this frame: the pointer's x and y with the tool's own z, or, with
// keepXY, where the tool already is.
rt::Vec3 followPoint(const rt::SceneObject& tool, bool keepXY);

// A held tool stops its own animation and its pulse.
void stopAnimParts(rt::SceneObject& tool);
// The tool's pulse off, when it has one.
void pulseOffIfAny(rt::SceneObject& tool);

} // namespace game
