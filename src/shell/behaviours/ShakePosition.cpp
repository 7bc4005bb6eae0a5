/*
 * Repeats the punch through a chain of routines: each Waitt punches, waits and starts its
 * successor, while link_ follows the latest one.
 */
#include "shell/behaviours/ShakePosition.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/Tweens.h"

namespace game {

void ShakePosition::onActivated() {
    // Set before the routine starts, because Waitt ends without a punch when it finds the flag
    // false.
    isRunning = true;
    rt::resumeTweens(object());
    link_ = startRoutineByName("Waitt");
}

void ShakePosition::onDeactivated() {
    isRunning = false;
    rt::pauseTweens(object());
    stopRoutineByName("Waitt");
    stopRoutine(link_);
    link_ = {};
}

rt::Routine ShakePosition::Waitt() {
    if (!isRunning) co_return;
    rt::punchOffset(object(), rt::Vec3{0, 0.5f, 0}, 1);
    co_await rt::WaitSeconds{2};
    link_ = startRoutine(Waitt());
}

void ShakePosition::describe(rt::Schema& s) {
    s.field("isRunning", &ShakePosition::isRunning);
    s.routine("Waitt", &ShakePosition::Waitt);
}

} // namespace game
