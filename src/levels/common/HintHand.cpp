/*
 * Switches the hint hand on and off and puts it in place. hintAt activates the hand and leaves the
 * pose to placeHint, which never touches the active flag, so a hidden hand can be moved without
 * showing.
 */
#include "levels/common/HintHand.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/core/SceneObject.h"

namespace game {

void hintAtHead(rt::SceneObject& hand, const std::string& clip) {
    hand.setActive(true);
    hand.requirePart<rt::ClipPlayer>().play(clip);
}

void hintAt(rt::SceneObject& hand, rt::Vec3 worldPos, float rotationZ) {
    hand.setActive(true);
    placeHint(hand, worldPos, rotationZ);
}

void placeHint(rt::SceneObject& hand, rt::Vec3 worldPos, float rotationZ) {
    hand.setEulerAngles({0, 0, rotationZ});
    hand.setPosition(worldPos);
}

void hintHide(rt::SceneObject& hand) {
    hand.setActive(false);
}

} // namespace game
