/*
 * Registers the drag state kept by the tool's base with the schema.
 */
#include "levels/hair/level3/level3DragTool.h"

namespace game {

void level3DragTool::describe(rt::Schema& s) {
    describeDragState<level3DragTool>(s);
}

} // namespace game
