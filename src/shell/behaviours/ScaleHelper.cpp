/*
 * Asks for one scale tween at begin; later switching only pauses and resumes it.
 */
#include "shell/behaviours/ScaleHelper.h"

#include "platform/reflect/Schema.h"
#include "platform/tween/Tweens.h"

namespace game {

void ScaleHelper::onBegin() {
    // A tween from a scale: with FinalScale 0 and own size 1, the object grows from 0 to 1 over
    // time.
    rt::tweenScaleFrom(
        object(), {{"scale", FinalScale}, {"easeType", easeType}, {"looptype", loopType}, {"time", time}});
}

void ScaleHelper::onActivated() {
    rt::resumeTweens(object());
}

void ScaleHelper::onDeactivated() {
    rt::pauseTweens(object());
}

void ScaleHelper::describe(rt::Schema& s) {
    s.field("FinalScale", &ScaleHelper::FinalScale)
        .field("easeType", &ScaleHelper::easeType)
        .field("loopType", &ScaleHelper::loopType)
        .field("time", &ScaleHelper::time);
}

} // namespace game
