/*
 * Notes the tool's starting z rotation and turns its own dragging off, both before the base
 * class's start-up runs, and adds four fields to the ones the base already registers.
 */
#include "kit/CleanToolSetup.h"

#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

void CleanToolSetup::onBegin() {
    startRotZ = object().eulerAngles().z;
    ExtensionMethods::EnableDrag(object(), false);
    CleanToolControl::onBegin();
}

void CleanToolSetup::describe(rt::Schema& s) {
    CleanToolControl::describe(s);
    using C = CleanToolSetup;
    s.field("rotZ", &C::rotZ)
        .field("endSpr", &C::endSpr)
        .field("enableObjs", &C::enableObjs)
        .field("startRotZ", &C::startRotZ);
}

} // namespace game
