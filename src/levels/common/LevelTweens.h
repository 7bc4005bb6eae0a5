#pragma once
// The level controllers' moves: tweenMove to a local position, easeInCubic unless told, no loop.
#include <optional>

#include "platform/core/Math.h"
#include "platform/tween/EaseCurve.h"

namespace rt {
class SceneObject;
}

namespace game {

void moveLocal(rt::SceneObject& object, rt::Vec3 to, float time, rt::EaseCurve ease = rt::EaseCurve::inCubic);
// The same move to a world position.
void moveWorld(rt::SceneObject& object, rt::Vec3 to, float time, rt::EaseCurve ease = rt::EaseCurve::inCubic);

// tweenScale to a local scale, no loop.
void scaleTo(rt::SceneObject& object, rt::Vec3 to, float time, rt::EaseCurve ease = rt::EaseCurve::inCubic);

enum class Space { local, world };
// Placed at once: the position is written now, and a zero-length move to the same place replaces
// any running or frozen move of the object, while its other tweens keep running.
void placeNow(rt::SceneObject& object, rt::Vec3 to, Space space);

// Where and how a finished tool rests on its table.
struct RestPose {
    rt::Vec3 position;
    float scale;
    float rotationZ;
    std::optional<int> sortingOrder;
    float time = 0.4f;
};
// The move home, then the rest pose: uniform scale, world rotation (0, 0, z), sorting order.
void sendHome(rt::SceneObject& tool, const RestPose& rest);

} // namespace game
