/*
 * Runs the scale tween from the script's two activation hooks; describe exposes its four settings
 * by name.
 */
#include "shell/behaviours/ScaleHelper2.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/Tweens.h"

namespace game {

void ScaleHelper2::onActivated() {
    rt::resumeTweens(object());
    // The fields are read at each activation, so a changed target, curve or duration is used from
    // the next one.
    rt::tweenScale(object(),
                   {{"scale", FinalScale}, {"easeType", easeType}, {"looptype", loopType}, {"time", time}});
}

void ScaleHelper2::onDeactivated() {
    rt::pauseTweens(object());
}

void ScaleHelper2::describe(rt::Schema& s) {
    s.field("FinalScale", &ScaleHelper2::FinalScale)
        .field("easeType", &ScaleHelper2::easeType)
        .field("loopType", &ScaleHelper2::loopType)
        .field("time", &ScaleHelper2::time);
}

} // namespace game
