/*
 * Turns drag gestures into drops, counts them and reports completion. A begin method records the
 * piece in curObj, the drag method moves either the ghost runObj or the piece itself, and the end
 * method tests the drop. Group drops and numbered targets go through EndCheck, which calls
 * DoInvoke once the count is full; the other drops finish by their own rules. The SlotGroups
 * helpers are handed this object and share its fields. onBegin has to run first, since it creates
 * the placed flags and collects the pieces.
 */
#include "kit/SimpleDragManager.h"

#include "kit/KitStep.h"
#include "kit/SlotGroups.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

using EM = ExtensionMethods;
using rt::SceneObject;
namespace SG = SlotGroups;

namespace {

// Seconds the food takes to shrink away; isEating turns other food down for that long.
constexpr float kFeedTime = 5.0f;
// A dress drop measured farther than this puts the piece's picture back.
constexpr float kDressReach = 4.0f;

} // namespace

void SimpleDragManager::onBegin() {
    SG::createFlags(*this);
    // With a parent set, its children replace the dragObjs list. Without one, the list and
    // dragObjsCount stay as they were set.
    if (dragObjsParent) {
        dragObjsCount = dragObjsParent->childCount();
        dragObjs.assign(dragObjsCount, nullptr);
        EM::getObjectsFromGroup(dragObjs, *dragObjsParent);
    }
    if (isDefaultStart) StartDrag();
}

void SimpleDragManager::StartDrag() {
    // trayL answers for both trays, so they have to be set together or not at all.
    if (trayL) {
        EM::EnableDrag(*trayL, true);
        EM::EnableDrag(*trayR, true);
    }
    SG::startDrag(*this, dragObjsCount);
}

void SimpleDragManager::BeginDragGroup(SceneObject* piece) {
    SG::beginGroup(*this, *rt::Ref<SceneObject>(piece), !canMode());
}

void SimpleDragManager::Drag() {
    SG::followGhost(*this);
}

void SimpleDragManager::EndDragGroup() {
    if (!curObj) return;
    int i = SG::freeSlot(*this);
    // A negative index means no slot takes the piece. It is given back and the count stays as it
    // is.
    if (i < 0) {
        SG::giveBack(*this);
        return;
    }
    // Outside the Can mode the placed piece disappears. In that mode it stays active and the slot
    // takes over its picture below.
    if (!canMode()) curObj->setActive(false);
    SceneObject& slot = *curGroupEndObjs[i];
    EM::popUp(slot, 0, 1, 0.7f);
    SG::fillSlot(*this, i);
    if (canMode()) EM::SetSprite(slot, curSpr, 100, true);
    EndCheck();
    runObj->setActive(false);
}

void SimpleDragManager::BeginDrag(SceneObject* piece) {
    SG::beginGhost(*this, *rt::Ref<SceneObject>(piece));
}

void SimpleDragManager::BeginDragObj(SceneObject* obj) {
    KitStep::hideHint(hand);
    curObj = rt::Ref<SceneObject>(obj);
    // Read before the parent changes; EndDragModelObj sends a missed piece back to this place.
    startPos = curObj->position();
    if (dragObjsEndparent) curObj->setParent(dragObjsEndparent.get(), true);
}

void SimpleDragManager::DragObj() {
    if (curObj) EM::getMousePosition(*curObj);
}

void SimpleDragManager::EndCheck() {
    if (rewP) rewP->play();
    ++count;
    // With 3 numbered targets and 4 group slots, the seventh drop completes the step. The count
    // then returns to 0 so that a new round can start.
    if (count < static_cast<int>(endObjs.size()) + SG::slotCount(*this)) return;
    count = 0;
    rt::logLine("Finnn");
    DoInvoke();
}

// Completes at once, whatever the count says, and leaves the count as it is.
void SimpleDragManager::EndLevelActivity() {
    DoInvoke();
}

