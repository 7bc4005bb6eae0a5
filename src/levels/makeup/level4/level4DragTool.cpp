/*
 * Turns press, drag and release into the state that the shared drag helpers read. A press records
 * where the brush stands, movement follows the pointer unless isStop is set, and a release sets
 * isDone for the per-frame glide.
 */
#include "levels/makeup/level4/level4DragTool.h"

#include "levels/common/DragMotion.h"
#include "levels/common/ToolParts.h"
#include "levels/makeup/level4/level4.h"
#include "levels/makeup/level4/level4Rows.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {
constexpr float kGlidePerSecond = 7;
} // namespace

void level4DragTool::onBegin() {
    startPos = object().position();
}

// Locked or not: no sparkle, sound, scale or sorting order here.
void level4DragTool::onPress() {
    isDone = false;
    rt::SceneObject& brush = object();
    if (isBrushName(brush.name)) {
        setTip(brush, true);
        brush.requirePart<ScaleHelper2>().setEnabled(false);
    }
    // Taken again at each press, so the brush returns to where it was grabbed, not to where the
    // scene began.
    startPos = brush.position();
}

void level4DragTool::onDragMove() {
    isDone = false;
    if (isStop) return;
    rt::SceneObject& brush = object();
    brush.setPosition(followPoint(brush, false));
    stopAnimParts(brush);
}

// The rub sound plays out; only the particles stop.
void level4DragTool::onRelease() {
    // A stopped brush keeps the tip state the finish gave it, and isDone stays false.
    if (isStop) return;
    rt::SceneObject& brush = object();
    if (isBrushName(brush.name)) {
        setTip(brush, false);
        brush.requirePart<ScaleHelper2>().setEnabled(true);
    }
    if (level4* c = instanceFor(level4::instance, *this, "level4")) c->rubParticle->stop();
    isDone = true;
}

void level4DragTool::onFrame() {
    // At 0.02 seconds a frame the step is 0.14 units.
    glideHome(object(), *this, kGlidePerSecond * rt::gameClock().deltaTime());
}

void level4DragTool::describe(rt::Schema& s) {
    describeDragState<level4DragTool>(s);
}

} // namespace game
