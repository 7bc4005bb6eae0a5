#pragma once
// How a held tool follows the finger and how a released one glides home.
#include "levels/common/LevelDragToolState.h"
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

// One frame of the glide home in world space: at most maxStep toward startPos, landing on it
// exactly, which ends the glide.
void glideHome(rt::SceneObject& tool, LevelDragToolState& state, float maxStep);
// The same glide in the parent's space, for tools whose startPos is a local position.
void glideHomeLocal(rt::SceneObject& tool, LevelDragToolState& state, float maxStep);

} // namespace game
