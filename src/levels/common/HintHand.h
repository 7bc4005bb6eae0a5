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
// Shown upright at a world point.
void hintAt(rt::SceneObject& hand, rt::Vec3 worldPos);
void hintHide(rt::SceneObject& hand);

} // namespace game
