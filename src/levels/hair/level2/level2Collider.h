#pragma once
// The contact table on the braid salon's brush tips.
#include "levels/hair/BraidCollider.h"
#include "levels/hair/level2/level2.h"

namespace game {

class level2Collider : public BraidCollider<level2> {};

} // namespace game
