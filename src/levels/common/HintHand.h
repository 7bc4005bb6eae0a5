#pragma once
// The pointing hand that shows the player where the held tool should go.
#include <string>

#include "platform/core/Math.h"

namespace rt {
class SceneObject;
}

namespace game {

// Shown, playing the clip (its pointing-at-the-head animation).
void hintAtHead(rt::SceneObject& hand, const std::string& clip);
// Shown at a world point, turned to (0, 0, rotationZ) degrees (upright unless told).
void hintAt(rt::SceneObject& hand, rt::Vec3 worldPos, float rotationZ = 0);
// Turned and placed the same way, shown or hidden as it is.
void placeHint(rt::SceneObject& hand, rt::Vec3 worldPos, float rotationZ);
void hintHide(rt::SceneObject& hand);

} // namespace game
