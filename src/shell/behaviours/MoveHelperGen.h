#pragma once
#include "shell/behaviours/LocalMoveHelper.h"

namespace game {

// Moves its object back and forth in local space while enabled.
class MoveHelperGen : public LocalMoveHelper<MoveHelperGen> {};

} // namespace game
