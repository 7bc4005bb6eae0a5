/*
 * Swings the object on one axis by a sine of game time, around the position captured in onBegin.
 */
#include "shell/behaviours/Floating.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"

namespace game {

void Floating::onBegin() {
    rt::Vec3 p = object().position();
    posX = p.x;
    posY = p.y;
}

void Floating::onFrame() {
    if (!isFloating) return;
    // With the defaults the offset stays within 0.5 either way and one full swing takes about 3.14
    // s.
    const float offset = floatDistance * std::sin(rt::gameClock().time() * floatSpeed);
    rt::Vec3 p = object().position();
    // Vertical wins when both flags are set; with neither, nothing moves.
    if (Vertical)
        object().setPosition({p.x, posY + offset, p.z});
    else if (Horizontal)
        object().setPosition({posX + offset, p.y, p.z});
}

void Floating::describe(rt::Schema& s) {
    s.field("floatSpeed", &Floating::floatSpeed)
        .field("floatDistance", &Floating::floatDistance)
        .field("isFloating", &Floating::isFloating)
        .field("Vertical", &Floating::Vertical)
        .field("Horizontal", &Floating::Horizontal);
}

} // namespace game
