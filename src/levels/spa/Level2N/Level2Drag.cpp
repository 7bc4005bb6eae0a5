/*
 * Turns the pointer events and overlaps of one tool into movement, feedback and calls to the
 * scene's controllers. A press stores the tool's place in startPos and runs pressTests, a drag
 * moves the tool unless isStop is set, and a release runs releaseSteps, which sets isDone to let
 * the per-frame glide take it back to startPos. Overlaps go to runSalonContacts with their phase,
 * and that asks this component for the controller through salon().
 */
#include "levels/spa/Level2N/Level2Drag.h"

#include "levels/common/DragMotion.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "levels/spa/Level2N/Level2DragContacts.h"
#include "levels/spa/Level2N/Level2N.h"
#include "levels/spa/PictureManager/PictureManager.h"
#include "platform/draw/SpriteView.h"
#include "platform/input/PointerInput.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiImage.h"
#include "shell/behaviours/MoveHelperGen.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

// Units per second in the parent's space.
constexpr float kGlideSpeed = 700;
// The dryer faces the head from either side.
constexpr rt::Vec3 kDryerRight{-0.8f, 0.8f, 0.51f};
// Differs from the right-facing scale in the sign of x alone, which mirrors the picture.
constexpr rt::Vec3 kDryerLeft{0.8f, 0.8f, 0.51f};

} // namespace

Level2N* Level2Drag::salon() const {
    return instanceFor(Level2N::instance, *this, "Level2N");
}

Level2Manager* Level2Drag::nailArt() const {
    return instanceFor(Level2Manager::instance, *this, "Level2Manager");
}

PictureManager* Level2Drag::photo() const {
    return instanceFor(PictureManager::Instance, *this, "PictureManager");
}

SoundsManagerr* Level2Drag::sounds() const {
    return instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr");
}

// Gives the glide a home before the first press; each press then takes it anew.
void Level2Drag::onBegin() {
    startPos = object().localPosition();
}

void Level2Drag::onFrame() {
    rt::SceneObject& own = object();
    // The step is scaled by the frame time, so the glide keeps its speed at any frame rate: a
    // frame of 0.02 s allows 14 units.
    glideHomeLocal(own, *this, kGlideSpeed * rt::gameClock().deltaTime());
    followGhost();
    if (own.name == "Dryer") own.setLocalScale(own.position().x >= 0 ? kDryerRight : kDryerLeft);
}

// Every instance with a ghost moves it and hides it, whichever was pressed.
void Level2Drag::followGhost() {
    if (!dragged) return;
    const rt::PointerInput& pointer = rt::pointerInput();
    // A ghost named finger has its hit box on only while the pointer is down, so it touches
    // nothing between drags.
    const bool finger = dragged->name == "finger";
    if (pointer.held()) {
        rt::Vec3 p = pointerWorld();
        dragged->setPosition({p.x, p.y, 0});
        if (finger) setHitBox(*dragged, true);
    }
    // The hiding belongs to the one frame of the release. A ghost tagged dummy loses its picture
    // and its hit box together, so it cannot be hit unseen.
    if (!pointer.releasedThisFrame()) return;
    if (finger) setHitBox(*dragged, false);
    if (dragged->compareTag("dummy")) {
        enableIfAny<rt::UiImage>(*dragged, false);
        enableIfAny<rt::SpriteView>(*dragged, false);
        setHitBox(*dragged, false);
    }
}

void Level2Drag::onPress() {
    isDone = false;
    startPos = object().localPosition();
    if (SoundsManagerr* s = sounds(); s && s->PickSound) s->PickSound->play();
    pressTests();
}

void Level2Drag::onDragMove() {
    // Cleared ahead of the isStop test, so that even a locked tool stops gliding while it is
    // dragged.
    isDone = false;
    if (isStop) return;
    rt::SceneObject& tool = object();
    tool.setPosition(followPoint(tool, false));
    stopAnimParts(tool);
    enableIfAny<RotateHelper>(tool, false);
    enableIfAny<MoveHelperGen>(tool, false);
}

void Level2Drag::onRelease() {
    releaseSteps();
}

rt::Routine Level2Drag::wait() {
    co_await rt::WaitSeconds{1.0f};
    rt::SceneObject& tool = object();
    if (!tool.compareTag("done")) co_return;
    enableIfAny<ScaleHelper2>(tool, false);
    enableIfAny<RotateHelper>(tool, false);
}

void Level2Drag::onOverlapBegin(rt::SceneObject& other) {
    runSalonContacts(*this, ContactPhase::begin, other);
}

void Level2Drag::onOverlapStay(rt::SceneObject& other) {
    runSalonContacts(*this, ContactPhase::stay, other);
}

void Level2Drag::onOverlapEnd(rt::SceneObject& other) {
    runSalonContacts(*this, ContactPhase::end, other);
}

void Level2Drag::describe(rt::Schema& s) {
    // The drag state shared with other tools is registered here; the lines after it add just what
    // this class has of its own.
    describeDragState<Level2Drag>(s);
    s.field("dragged", &Level2Drag::dragged);
    s.routine("wait", &Level2Drag::wait);
}

} // namespace game
