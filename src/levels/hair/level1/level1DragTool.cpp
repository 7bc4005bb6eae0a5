/*
 * Makes a tool follow the pointer from press to release and hands it to glideHome on every frame.
 * Three flags steer this: isStop keeps a locked tool from being dragged or undone, isDrag lets it
 * follow, and isDone is set by a release and cleared by press and drag.
 */
#include "levels/hair/level1/level1DragTool.h"

#include "levels/common/DragMotion.h"
#include "shell/helpers/SceneInstance.h"
#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1ToolTables.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"

namespace game {

namespace {
constexpr float kGlidePerFrame = 0.8f;
} // namespace

level1* level1DragTool::controller() const {
    return instanceFor(level1::instance, *this, "level1");
}

void level1DragTool::onBegin() {
    startPos = object().position();
}

void level1DragTool::onPress() {
    isDone = false;
    // curlerRub clears this when its style commits, so a curler still held stays put until the
    // next press sets it again.
    isDrag = true;
    rt::SceneObject& tool = object();
    level1* c = controller();
    if (c) {
        c->magicShine->object().setPosition(pointerWorld());
        c->magicShine->play();
    }
    pulseOffIfAny(tool);
    if (c) {
        c->clickSound->play();
        runPressSetUp(*this, *c);
    }
    // Read again after the press set-up, so that startPos includes any move made there.
    startPos = tool.position();
}

void level1DragTool::onDragMove() {
    isDone = false;
    if (isStop) return;
    rt::SceneObject& tool = object();
    // The press has said already when there is no controller.
    if (level1* c = liveInstance(level1::instance)) c->magicShine->object().setPosition(pointerWorld());
    // The steamer's button is held in place, never dragged.
    rt::Vec3 to = followPoint(tool, tool.name == "steamerBtn");
    if (isDrag) tool.setPosition(to);
    stopAnimParts(tool);
}

void level1DragTool::onRelease() {
    level1* c = controller();
    // Comes before the isStop test, so letting go of a locked tool also gives the grid its
    // horizontal scrolling back.
    if (c) c->gridTools1->setHorizontal(true);
    if (isStop) return;
    isDone = true;
    if (c) runReleaseUndo(*this, *c);
}

void level1DragTool::onFrame() {
    glideHome(object(), *this, kGlidePerFrame);
}

rt::Routine level1DragTool::enableScroll() {
    co_await rt::WaitSeconds{0.3f};
    rt::logLine(object().name + ": scroll enabled");
}

void level1DragTool::describe(rt::Schema& s) {
    describeDragState<level1DragTool>(s);
    s.field("isDrag", &level1DragTool::isDrag);
    s.routine("enableScroll", &level1DragTool::enableScroll);
}

} // namespace game
