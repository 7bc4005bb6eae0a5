#pragma once
// The contact table on the second braid salon's brush tips.
#include "levels/hair/BraidCollider.h"
#include "levels/hair/level3/level3.h"

namespace game {

class level3Collider : public BraidCollider<level3> {};

} // namespace game
