/*
 * Asks for a rotation tween each time the object is switched on and pauses it when switched off.
 * Ease, loop, time and delay all come from the fields.
 */
#include "shell/behaviours/RotateHelper.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/Tweens.h"

namespace game {

void RotateHelper::onActivated() {
    // Comes before the request, so a turn paused by onDeactivated moves on again.
    rt::resumeTweens(object());
    rt::tweenRotate(object(), {{"rotation", FinalScale},
                               {"easeType", easeType},
                               {"looptype", loopType},
                               {"time", time},
                               {"delay", delay}});
}

void RotateHelper::onDeactivated() {
    rt::pauseTweens(object());
}

void RotateHelper::describe(rt::Schema& s) {
    s.field("FinalScale", &RotateHelper::FinalScale)
        .field("easeType", &RotateHelper::easeType)
        .field("loopType", &RotateHelper::loopType)
        .field("time", &RotateHelper::time)
        .field("delay", &RotateHelper::delay);
}

} // namespace game
