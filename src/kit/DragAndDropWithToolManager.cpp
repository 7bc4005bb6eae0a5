/*
 * Runs a sorting step in which the player drags one tool instead of the pieces. Start-up names the
 * pieces and places, and InitDragFunction makes the tool draggable and counts the pieces. A drag
 * then runs through beginDragTool, onDragTool while moving and EndDragTool at release, with
 * isCatched carrying the state between them. A release that misses the place sends the tool home
 * still loaded, so a later drag can finish the delivery. CompletedItems serves both as the index
 * of the next slot and as the measure of when the step is done.
 */
#include "kit/DragAndDropWithToolManager.h"

#include "kit/SortStep.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"

namespace game {

using EM = ExtensionMethods;

namespace {

// The tool catches within this of its catching point and delivers within this of the place.
constexpr float kCatchReach = 0.5f;
constexpr float kDeliverReach = 2.0f;
// The carried piece shows a little larger than it is.
constexpr float kCarriedRatio = 130;

void popAll(const SortStep::Objects& places, float from, float to, float time) {
    for (auto& place : places) EM::popUp(*place, from, to, time);
}

} // namespace

void DragAndDropWithToolManager::onBegin() {
    settingMngr = KitStep::panelHub();
    for (auto& piece : DragObjects) {
        SortStep::checkCanvasGroup(*piece);
        EM::EnableDrag(*piece, false);
    }
    if (hideEndObjects) EM::Active(DragEndObjects, false);
    // Entries beyond the number of places are dropped before parsing: five entries with three
    // places give three texts, and fewer entries are taken as they are.
    std::vector<std::string> counts(ItemSeparator.begin(),
                                    ItemSeparator.begin() + std::min(ItemSeparator.size(), DragHit.size()));
    tempArr = GroupNames::parseCounts(counts);
    GroupNames::namePieces(DragObjects, tempArr, curStep, prevStep);
    GroupNames::namePlaces(DragHit);
    // With DragOnStart off, nothing can be dragged until InitDragFunction is called from
    // elsewhere.
    if (DragOnStart) InitDragFunction();
}

void DragAndDropWithToolManager::checkCanvasGroup(rt::SceneObject* obj) {
    SortStep::checkCanvasGroup(*rt::Ref<rt::SceneObject>(obj));
}

void DragAndDropWithToolManager::InitDragFunction() {
    DragTool->setActive(true);
    EM::EnableDrag(*DragTool, true);
    popAll(DragHit, 0, 1, 0.7f);
    for (auto& piece : DragObjects) {
        EM::EnableDrag(*piece, true);
        // Both counts are added to and not reset here, so a second call would count each piece
        // again.
        ++TotalDragItems;
        ++RemainingItems;
    }
    if (!TutorialMode) return;
    if (!HandArrow) {
        rt::logLine("Hand Pointer Missing");
        return;
    }
    rt::logLine("Hand print");
    EM::arrowhandAnim(*HandArrow, *DragTool, *rt::at(DragObjects, 0), 1);
}

void DragAndDropWithToolManager::ErrorThrow(std::string text) {
    rt::logLine(text);
}

// The tool itself serves as the catching point when no ToolHit is set.
rt::SceneObject& DragAndDropWithToolManager::catchPoint() {
    return ToolHit ? *ToolHit : *DragTool;
}

void DragAndDropWithToolManager::beginDragTool(rt::SceneObject* tool) {
    if (TutorialMode) KitStep::hideHint(HandArrow);
    curObj = tool;
    // Both outcomes of EndDragTool put the tool back here, so it must be taken before the first
    // move.
    Pos = curObj->position();
}

void DragAndDropWithToolManager::onDragTool() {
    EM::getMousePosition(*curObj);
    // One piece at a time: a loaded tool just follows the pointer until it has delivered.
    if (isCatched) return;
    for (auto& piece : DragObjects) {
        // A caught piece is switched off, so the active test keeps it from being caught again. The
        // reach is exclusive: a distance of 0.49 catches, 0.5 does not.
        if (!piece->activeSelf() || EM::getDistance(*piece, catchPoint()) >= kCatchReach) continue;
        isCatched = true;
        // The arrow is re-aimed on the first catch only, now leading from the caught piece to the
        // place.
        if (!isFirst) {
            isFirst = true;
            EM::arrowhandAnim(*HandArrow, *piece, *rt::at(DragHit, 0), 1);
        }
        // The picture is kept in a field because it is used twice: on the tool now, and on the
        // slot in deliver.
        curSpr = EM::GetSprite(*piece);
        piece->setActive(false);
        EM::SetSprite(*hitObjOnTool, curSpr, kCarriedRatio, true);
        KitStep::Sound{settingMngr}.drop();
        // Stop at the first match, so where pieces overlap the earlier one in the list is taken.
        return;
    }
}

void DragAndDropWithToolManager::deliver() {
    if (HandArrow) HandArrow->setActive(false);
    isCatched = false;
    curObj->setPosition(Pos);
    hitObjOnTool->setActive(false);
    // The index is the count before this delivery: with two done, slot 2 is filled, and the text
    // below then shows 3 of the total.
    EM::SetSprite(*rt::at(DragEndObjects, CompletedItems), curSpr, 100, true);
    KitStep::Sound{settingMngr}.reveal();
    if (StarParticle) {
        // The effect is moved to the place before it plays, so that it appears there.
        StarParticle->object().setPosition(rt::at(DragHit, 0)->position());
        StarParticle->play();
    } else {
        rt::logLine("Star Particle Not Set");
    }
    ++CompletedItems;
    KitStep::showCount(countTxt, CompletedItems, "/", TotalDragItems);
    checkDragItemEnd();
}

void DragAndDropWithToolManager::EndDragTool() {
    // The carried picture is measured against the place, not the catching point. An empty tool
    // skips the test and goes straight back.
    if (isCatched && KitStep::hit(*hitObjOnTool, *rt::at(DragHit, 0), kDeliverReach, dist))
        deliver();
    else
        curObj->setPosition(Pos);
    if (CompletedItems >= static_cast<int>(DragEndObjects.size())) EM::popUp(*rt::at(DragHit, 0), 1, 0, 0.5f);
}

void DragAndDropWithToolManager::checkDragItemEnd() {
    // The number of slots decides the end, not the number of pieces: with four slots and six
    // pieces the step ends at the fourth delivery.
    if (CompletedItems < static_cast<int>(DragEndObjects.size())) return;
    rt::logLine("DRAG AND DROP FINISHED");
    EM::EnableDrag(*DragTool, false);
    DragTool->setActive(false);
    EM::Active(DragHit, false);
    popAll(DragHit, 1, 0, 0.7f);
    // Listeners are called last, when the tool is already disabled and hidden.
    if (onCompleteDrag.boundCount() > 0) onCompleteDrag.invoke();
}

void DragAndDropWithToolManager::describe(rt::Schema& s) {
    using C = DragAndDropWithToolManager;
    // The quoted names are separate from the C++ names, so renaming a member leaves its registered
    // name as it was unless the text is edited too.
    s.field("settingMngr", &C::settingMngr)
        .field("countTxt", &C::countTxt)
        .field("DragObjects", &C::DragObjects)
        .field("DragHit", &C::DragHit)
        .field("DragEndObjects", &C::DragEndObjects)
        .field("DragTool", &C::DragTool)
        .field("curObj", &C::curObj)
        .field("HandArrow", &C::HandArrow)
        .field("hitObjOnTool", &C::hitObjOnTool)
        .field("ToolHit", &C::ToolHit)
        .field("ItemSeparator", &C::ItemSeparator)
        .field("StarParticle", &C::StarParticle)
        .field("DragOnStart", &C::DragOnStart)
        .field("EndObjectVisible", &C::EndObjectVisible)
        .field("hideEndObjects", &C::hideEndObjects)
        .field("TutorialMode", &C::TutorialMode)
        .field("tempArr", &C::tempArr)
        .field("tempArr2", &C::tempArr2)
        .field("TotalDragItems", &C::TotalDragItems)
        .field("CompletedItems", &C::CompletedItems)
        .field("RemainingItems", &C::RemainingItems)
        .field("curStep", &C::curStep)
        .field("prevStep", &C::prevStep)
        .field("handStartObj", &C::handStartObj)
        .field("onCompleteDrag", &C::onCompleteDrag)
        .field("curDragID", &C::curDragID)
        .field("CurEndID", &C::CurEndID)
        .field("isCatched", &C::isCatched)
        .field("isFirst", &C::isFirst)
        .field("curSpr", &C::curSpr)
        .field("Pos", &C::Pos)
        .field("dist", &C::dist);
    s.method("checkCanvasGroup", &C::checkCanvasGroup)
        .method("InitDragFunction", &C::InitDragFunction)
        .method("ErrorThrow", &C::ErrorThrow)
        .method("beginDragTool", &C::beginDragTool)
        .method("onDragTool", &C::onDragTool)
        .method("EndDragTool", &C::EndDragTool)
        .method("checkDragItemEnd", &C::checkDragItemEnd);
}

} // namespace game
