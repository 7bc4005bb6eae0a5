#include "game/Registry.h"

#include "platform/reflect/Registry.h"
#include "shell/behaviours/ObjManager.h"
#include "shell/helpers/CommonManager.h"

namespace game {

// The one list of the game's classes that scene data can name.
void registerGameClasses() {
    auto& r = rt::Registry::instance();
    r.add<CommonManager>("CommonManager");
    r.add<ObjManager>("ObjManager");
}

} // namespace game
