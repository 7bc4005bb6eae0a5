#pragma once
// A picked grid item grows a little; its siblings under parent go back to its size first.
#include "platform/core/Math.h"

namespace rt {
class SceneObject;
}

namespace game {

// When obj's local scale equals tempSize exactly, nothing. Otherwise every child of parent takes
// obj's current local scale, obj grows by delta on each axis and tempSize becomes its new scale.
// True when it grew.
bool growSelected(rt::SceneObject& obj, rt::SceneObject& parent, rt::Vec3& tempSize, float delta);

} // namespace game
