/*
 * Turns pointer events into movement, either of the object itself or of the preview in dragged,
 * and hands contacts to Level2Manager. A press records startPos and clears isDone, a drag moves
 * the object unless isStop is set, and a release sets isDone under the same condition. Grid items
 * take a further path on press and release, through pickGridItem and dropGridItem. The preview is
 * moved and hidden by onFrame, not by the drag events.
 */
#include "levels/spa/Level2Manager/Drag2.h"

#include "levels/common/ContactTable.h"
#include "levels/common/DragMotion.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2Manager/GridItemPreview.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "platform/draw/SpriteView.h"
#include "platform/input/PointerInput.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiImage.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

// Units per second in the parent's space.
constexpr float kGlideSpeed = 700;

using Table = ContactTable<Level2Manager>;
using rt::SceneObject;
constexpr auto begin = ContactPhase::begin;
constexpr auto tag = MatchBy::tag;

// The tips' rows. Each spot counts once: its hit area goes off before the handler runs.
const Table& contacts() {
    // Built on the first call and shared by all Drag2 objects, so the rows must hold no state of a
    // single tool.
    static const Table table({
        {begin, "MaskingToolCollider", tag, "mask",
         [](Level2Manager& c, SceneObject&, SceneObject& o) {
             setHitBox(o, false);
             c.StyleMaskCollider2(o);
         }},
        {begin, "MaskingToolCollider2", tag, "mask",
         [](Level2Manager& c, SceneObject&, SceneObject& o) {
             setHitBox(o, false);
             c.StyleMaskCollider34(o);
         }},
    });
    return table;
}

} // namespace

Level2Manager* Drag2::controller() const {
    return instanceFor(Level2Manager::instance, *this, "Level2Manager");
}

SoundsManagerr* Drag2::sounds() const {
    return instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr");
}

// Both conditions count: a tagged object without a preview behaves as a plain tool.
bool Drag2::isGridItem() const {
    return object().compareTag("GridItem") && dragged;
}

void Drag2::onBegin() {
    startPos = object().localPosition();
}

void Drag2::onFrame() {
    // The step grows with the frame time: at 700 units per second a frame of 0.02 s gives 14
    // units. It comes before the early return so that tools without a preview glide as well.
    glideHomeLocal(object(), *this, kGlideSpeed * rt::gameClock().deltaTime());
    if (!dragged) return;
    const rt::PointerInput& pointer = rt::pointerInput();
    // Every grid item moves and hides the one preview, whichever was pressed.
    if (pointer.held()) {
        rt::Vec3 p = pointerWorld();
        // Only x and y follow the pointer; z is held at 0.
        dragged->setPosition({p.x, p.y, 0});
    }
    if (pointer.releasedThisFrame() && dragged->compareTag("dummy")) {
        enableIfAny<rt::UiImage>(*dragged, false);
        enableIfAny<rt::SpriteView>(*dragged, false);
        setHitBox(*dragged, false);
    }
}

void Drag2::onPress() {
    isDone = false;
    startPos = object().localPosition();
    if (SoundsManagerr* s = sounds(); s && s->TouchSound) s->TouchSound->play();
    if (!isGridItem()) return;
    if (Level2Manager* c = controller()) pressGridItem(*c);
}

void Drag2::pressGridItem(Level2Manager& c) {
    pickGridItem(c, object(), *dragged);
}

// isDone is cleared even when isStop then keeps the tool in place.
void Drag2::onDragMove() {
    isDone = false;
    if (isStop) return;
    SceneObject& tool = object();
    tool.setPosition(followPoint(tool, false));
    stopAnimParts(tool);
    enableIfAny<RotateHelper>(tool, false);
}

void Drag2::onRelease() {
    if (object().name == "MaskingTool")
        if (SoundsManagerr* s = sounds()) s->leaveSound->play();
    if (!isStop) isDone = true;
    if (!isGridItem()) return;
    if (Level2Manager* c = controller()) releaseGridItem(*c);
}

// Hiding the preview's picture is left to the release check in onFrame; this part restores the
// scroll view and the slot.
void Drag2::releaseGridItem(Level2Manager& c) {
    if (SoundsManagerr* s = sounds()) s->leaveSound->play();
    dropGridItem(c, object());
}

void Drag2::onOverlapBegin(SceneObject& other) {
    SceneObject& own = object();
    // The preview carries the name of its item's grid, so it meets the hand's slot of that name.
    bool sameName = own.name == other.name;
    // Pairs that neither share a name nor match a row leave here, before the controller is looked
    // up.
    if (!sameName && !contacts().matchesAny(begin, own, other)) return;
    Level2Manager* c = controller();
    if (!c) return;
    // A pair with equal names passes through the table too, ahead of ApplyDress.
    contacts().dispatch(*c, begin, own, other);
    if (sameName) c->ApplyDress(own, other);
}

void Drag2::describe(rt::Schema& s) {
    describeDragState<Drag2>(s);
    s.field("dragged", &Drag2::dragged);
}

} // namespace game
