/*
 * Carries a piece from pick-up to its place, with SortStep doing the shared work on this object's
 * fields and this code adding the rules around it. startSetup runs a second after the start, and
 * InitDragFunction then opens the dragging. On release a piece is accepted or sent back to Pos,
 * and checkDragItemEnd announces the end once SortStep finds all pieces placed. isPlaced remembers
 * the filled places so that an order can be enforced.
 */
#include "kit/DragAndDropManager.h"

#include "kit/SortStep.h"
#include "platform/reflect/Schema.h"

namespace game {

using EM = ExtensionMethods;

void DragAndDropManager::onBegin() {
    isPlaced.assign(DragObjects.size(), false);
    settingMngr = KitStep::panelHub();
    callLater("startSetup", 1);
}

void DragAndDropManager::startSetup() {
    // setUp has to come before the dragging is opened. With DragOnStart off, InitDragFunction
    // waits for a call from elsewhere.
    SortStep::setUp(*this);
    if (DragOnStart) InitDragFunction();
}

void DragAndDropManager::checkCanvasGroup(rt::SceneObject* obj) {
    SortStep::checkCanvasGroup(*rt::Ref<rt::SceneObject>(obj));
}

void DragAndDropManager::InitDragFunction() {
    object().setActive(true);
    SortStep::arm(*this, SortStep::entry(DragHit, handStartObj));
}

void DragAndDropManager::ErrorThrow(std::string text) {
    rt::logLine(text);
}

void DragAndDropManager::beginDragItems(rt::SceneObject* piece) {
    // A refused piece isn't moved to OuterParent; an accepted one rides there until EndDragItems
    // hands it to InnerParent, if that is set.
    if (!SortStep::beginPiece(*this, *rt::Ref<rt::SceneObject>(piece))) return;
    if (OuterParent) curObj->setParent(OuterParent.get(), true);
}

void DragAndDropManager::onDragItems() {
    SortStep::followPointer(*this);
}

bool DragAndDropManager::placedBefore(int index) const {
    // Place 0 is open from the start; place 3 needs isPlaced[2]. An index equal to the size still
    // passes the range test, as it looks at the last flag, while a negative or larger one gives
    // false.
    return index == 0 || (index > 0 && index <= static_cast<int>(isPlaced.size()) && isPlaced[index - 1]);
}

void DragAndDropManager::accept() {
    curObj->setActive(false);
    if (CurEndID >= 0 && CurEndID < static_cast<int>(isPlaced.size())) isPlaced[CurEndID] = true;
    SortStep::countFreeze(*this);
    if (dragPopup) dragPopup->setActive(false);
    if (EndObjectVisible) {
        if (SortStep::showEndObject(*this)) SortStep::playStar(*this);
        SortStep::fridgeColour(*this);
    }
    SortStep::countPlaced(*this, "/");
    checkDragItemEnd();
}

void DragAndDropManager::EndDragItems() {
    if (isFreeze || !curObj) return;
    if (DragHit.empty()) {
        ErrorThrow("Drag Hit Object Not Set");
    } else if (SortStep::placeFor(*this)) {
        // With Isonebyone set, a piece on its right place but ahead of its turn isn't accepted and
        // no end check is made; it goes back to Pos like a miss.
        if (!Isonebyone || placedBefore(CurEndID)) accept();
    } else {
        checkDragItemEnd();
    }
    if (DragObjects.empty()) return;
    if (InnerParent) curObj->setParent(InnerParent.get(), true);
    // Set after the change of parent, so the piece ends at Pos whatever that change did to it. An
    // accepted piece is already hidden.
    curObj->setPosition(Pos);
}

void DragAndDropManager::checkDragItemEnd() {
    if (!SortStep::allPlaced(*this)) return;
    rt::logLine("DRAG AND DROP FINISHED");
    // Without a listener the work stops here, so the closing move of DragHit's first entry doesn't
    // run even with isEndMove set. That move needs two entries in dustbinMovePoses.
    if (onCompleteDrag.boundCount() <= 0) return;
    SortStep::completeIfBound(*this);
    if (isEndMove)
        EM::moveTo(*rt::at(DragHit, 0), *rt::at(dustbinMovePoses, 1), *rt::at(dustbinMovePoses, 0), 1);
}

void DragAndDropManager::describe(rt::Schema& s) {
    using C = DragAndDropManager;
    s.field("settingMngr", &C::settingMngr)
        .field("DragObjects", &C::DragObjects)
        .field("DragHit", &C::DragHit)
        .field("DragEndObjects", &C::DragEndObjects)
        .field("Clips", &C::Clips)
        .field("dustbinMovePoses", &C::dustbinMovePoses)
        .field("curObj", &C::curObj)
        .field("HandArrow", &C::HandArrow)
        .field("runObj", &C::runObj)
        .field("dragPopup", &C::dragPopup)
        .field("OuterParent", &C::OuterParent)
        .field("InnerParent", &C::InnerParent)
        .field("dragCountText", &C::dragCountText)
        .field("LevelName", &C::LevelName)
        .field("ItemSeparator", &C::ItemSeparator)
        .field("StarParticle", &C::StarParticle)
        .field("DragOnStart", &C::DragOnStart)
        .field("EndObjectVisible", &C::EndObjectVisible)
        .field("hideEndObjects", &C::hideEndObjects)
        .field("TutorialMode", &C::TutorialMode)
        .field("CustomEndMode", &C::CustomEndMode)
        .field("isStartMove", &C::isStartMove)
        .field("isEndMove", &C::isEndMove)
        .field("isLastHide", &C::isLastHide)
        .field("isFreeze", &C::isFreeze)
        .field("isFreezeMode", &C::isFreezeMode)
        .field("isFirst", &C::isFirst)
        .field("Isonebyone", &C::Isonebyone)
        .field("tempArr", &C::tempArr)
        .field("tempArr2", &C::tempArr2)
        .field("TotalDragItems", &C::TotalDragItems)
        .field("CompletedItems", &C::CompletedItems)
        .field("RemainingItems", &C::RemainingItems)
        .field("curStep", &C::curStep)
        .field("prevStep", &C::prevStep)
        .field("handStartObj", &C::handStartObj)
        .field("freezeCount", &C::freezeCount)
        .field("curFreezeCount", &C::curFreezeCount)
        .field("onCompleteDrag", &C::onCompleteDrag)
        .field("curDragID", &C::curDragID)
        .field("CurEndID", &C::CurEndID)
        .field("Pos", &C::Pos);
    s.method("startSetup", &C::startSetup)
        .method("checkCanvasGroup", &C::checkCanvasGroup)
        .method("InitDragFunction", &C::InitDragFunction)
        .method("ErrorThrow", &C::ErrorThrow)
        .method("beginDragItems", &C::beginDragItems)
        .method("onDragItems", &C::onDragItems)
        .method("EndDragItems", &C::EndDragItems)
        .method("checkDragItemEnd", &C::checkDragItemEnd);
}

} // namespace game
