/*
 * Drags a spa tool with the finger and glides it home after release, in its parent's space. Press
 * and release also run the tool's own rows from DragRows.cpp, and overlaps go to the table in
 * DragContacts.cpp; both reach the scene through controller(). Press and movement clear isDone,
 * and a release sets it unless isStop holds, which is what hands the tool to the glide. The front
 * hand differs: it is kept inside a box and is not glided home.
 */
#include "levels/spa/Level1Manager/Drag.h"

#include <algorithm>

#include "levels/common/DragMotion.h"
#include "levels/spa/Level1Manager/DragContacts.h"
#include "levels/spa/Level1Manager/DragRows.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "platform/reflect/Schema.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr float kGlidePerFrame = 1.0f;
// The front hand is held inside this box of the world, at depth 0.
constexpr float kHandMinX = -0.14f, kHandMaxX = 0.9f;
constexpr float kHandMinY = -3.43f, kHandMaxY = -2.87f;
const std::string kFrontHand = "FrontHandMove";

void rotateHelperOn(rt::SceneObject& tool, bool on) {
    if (auto* r = tool.getPart<RotateHelper>()) r->setEnabled(on);
}

} // namespace

Level1Manager* Drag::controller() const {
    return instanceFor(Level1Manager::instance, *this, "Level1Manager");
}

SoundsManagerr* Drag::sounds() const {
    return instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr");
}

void Drag::onBegin() {
    startPos = object().localPosition();
}

void Drag::onFrame() {
    // The front hand stays where it is let go.
    if (object().name == kFrontHand) return;
    glideHomeLocal(object(), *this, kGlidePerFrame);
}

void Drag::onPress() {
    isDone = false;
    startPos = object().localPosition();
    if (SoundsManagerr* s = sounds())
        if (s->PickSound.get()) s->PickSound->play();
    // Runs after startPos is taken, so a row that moves or turns the tool cannot alter the
    // recorded home.
    runPressRows(*this);
}

void Drag::onDragMove() {
    isDone = false;
    if (isStop) return;
    rt::SceneObject& tool = object();
    tool.setPosition(followPoint(tool, false));
    if (tool.name == kFrontHand) {
        rt::Vec3 p = tool.position();
        // A finger at x 2, y -3 leaves the hand at x 0.9, y -3: each axis is limited on its own,
        // so the hand slides along the edge of the box.
        x = std::clamp(p.x, kHandMinX, kHandMaxX);
        y = std::clamp(p.y, kHandMinY, kHandMaxY);
        tool.setPosition({x, y, 0});
    }
    stopAnimParts(tool);
    rotateHelperOn(tool, false);
}

void Drag::onRelease() {
    rt::SceneObject& tool = object();
    // A finished tool gets no pulse, rotation or put-down sound back.
    if (!tool.compareTag("done")) {
        if (auto* pulse = tool.getPart<ScaleHelper2>()) pulse->setEnabled(true);
        rotateHelperOn(tool, true);
        if (SoundsManagerr* s = sounds()) s->leaveSound->play();
    }
    startRoutine(wait());
    // With isStop set the flag stays false, and the tool remains where its step has put it.
    if (!isStop) isDone = true;
    runReleaseRows(*this);
}

rt::Routine Drag::wait() {
    co_await rt::WaitSeconds{1.0f};
    rt::SceneObject& tool = object();
    // The tag is read after the wait, which also catches a tool that became "done" after the
    // release had switched its helpers on.
    if (!tool.compareTag("done")) co_return;
    pulseOffIfAny(tool);
    rotateHelperOn(tool, false);
}

void Drag::onOverlapBegin(rt::SceneObject& other) {
    runContacts(*this, ContactPhase::begin, other);
}

void Drag::onOverlapStay(rt::SceneObject& other) {
    runContacts(*this, ContactPhase::stay, other);
}

void Drag::describe(rt::Schema& s) {
    describeDragState<Drag>(s);
    s.field("x", &Drag::x).field("y", &Drag::y);
}

} // namespace game
