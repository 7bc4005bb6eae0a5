/*
 * Refreshes the caller's canvasGrp and isEnabled on every call, even without a pulse, then scales
 * the object.
 */
#include "shell/behaviours/UiPulse.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/runtime/Runtime.h"

namespace game {

bool uiPulseFrame(rt::SceneObject& object, rt::Ref<rt::UiGroup>& canvasGrp, bool& isEnabled, bool pulsing,
                  rt::Vec3 startScale, float speed, float pulseScale) {
    rt::UiGroup* group = object.getPart<rt::UiGroup>();
    canvasGrp = group;
    isEnabled = !group || group->interactable();
    if (!pulsing || !isEnabled) return false;
    const float offset = std::cos(rt::gameClock().unscaledTime() * speed) * pulseScale;
    // Built on startScale, so offsets cannot pile up: 1 with pulseScale 0.1 stays between 0.9 and
    // 1.1.
    object.setLocalScale(startScale + rt::Vec3{offset, offset, offset});
    return true;
}

} // namespace game
