#include "game/Registry.h"

#include "platform/reflect/Registry.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

// The one list of the game's classes that scene data can name.
void registerGameClasses() {
    auto& r = rt::Registry::instance();
    (void)r;
    r.add<SoundsManagerr>("SoundsManagerr");
}

} // namespace game
