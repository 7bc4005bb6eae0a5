#pragma once
// Reading and writing the transform property a tween drives.
#include <cstdint>

#include "platform/core/Math.h"

namespace rt {

class SceneObject;

enum class TweenProperty : uint8_t { none, position, scale, rotation };

// Axis bits: x 1, y 2, z 4.
constexpr uint8_t kAllAxes = 7;

// Rotation is read and written as Euler degrees; scale is always local.
Vec3 readProperty(const SceneObject& object, TweenProperty property, bool local);
void writeProperty(SceneObject& object, TweenProperty property, bool local, Vec3 value);
// Writes only the given axes; the others keep their current value.
void writeAxes(SceneObject& object, TweenProperty property, bool local, uint8_t axes, Vec3 value);
// Takes the given axes from `from` and the rest from `into`.
Vec3 mergeAxes(Vec3 into, Vec3 from, uint8_t axes);

} // namespace rt
