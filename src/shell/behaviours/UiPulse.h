#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiGroup.h"

namespace rt {
class SceneObject;
}

namespace game {

// One frame of a button's cosine pulse on real time, so it goes on while the game is paused.
// The button counts as enabled with no group or an interactable one; a button that is not
// keeps its last scale. True when it pulsed.
bool uiPulseFrame(rt::SceneObject& object, rt::Ref<rt::UiGroup>& canvasGrp, bool& isEnabled, bool pulsing,
                  rt::Vec3 startScale, float speed, float pulseScale);

} // namespace game
