/*
 * Hands out a parent as a reference, so callers need no null test, and switches an object's
 * HitBox.
 */
#include "shell/helpers/ObjectParts.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/HitBox.h"

namespace game {

rt::SceneObject& parentOf(const rt::SceneObject& object) {
    // The fault has to end the call, because the next line dereferences the parent.
    if (!object.parent()) rt::fault(object.path() + " has no parent");
    return *object.parent();
}

void setHitBox(rt::SceneObject& object, bool on) {
    object.requirePart<rt::HitBox>().setEnabled(on);
}

} // namespace game
