#pragma once
// The drag tool on the second braid salon's three brushes.
#include "levels/hair/BraidDragTool.h"
#include "levels/hair/level3/level3.h"

namespace game {

class level3DragTool : public BraidDragTool<level3> {
public:
    static void describe(rt::Schema& s);
};

} // namespace game