void SimpleDragManager::EndDrag() {
    if (!curObj) return;
    const rt::Ref<SceneObject>* target = SG::dropTarget(*this, endObjs, "endObjs");
    // A piece without a target ends here, before anything is hidden or counted.
    if (!target) return;
    if (KitStep::hit(*runObj, **target, hitValue, dist)) {
        curObj->setActive(false);
        (*target)->setActive(true);
        // Only the position is set here, because EndCheck plays the effect.
        if (rewP) rewP->object().setPosition((*target)->position());
        EndCheck();
    } else {
        EM::setAlpha(*curObj, 1);
    }
    runObj->setActive(false);
}

void SimpleDragManager::EndDragModel() {
    if (!curObj) return;
    // The ghost is measured against the model, but what appears on a hit is the piece's own entry
    // in endObjs.
    if (KitStep::hit(*runObj, *model, hitValue, dist)) {
        const rt::Ref<SceneObject>* target = SG::dropTarget(*this, endObjs, "endObjs");
        if (!target) return;
        (*target)->setActive(true);
        // Counts without calling EndCheck, so this drop does not raise OnComplete;
        // EndLevelActivity can do that.
        ++count;
        curObj->setActive(false);
        if (rewP) {
            rewP->object().setPosition(model->position());
            rewP->play();
        }
    } else {
        EM::setAlpha(*curObj, 1);
    }
    runObj->setActive(false);
}

void SimpleDragManager::EndDragModelObj() {
    if (!curObj) return;
    // The piece itself is measured, as BeginDragObj and DragObj move it without a ghost. One hit
    // completes the step.
    if (KitStep::hit(*curObj, *model, hitValue, dist)) {
        ++count;
        curObj->setPosition(model->position());
        if (rewP) {
            rewP->object().setPosition(model->position());
            rewP->play();
        }
        DoInvoke();
        return;
    }
    // A miss undoes BeginDragObj, the parent first and then the position, so the parent change
    // cannot shift the final place.
    if (dragObjsParent) curObj->setParent(dragObjsParent.get(), true);
    curObj->setPosition(startPos);
}

void SimpleDragManager::EndDragFeed() {
    if (!curObj) return;
    // Three things must hold: the ghost is at the mouth, the piece is the food asked for, and the
    // last bite is finished. With curFoodId 2, piece 1 goes back even when dropped right on the
    // mouth.
    if (KitStep::hit(*runObj, *mouth, hitValue, dist) && curId == curFoodId && !isEating) {
        isEating = true;
        ++count;
        curObj->setActive(false);
        EM::SetSprite(*animFood, curSpr, 100, true);
        animFood->setPosition(mouth->position());
        // The previous feeding shrank this object to 0, so its scale is restored before it is
        // shown again.
        animFood->setLocalScale({1, 1, 1});
        animFood->setActive(true);
        EM::scaleTo(*animFood, 0, 0, 0, kFeedTime, object(), "FeedEndCheck");
        if (rewP) {
            rewP->object().setPosition(mouth->position());
            rewP->play();
        }
    } else {
        EM::setAlpha(*curObj, 1);
    }
    runObj->setActive(false);
}

// Raises OnComplete after each piece eaten. It does not go through DoInvoke, so the trays or the
// object stay usable for the next piece.
void SimpleDragManager::FeedEndCheck() {
    isEating = false;
    animFood->setActive(false);
    OnComplete.invoke();
}

void SimpleDragManager::BeginDragRunObj(SceneObject* piece) {
    std::optional<int> id = parseIndex(piece->name);
    // A name without a number falls back to the id of the previous drag. Pieces 3 and 4 pass true
    // to beginGhost, others false.
    int next = id ? *id : curId;
    SG::beginGhost(*this, *rt::Ref<SceneObject>(piece), next == 3 || next == 4);
}

void SimpleDragManager::DragRunObj() {
    SG::followGhost(*this);
}

