#include "game/Registry.h"

#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1Collider.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/reflect/Registry.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/behaviours/ShakePosition.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

// The one list of the game's classes that scene data can name.
void registerGameClasses() {
    auto& r = rt::Registry::instance();
    (void)r;
    r.add<SoundsManagerr>("SoundsManagerr");
    r.add<ScaleHelper2>("ScaleHelper2");
    r.add<RotateHelper>("RotateHelper");
    r.add<ShakePosition>("ShakePosition");
    r.add<level1>("level1");
    r.add<level1DragTool>("level1DragTool");
    r.add<level1Collider>("level1Collider");
}

} // namespace game
