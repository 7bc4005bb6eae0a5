#pragma once
// The brush places, the spot states and the button marking the braid salon's steps share.
#include "levels/common/MaskSpots.h"
#include "platform/core/Math.h"

namespace rt {
class SceneObject;
}

namespace game {

// In the brushes' parent's space; the working place is the salon's own.
inline constexpr rt::Vec3 kBrushWaitingPlace{11.56f, 3.27f, 0};
inline constexpr rt::Vec3 kBrushAwayPlace{19.56f, 3.27f, 0};

inline constexpr SpotState kSpotsArmed{true, false, true};
inline constexpr SpotState kSpotsDisarmed{false, false, false};

// Every child of the pressed button's parent takes the siblings' local scale, then the pressed
// button its own.
void markPressed(rt::SceneObject& pressed, rt::Vec3 siblings, rt::Vec3 own);

} // namespace game
