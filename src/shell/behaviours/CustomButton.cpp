/*
 * Hands the pulse to uiPulseFrame each frame and forwards clicks to OnClick.
 */
#include "shell/behaviours/CustomButton.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "shell/behaviours/UiPulse.h"

namespace game {

void CustomButton::onFrame() {
    // isClicked only holds back the pulse; onUiClick does not look at it, so clicks still reach
    // the listeners. canvasGrp and isEnabled are this button's own state, lent to the shared
    // helper.
    uiPulseFrame(object(), canvasGrp, isEnabled, Pulsate && !isClicked, startScale, speed, pulseScale);
}

void CustomButton::onUiClick() {
    if (OnClick.boundCount() > 0) OnClick.invoke();
}

void CustomButton::describe(rt::Schema& s) {
    s.field("Pulsate", &CustomButton::Pulsate)
        .field("pulseScale", &CustomButton::pulseScale)
        .field("speed", &CustomButton::speed)
        .field("startScale", &CustomButton::startScale)
        .field("OnClick", &CustomButton::OnClick)
        .field("isClicked", &CustomButton::isClicked);
}

} // namespace game
