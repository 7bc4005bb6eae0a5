/*
 * Runs an endless blink: each run of the routine shows the lid once and then starts the next by
 * name.
 */
#include "shell/behaviours/EyeClose.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace game {

void EyeClose::onBegin() {
    startRoutineByName("CloseEye");
}

rt::Routine EyeClose::CloseEye() {
    // Drawn anew for every blink, so the rhythm varies.
    co_await rt::WaitSeconds(rt::randomFloat(1.5f, 2));
    closeEye->setActive(true);
    co_await rt::WaitSeconds(0.2f);
    closeEye->setActive(false);
    startRoutineByName("CloseEye");
}

void EyeClose::describe(rt::Schema& s) {
    s.field("closeEye", &EyeClose::closeEye);
    s.routine("CloseEye", &EyeClose::CloseEye);
}

} // namespace game
