#pragma once
// The sound button of a screen or a level: it swaps its icon and stores the choice; it mutes nothing.
#include <string>

#include "platform/draw/SpriteAsset.h"

namespace rt {
class UiImage;
}

namespace game {

// isSound true: shows `on` and stores 0; false: shows `off` and stores 1. Then flips isSound.
void toggleSoundIcon(bool& isSound, rt::UiImage& image, const rt::SpritePtr& on, const rt::SpritePtr& off,
                     const std::string& key);

} // namespace game
