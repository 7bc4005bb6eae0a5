#pragma once
// What pressing and releasing each hair salon tool sets up and undoes, chosen by the tool's name
// (the spray cans by their tag).

namespace game {

class level1;
class level1DragTool;

void runPressSetUp(level1DragTool& tool, level1& ctrl);
void runReleaseUndo(level1DragTool& tool, level1& ctrl);

} // namespace game
