/*
 * Reads a stored level string into flags, and drives a level's lock and button to opposite states
 * from one flag.
 */
#include "shell/helpers/LevelFlags.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

std::string readLevelFlags(const std::string& key, const std::string& def, std::size_t levels,
                           std::vector<bool>& flags) {
    std::string str = rt::runtime().keyStore().readString(key, def);
    // Sized and cleared before CheckLevels gets it: four levels and a string of six characters
    // give six flags.
    flags.assign(std::max(levels, str.size()), false);
    ExtensionMethods::CheckLevels(flags, str);
    return str;
}

void showLevelLock(rt::SceneObject& lock, rt::SceneObject& button, bool open) {
    lock.setActive(!open);
    ExtensionMethods::EnableDrag(button, open);
}

} // namespace game
