/*
 * Starts the tween with the owner passed twice, as its carrier and as the receiver of onUpdate.
 */
#include "levels/common/ScrollHint.h"

#include "shell/helpers/ExtensionMethods.h"

namespace game {

void startScrollHint(rt::SceneObject& owner, float from, float to, float time, const std::string& onUpdate) {
    ExtensionMethods::ValueUpdate(owner, from, to, time, owner, onUpdate);
}

} // namespace game
