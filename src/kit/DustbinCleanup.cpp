/*
 * Runs a clean-up in which pieces are dragged to a bin whose lid opens as they come near. onBegin
 * collects pieces, bin, lid and poses from the scene tree, then has SortStep set up and, if
 * wanted, arm the dragging. A release goes through EndDragItems, which accepts the piece or not,
 * tests for completion and returns the piece to its old place in the tree. SortStep works directly
 * on this object's fields, so the lists must be filled before it is called.
 */
#include "kit/DustbinCleanup.h"

#include "kit/SortStep.h"
#include "platform/reflect/Schema.h"

namespace game {

using EM = ExtensionMethods;

namespace {

// The lid's open angle, and how long it takes to turn.
constexpr float kLidOpen = 40;
constexpr float kLidTime = 1;

// Takes direct children only, in tree order; a parent that is not set gives an empty list.
SortStep::Objects childrenOf(const rt::Ref<rt::SceneObject>& parent) {
    SortStep::Objects out;
    if (parent)
        for (rt::SceneObject* c : parent->children()) out.push_back(c);
    return out;
}

} // namespace

void DustbinCleanup::onBegin() {
    preSetMethods();
}

void DustbinCleanup::preSetMethods() {
    DragObjects = childrenOf(DragObjectParent);
    DragEndObjects = childrenOf(DragEndObjectParent);
    // Cleared because the loop below appends, and this method can also be called by name: a second
    // run would list the bin twice.
    DragHit.clear();
    for (rt::SceneObject* c : object().children())
        if (c->name == "Dustbin") DragHit.push_back(c);
    // The order matters: checkDragItemEnd uses entry 0 as the out position and entry 1 as the in
    // position.
    dustbinMovePoses = {object().findChild("DustBinOutPos"), object().findChild("DustBinInPos")};
    // The lid is looked for under the first bin only.
    if (!DragHit.empty())
        for (rt::SceneObject* c : DragHit[0]->children())
            if (c->name == "Lid") DustbinLid = c;
    // Without a setting, a single entry holds the number of all pieces: 12 pieces give "12".
    if (ItemSeparator.empty()) ItemSeparator = {std::to_string(DragObjects.size())};
    startSetup();
}

void DustbinCleanup::startSetup() {
    SortStep::setUp(*this);
    // With DragOnStart off, dragging waits until InitDragFunction is called by name.
    if (DragOnStart) InitDragFunction();
}

void DustbinCleanup::checkCanvasGroup(rt::SceneObject* obj) {
    SortStep::checkCanvasGroup(*rt::Ref<rt::SceneObject>(obj));
}

void DustbinCleanup::InitDragFunction() {
    SortStep::arm(*this, SortStep::entry(DragHit, 0));
    KitStep::showCount(dragCountText, CompletedItems, " / ", static_cast<int>(DragObjects.size()));
}

void DustbinCleanup::ErrorThrow(std::string text) {
    rt::logLine(text);
}

void DustbinCleanup::beginDragItems(rt::SceneObject* piece) {
    if (!SortStep::beginPiece(*this, *rt::Ref<rt::SceneObject>(piece))) return;
    // Parent and index are noted before the move to OuterParent; afterwards they would describe
    // the outer parent, and the piece could not go back.
    tempParent = curObj->parent();
    tempIndx = curObj->siblingIndex();
    if (OuterParent) curObj->setParent(OuterParent.get(), true);
}

void DustbinCleanup::turnLid(float z) {
    // The lid is touched only in this mode, so a bin without one works with the mode off.
    if (CanLidAnimMode) EM::RotateToZ(*DustbinLid, *DustbinLid, z, kLidTime);
}

void DustbinCleanup::onDragItems() {
    SortStep::followPointer(*this);
    if (isFreeze || DragObjects.empty() || !curObj || !CanLidAnimMode) return;
    bool near = EM::getDistance(*curObj, *rt::at(DragHit, 0)) < SortStep::kPlaceReach;
    // Within reach the lid turns to -40, or to 40 with ReverseOpen; outside it goes back to 0.
    turnLid(near ? (ReverseOpen ? kLidOpen : -kLidOpen) : 0);
}

// Hides the placed piece but leaves curObj set, because EndDragItems still moves it back in the
// tree.
void DustbinCleanup::accept() {
    turnLid(0);
    SortStep::playStar(*this);
    curObj->setActive(false);
    SortStep::countFreeze(*this);
    if (dragPopup) dragPopup->setActive(false);
    if (EndObjectVisible) {
        SortStep::showEndObject(*this);
        SortStep::fridgeColour(*this);
    }
    KitStep::sceneSound().reveal();
    SortStep::countPlaced(*this, " / ");
}

void DustbinCleanup::EndDragItems() {
    if (isFreeze || !curObj) return;
    if (DragHit.empty())
        ErrorThrow("Drag Hit Object Not Set");
    else if (SortStep::placeFor(*this))
        accept();
    // Comes after accept, so that the piece just placed is included in the test.
    checkDragItemEnd();
    if (DragObjects.empty()) return;
    // The position is reset while the piece hangs under InnerParent, and then it goes back to its
    // old parent. The index comes last because it counts among that parent's children. Placed
    // pieces take this way too, though hidden.
    if (InnerParent) curObj->setParent(InnerParent.get(), true);
    EM::resetObjPos(*curObj, Pos, false);
    curObj->setParent(tempParent.get(), true);
    curObj->setSiblingIndex(tempIndx);
}

void DustbinCleanup::checkDragItemEnd() {
    if (!SortStep::allPlaced(*this)) return;
    rt::logLine("DRAG AND DROP FINISHED");
    // The bin's move ends by calling selfOFF by name. Completion is reported below without waiting
    // for that call.
    if (isEndMove)
        EM::moveTo(*rt::at(DragHit, 0), *rt::at(dustbinMovePoses, 1), *rt::at(dustbinMovePoses, 0), 1,
                   object(), "selfOFF");
    SortStep::completeIfBound(*this);
}

void DustbinCleanup::selfOFF() {
    // Without isSelfOff the object stays active after the bin has moved.
    if (isSelfOff) object().setActive(false);
}

void DustbinCleanup::describe(rt::Schema& s) {
    using C = DustbinCleanup;
    s.field("DragObjects", &C::DragObjects)
        .field("DragObjectParent", &C::DragObjectParent)
        .field("DragHit", &C::DragHit)
        .field("DragEndObjects", &C::DragEndObjects)
        .field("DragEndObjectParent", &C::DragEndObjectParent)
        .field("dustbinMovePoses", &C::dustbinMovePoses)
        .field("curObj", &C::curObj)
        .field("HandArrow", &C::HandArrow)
        .field("runObj", &C::runObj)
        .field("dragPopup", &C::dragPopup)
        .field("OuterParent", &C::OuterParent)
        .field("InnerParent", &C::InnerParent)
        .field("DustbinLid", &C::DustbinLid)
        .field("DustinAngleObj", &C::DustinAngleObj)
        .field("dragCountText", &C::dragCountText)
        .field("LevelName", &C::LevelName)
        .field("ItemSeparator", &C::ItemSeparator)
        .field("StarParticle", &C::StarParticle)
        .field("DragOnStart", &C::DragOnStart)
        .field("EndObjectVisible", &C::EndObjectVisible)
        .field("hideEndObjects", &C::hideEndObjects)
        .field("TutorialMode", &C::TutorialMode)
        .field("CustomEndMode", &C::CustomEndMode)
        .field("CanLidAnimMode", &C::CanLidAnimMode)
        .field("isSelfOff", &C::isSelfOff)
        .field("ReverseOpen", &C::ReverseOpen)
        .field("isStartMove", &C::isStartMove)
        .field("isEndMove", &C::isEndMove)
        .field("isLastHide", &C::isLastHide)
        .field("isFreeze", &C::isFreeze)
        .field("isFreezeMode", &C::isFreezeMode)
        .field("isFirst", &C::isFirst)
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
        .field("Pos", &C::Pos)
        .field("DustbinStartPos", &C::DustbinStartPos)
        .field("tempParent", &C::tempParent)
        .field("tempIndx", &C::tempIndx);
    // checkDragItemEnd requests "selfOFF" by this string, so both must change together.
    s.method("preSetMethods", &C::preSetMethods)
        .method("startSetup", &C::startSetup)
        .method("checkCanvasGroup", &C::checkCanvasGroup)
        .method("InitDragFunction", &C::InitDragFunction)
        .method("ErrorThrow", &C::ErrorThrow)
        .method("beginDragItems", &C::beginDragItems)
        .method("onDragItems", &C::onDragItems)
        .method("EndDragItems", &C::EndDragItems)
        .method("checkDragItemEnd", &C::checkDragItemEnd)
        .method("selfOFF", &C::selfOFF);
}

} // namespace game
