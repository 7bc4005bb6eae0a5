/*
 * Turns the object by a fixed angle per physics step, independent of the frame rate.
 */
#include "shell/behaviours/Rotate.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace game {

void Rotate::onFixedStep() {
    object().rotate({0, 0, 1}, speed);
}

void Rotate::describe(rt::Schema& s) {
    s.field("speed", &Rotate::speed);
}

} // namespace game
