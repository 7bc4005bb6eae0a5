/*
 * Shows, stores and flips one sound setting in a single step.
 */
#include "shell/helpers/SoundIcon.h"

#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"

namespace game {

void toggleSoundIcon(bool& isSound, rt::UiImage& image, const rt::SpritePtr& on, const rt::SpritePtr& off,
                     const std::string& key) {
    image.setSprite(isSound ? on : off);
    rt::runtime().keyStore().writeInt(key, isSound ? 0 : 1);
    // The flip comes last because the icon and the stored number are both chosen from the value
    // before it.
    isSound = !isSound;
}

} // namespace game
