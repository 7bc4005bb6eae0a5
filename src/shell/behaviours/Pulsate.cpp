/*
 * Hands the pulse state to the shared uiPulseFrame each frame and logs when that returns true.
 */
#include "shell/behaviours/Pulsate.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "shell/behaviours/UiPulse.h"

namespace game {

void Pulsate::onFrame() {
    // A click holds the pulse off without clearing Pulsating.
    if (uiPulseFrame(object(), canvasGrp, isEnabled, Pulsating && !isClicked, startScale, speed, pulseScale))
        rt::logLine("p");
}

void Pulsate::StopPulsate() {
    // Cleared along with the scale reset, so later frames do not ask for the pulse again.
    Pulsating = false;
    object().setLocalScale(startScale);
}

void Pulsate::describe(rt::Schema& s) {
    s.field("Pulsating", &Pulsate::Pulsating)
        .field("pulseScale", &Pulsate::pulseScale)
        .field("speed", &Pulsate::speed)
        .field("startScale", &Pulsate::startScale)
        .field("isClicked", &Pulsate::isClicked);
    s.method("StopPulsate", &Pulsate::StopPulsate);
}

} // namespace game
