#pragma once
// The drag tool on the braid salon's three brushes.
#include "levels/hair/BraidDragTool.h"
#include "levels/hair/level2/level2.h"

namespace game {

class level2DragTool : public BraidDragTool<level2> {
public:
    static void describe(rt::Schema& s);
};

} // namespace game
