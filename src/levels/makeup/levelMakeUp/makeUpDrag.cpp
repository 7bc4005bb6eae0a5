/*
 * Lets the player drag a brush and turns the touch of its tip on a face spot into a call of
 * makeUpApply. Press and movement clear isDone and a release sets it, which hands the brush to the
 * glide run each frame. While isStop is set, the brush neither follows the finger nor reacts to a
 * release. Contacts go through a one-row table to the controller held in levelMakeUp::instance.
 */
#include "levels/makeup/levelMakeUp/makeUpDrag.h"

#include "levels/common/ContactTable.h"
#include "levels/common/DragMotion.h"
#include "levels/common/ToolParts.h"
#include "levels/makeup/levelMakeUp/levelMakeUp.h"
#include "platform/reflect/Schema.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/HolderSound.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

constexpr float kGlidePerFrame = 0.2f;

using Table = ContactTable<levelMakeUp>;
constexpr auto begin = ContactPhase::begin;

const Table& contacts() {
    // Built on the first call and shared by all brushes and tips. The row captures nothing and
    // gets the controller as an argument.
    static const Table table({
        {begin, "brushCollider", MatchBy::tag, "mask",
         [](levelMakeUp& c, rt::SceneObject&, rt::SceneObject& o) { c.makeUpApply(o); }},
    });
    return table;
}

bool isBrush(const rt::SceneObject& o) {
    return o.name == "brush";
}

} // namespace

void makeUpDrag::onBegin() {
    startPos = object().position();
}

// Locked or not.
void makeUpDrag::onPress() {
    isDone = false;
    playHolderSound(&SoundsManagerr::TouchSound, this);
    rt::SceneObject& tool = object();
    // The tip carries this component too, so the pulse and tip handling is limited to the brush by
    // name.
    if (isBrush(tool)) {
        tool.requirePart<ScaleHelper2>().setEnabled(false);
        setTip(tool, true);
    }
    startPos = tool.position();
}

void makeUpDrag::onDragMove() {
    isDone = false;
    if (isStop) return;
    rt::SceneObject& tool = object();
    tool.setPosition(followPoint(tool, tool.name == "oxyBtn"));
    stopAnimParts(tool);
}

void makeUpDrag::onRelease() {
    // With isStop set, isDone stays false, so no glide home competes with the move that
    // completeStep started.
    if (isStop) return;
    rt::SceneObject& tool = object();
    if (isBrush(tool)) {
        tool.requirePart<ScaleHelper2>().setEnabled(true);
        setTip(tool, false);
    }
    isDone = true;
}

void makeUpDrag::onFrame() {
    glideHome(object(), *this, kGlidePerFrame);
}

void makeUpDrag::onOverlapBegin(rt::SceneObject& other) {
    // The controller is looked for only when the row would fire.
    if (!contacts().matchesAny(begin, object(), other)) return;
    if (levelMakeUp* c = instanceFor(levelMakeUp::instance, *this, "levelMakeUp"))
        contacts().dispatch(*c, begin, object(), other);
}

void makeUpDrag::describe(rt::Schema& s) {
    describeDragState<makeUpDrag>(s);
}

} // namespace game
