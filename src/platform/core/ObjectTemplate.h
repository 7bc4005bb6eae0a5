#pragma once
// A template is an object kept apart from the scene ("@name" in scene data) or any scene object;
// the game copies it with World::spawn.
#include "platform/core/Ref.h"

namespace rt {
class SceneObject;
using ObjectTemplate = Ref<SceneObject>;
} // namespace rt
