/*
 * Starts the arrow's slide to its marker, either once per activation or on every frame, as
 * isOnUpdate chooses. Both ways end in slide, and both need isAnimate and a living Arrow.
 */
#include "shell/behaviours/ArrowAnimate.h"

#include "platform/core/Index.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

void ArrowAnimate::slide() {
    ExtensionMethods::moveToLoop(*Arrow, *Arrow, *moveToObj, AnimSpeed);
}

void ArrowAnimate::onActivated() {
    if (isColorChange) {
        ExtensionMethods::SetColor(*Arrow, ArrowColor);
        // Index 1 is the second sprite, so arrowSprs needs two entries when isColorChange is set;
        // the first is not used here.
        ExtensionMethods::SetSprite(*Arrow, rt::at(arrowSprs, 1), 100, true);
    }
    if (!isOnUpdate && isAnimate && Arrow.alive()) slide();
}

void ArrowAnimate::onFrame() {
    if (isAnimate && isOnUpdate && Arrow.alive()) slide();
}

void ArrowAnimate::describe(rt::Schema& s) {
    s.field("moveToObj", &ArrowAnimate::moveToObj)
        .field("Arrow", &ArrowAnimate::Arrow)
        .field("isAnimate", &ArrowAnimate::isAnimate)
        .field("isColorChange", &ArrowAnimate::isColorChange)
        .field("isOnUpdate", &ArrowAnimate::isOnUpdate)
        .field("AnimSpeed", &ArrowAnimate::AnimSpeed)
        .field("arrowSprs", &ArrowAnimate::arrowSprs)
        .field("ArrowColor", &ArrowAnimate::ArrowColor);
}

} // namespace game
