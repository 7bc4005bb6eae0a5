#pragma once
// How a held tool follows the finger and how a released one glides home.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/Math.h"
#include "shell/helpers/DragHelpers.h"

namespace rt {
class SceneObject;
}

namespace game {

// One frame of the glide home in world space: at most maxStep toward startPos, landing on it
// exactly, which ends the glide.
void glideHome(rt::SceneObject& tool, LevelDragToolState& state, float maxStep);
// The same glide in the parent's space, for tools whose startPos is a local position.
void glideHomeLocal(rt::SceneObject& tool, LevelDragToolState& state, float maxStep);

} // namespace game