void SimpleDragManager::EndDragDress() {
    if (!curObj) return;
    // This method measures nothing itself; it relies on the distance already held in dist. At 4 or
    // more the piece gets its picture back, and below that only its alpha is restored.
    if (dist >= kDressReach) EM::SetSprite(*curObj, curSpr, 100, true);
    EM::setAlpha(*curObj, 1);
    runObj->setActive(false);
}

// The part of a child's name before the first dash is its group number. For n = 2 the children 2-0
// and 2-1 count and 3-0 does not, and one inactive match is enough for false. A negative n, or a
// number no child carries, gives true.
bool SimpleDragManager::isBottomPlaced(int n) {
    if (n < 0) return true;
    bool placed = true;
    for (SceneObject* child : EndObjParent->children()) {
        std::string_view name = child->name;
        if (parseIndex(name.substr(0, name.find('-'))) != n) continue;
        if (!child->activeSelf())
            placed = false;
        else
            rt::logLine("Is Placed");
    }
    return placed;
}

void SimpleDragManager::DoInvoke() {
    // With trays only their dragging ends and the object stays visible. Without them the whole
    // object is hidden.
    if (trayL) {
        EM::EnableDrag(*trayL, false);
        EM::EnableDrag(*trayR, false);
    } else {
        EM::VisibleObj(object(), false);
    }
    OnComplete.invoke();
}

void SimpleDragManager::describe(rt::Schema& s) {
    using C = SimpleDragManager;
    s.field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("runObj", &C::runObj)
        .field("dragObjsParent", &C::dragObjsParent)
        .field("dragObjsEndparent", &C::dragObjsEndparent)
        .field("EndObjParent", &C::EndObjParent)
        .field("trayL", &C::trayL)
        .field("trayR", &C::trayR)
        .field("model", &C::model)
        .field("mouth", &C::mouth)
        .field("animFood", &C::animFood)
        .field("rewP", &C::rewP)
        .field("stepId", &C::stepId)
        .field("hitValue", &C::hitValue)
        .field("levelMode", &C::levelMode)
        .field("stepMode", &C::stepMode)
        .field("isDefaultStart", &C::isDefaultStart)
        .field("rows", &C::rows)
        .field("endObjs", &C::endObjs)
        .field("dragObjs", &C::dragObjs);
    // The slot group fields are added by the shared helper, which returns the chain so that the
    // rest can follow.
    SlotGroups::describeSlotGroups<C>(s)
        .field("curId", &C::curId)
        .field("curGId", &C::curGId)
        .field("count", &C::count)
        .field("dragObjsCount", &C::dragObjsCount)
        .field("charID", &C::charID)
        .field("curFoodId", &C::curFoodId)
        .field("isEating", &C::isEating)
        .field("dist", &C::dist)
        .field("startPos", &C::startPos)
        .field("curSpr", &C::curSpr)
        .field("curObj", &C::curObj)
        .field("curGroupEndObjs", &C::curGroupEndObjs)
        .field("isCurGroupObjPlaced", &C::isCurGroupObjPlaced)
        .field("OnComplete", &C::OnComplete);
    s.method("StartDrag", &C::StartDrag)
        .method("BeginDragGroup", &C::BeginDragGroup)
        .method("Drag", &C::Drag)
        .method("EndDragGroup", &C::EndDragGroup)
        .method("BeginDrag", &C::BeginDrag)
        .method("BeginDragObj", &C::BeginDragObj)
        .method("DragObj", &C::DragObj)
        .method("EndCheck", &C::EndCheck)
        .method("EndLevelActivity", &C::EndLevelActivity)
        .method("EndDrag", &C::EndDrag)
        .method("EndDragModel", &C::EndDragModel)
        .method("EndDragModelObj", &C::EndDragModelObj)
        .method("EndDragFeed", &C::EndDragFeed)
        .method("FeedEndCheck", &C::FeedEndCheck)
        .method("BeginDragRunObj", &C::BeginDragRunObj)
        .method("DragRunObj", &C::DragRunObj)
        .method("EndDragDress", &C::EndDragDress)
        .method("DoInvoke", &C::DoInvoke);
}

} // namespace game
