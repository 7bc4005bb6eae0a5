#include "levels/cake/level5/level5DragTool.h"

#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5ToolTables.h"
#include "levels/common/DragMotion.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

constexpr float kGlidePerFrame = 0.3f;

// Held in place, never dragged.
bool isHoldButton(const std::string& name) {
    return name == "handle" || name == "stove" || name == "doughBtn";
}

} // namespace

void level5DragTool::onBegin() {
    startPos = object().position();
}

void level5DragTool::onPress() {
    isDone = false;
    rt::SceneObject& tool = object();
    if (level5* c = instanceFor(level5::instance, *this, "level5")) {
        c->magicShine->object().setPosition(pointerWorld());
        c->magicShine->play();
        c->clickSound->play();
        runPressRows(*this, *c);
    }
    startPos = tool.position();
}

void level5DragTool::onDragMove() {
    isDone = false;
    if (isStop) return;
    rt::SceneObject& tool = object();
    // The press has said already when there is no controller.
    if (level5* c = liveInstance(level5::instance)) c->magicShine->object().setPosition(pointerWorld());
    // A hold button keeps its place; not writing it back leaves the stove's shake alone.
    if (!isHoldButton(tool.name)) tool.setPosition(followPoint(tool, false));
    stopAnimParts(tool);
}

void level5DragTool::onRelease() {
    if (isStop) return;
    if (level5* c = instanceFor(level5::instance, *this, "level5")) runReleaseRows(*this, *c);
    isDone = true;
}

void level5DragTool::onFrame() {
    glideHome(object(), *this, kGlidePerFrame);
}

void level5DragTool::describe(rt::Schema& s) {
    describeDragState<level5DragTool>(s);
    s.field("itemOrder", &level5DragTool::itemOrder);
}

} // namespace game
