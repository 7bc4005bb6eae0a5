#pragma once
#include "shell/behaviours/LocalMoveHelper.h"

namespace game {

// The twin of MoveHelperGen that scene data names on its own.
class MoveHelperGenZ : public LocalMoveHelper<MoveHelperGenZ> {};

} // namespace game
