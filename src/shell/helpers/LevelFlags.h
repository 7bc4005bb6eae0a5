#pragma once
// The level strings of the home screens ("level", "levelFin"): one character per level, decoded
// into flags, and the lock and button of a level switched together.
#include <cstddef>
#include <string>
#include <vector>

namespace rt {
class SceneObject;
}

namespace game {

// The string stored under key (def when absent), decoded into flags. The flags are made as many
// as the levels shown or the string's characters, whichever is more: stored strings may be
// longer than the four levels of a screen.
std::string readLevelFlags(const std::string& key, const std::string& def, std::size_t levels,
                           std::vector<bool>& flags);

// An open level hides its lock and takes touches; a locked one shows its lock and takes none.
void showLevelLock(rt::SceneObject& lock, rt::SceneObject& button, bool open);

} // namespace game
