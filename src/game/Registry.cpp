#include "game/Registry.h"

#include "platform/reflect/Registry.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/behaviours/ShakePosition.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SettingsManager.h"
#include "shell/sound/SoundManager.h"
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
    r.add<AudioManager>("AudioManager");
    r.add<SettingsManager>("SettingsManager");
    r.add<SoundManager>("SoundManager");
}

} // namespace game
