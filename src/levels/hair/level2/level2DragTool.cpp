/*
 * Registers the drag state of the level2 brushes through the shared helper.
 */
#include "levels/hair/level2/level2DragTool.h"

namespace game {

void level2DragTool::describe(rt::Schema& s) {
    describeDragState<level2DragTool>(s);
}

} // namespace game
