#pragma once
// What pressing and releasing each tool of the cake scene sets up and undoes, chosen by the
// tool's name or tag; every matching row runs, in table order.

namespace game {

class level5;
class level5DragTool;

void runPressRows(level5DragTool& tool, level5& ctrl);
void runReleaseRows(level5DragTool& tool, level5& ctrl);

} // namespace game
