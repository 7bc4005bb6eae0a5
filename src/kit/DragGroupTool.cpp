/*
 * Sorts dragged pieces into groups of slots and then works through one group's slots with a
 * screwdriver. In the first pass EndDragGroup fills a slot and EndCheck counts it, firing entry 0
 * of OnComplete when the slots of all groups are filled. EnableScewDriver opens the second pass,
 * in which endDriver starts a screw and a delayed hideScrewAnim ends it, firing entry 1 after the
 * last one. Both passes use the same count and slot flags, so these must be cleared in between.
 */
#include "kit/DragGroupTool.h"

#include "kit/KitStep.h"
#include "kit/SlotGroups.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;
using rt::SceneObject;
namespace SG = SlotGroups;

namespace {

constexpr float kScrewTime = 2.0f;
constexpr int kScrewClip = 10;

} // namespace

void DragGroupTool::onBegin() {
    // Both lists cover every possible group, used or not, so that curGId can index them directly.
    groupObjCount.assign(SG::kGroups, 0);
    isGroupPlaced.assign(SG::kGroups, false);
    SG::createFlags(*this);
    if (screwVariant()) {
        for (Objects* list : SG::slotLists(*this))
            if (!list->empty()) EM::Active(*list, false);
        EM::Active(dragObjs, false);
    }
    if (isDefaultStart) StartDrag();
}

void DragGroupTool::StartDrag() {
    SG::startDrag(*this, static_cast<int>(dragObjs.size()));
}

void DragGroupTool::BeginDragGroup(SceneObject* piece) {
    SG::beginGroup(*this, *rt::Ref<SceneObject>(piece), true);
}

void DragGroupTool::Drag() {
    SG::followGhost(*this);
}

void DragGroupTool::EndDragGroup() {
    if (!curObj) return;
    int i = SG::freeSlot(*this);
    // In one-by-one mode a group opens when the one before it is full: a piece of group 2 is given
    // back until group 1 is placed. Group 0 has nothing before it and is never held.
    bool held = isOnebyone && curGId >= 1 && !rt::at(isGroupPlaced, curGId - 1);
    // A negative index means that freeSlot found no slot for the piece.
    if (i < 0 || held) {
        SG::giveBack(*this);
        return;
    }
    const int g = curGId;
    rt::logLine("GId " + rt::toText(g));
    curObj->setActive(false);
    int& placed = rt::at(groupObjCount, g);
    ++placed;
    SG::fillSlot(*this, i);
    // With three slots in the group, the third piece sets this flag, which lets the next group in
    // when isOnebyone is on.
    if (placed >= static_cast<int>(SG::slotLists(*this)[g]->size())) rt::at(isGroupPlaced, g) = true;
    EndCheck();
    runObj->setActive(false);
}

void DragGroupTool::BeginDrag(SceneObject* piece) {
    SG::beginGhost(*this, *rt::Ref<SceneObject>(piece));
}

void DragGroupTool::BeginDragObj(SceneObject* obj) {
    KitStep::hideHint(hand);
    curObj = rt::Ref<SceneObject>(obj);
    // endDriver returns the screwdriver to this position, so a screwdriver drag has to begin here.
    startPos = curObj->position();
}

void DragGroupTool::DragObj() {
    if (curObj) EM::getMousePosition(*curObj);
}

void DragGroupTool::EndCheck() {
    KitStep::sceneSound().drop();
    ++count;
    // Only the slots count: group drops never fill endObjs, which is the hint's target.
    if (count < SG::slotCount(*this)) return;
    // Count and flags are cleared before the event fires, because the screw pass uses them again:
    // flags still set would make endDriver pass over every slot.
    count = 0;
    rt::logLine("Finnn");
    for (Flags* flags : SG::slotFlags(*this)) EM::BoolControl(*flags, false);
    EndLevelActivity();
}

void DragGroupTool::EndLevelActivity() {
    KitStep::fireStep(*this, OnComplete, 0);
}

void DragGroupTool::EnableScewDriver() {
    // Each pass counts its own screws.
    count = 0;
    EM::popUp(*screwDriver, 0, 1, 1);
    // The hint needs a slot to point at, so with group 0 empty the screwdriver appears without
    // one.
    if (!group0EndObjs.empty()) KitStep::hintLoop(hand, *screwDriver, group0EndObjs[0]);
}

// Tries the slots in list order and works on one at most for each release, passing over those
// already flagged. Hit or miss, the screwdriver goes back to startPos.
void DragGroupTool::endDriver(int group) {
    Objects& slots = *SG::slotLists(*this)[group];
    Flags& flags = *SG::slotFlags(*this)[group];
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (!KitStep::hit(*screwDriverHit, *slots[i], hitValue, dist) || rt::at(flags, i)) continue;
        KitStep::Sound sound = KitStep::sceneSound();
        // The plain tool plays the drop sound for both groups. The screw variant plays its clip
        // for both, and adds the drop for group 0.
        if (!screwVariant() || group == 0) sound.drop();
        if (screwVariant()) sound.particle(kScrewClip);
        screwDriver->setActive(false);
        flags[i] = true;
        // The delayed call takes no argument, so the slot is remembered here for it.
        curI = i;
        ++count;
        // The animations are indexed by slot and shared by both groups, so there must be one for
        // each slot of the longer group used.
        rt::at(screwAnimObjs, i)->setActive(true);
        // The screwdriver stays hidden for these two seconds, until the call made by name brings
        // it back or ends the pass. The texts must match the names in describeShared.
        callLater(group == 0 ? "HideScrewAnim" : "HideScrewAnim1", kScrewTime);
        screwDriver->setPosition(startPos);
        return;
    }
    screwDriver->setPosition(startPos);
}

void DragGroupTool::EndDragDriver() {
    endDriver(0);
}

void DragGroupTool::EndDragDriver1() {
    endDriver(1);
}

void DragGroupTool::hideScrewAnim(int group) {
    // Ends the clip that endDriver started; the plain tool started none.
    if (screwVariant()) KitStep::sceneSound().stop();
    rt::at(screwAnimObjs, curI)->setActive(false);
    // endDriver has already counted this screw: with four slots, counts 1 to 3 bring the
    // screwdriver back and 4 ends the pass.
    if (count < static_cast<int>(SG::slotLists(*this)[group]->size()))
        screwDriver->setActive(true);
    else
        KitStep::fireStep(*this, OnComplete, 1);
}

void DragGroupTool::HideScrewAnim() {
    hideScrewAnim(0);
}

void DragGroupTool::HideScrewAnim1() {
    hideScrewAnim(1);
}

// Fires the same entry as the end of the screw pass, without needing one to have run.
void DragGroupTool::DoInvoke() {
    EM::VisibleObj(object(), false);
    KitStep::fireStep(*this, OnComplete, 1);
}

void DragGroupTool::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

void DragGroupTool::describe(rt::Schema& s) {
    describeShared(s, "OnComplete");
    // Registered here and not in describeShared, so a class that uses only the shared part does
    // not offer it.
    s.method("DoInvoke", &DragGroupTool::DoInvoke);
}

void DragGroupTool::describeShared(rt::Schema& s, const char* eventsName) {
    using C = DragGroupTool;
    s.field("arrow", &C::arrow)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("doneBtn", &C::doneBtn)
        .field("hAd", &C::hAd)
        .field("hand", &C::hand)
        .field("runObj", &C::runObj)
        .field("screwDriver", &C::screwDriver)
        .field("screwDriverHit", &C::screwDriverHit)
        .field("hitValue", &C::hitValue)
        .field("isDefaultStart", &C::isDefaultStart)
        .field("isOnebyone", &C::isOnebyone)
        .field("rewP", &C::rewP)
        .field("endObjs", &C::endObjs)
        .field("dragObjs", &C::dragObjs)
        .field("screwAnimObjs", &C::screwAnimObjs);
    SlotGroups::describeSlotGroups<C>(s)
        .field(eventsName, &C::OnComplete)
        .field("curId", &C::curId)
        .field("curGId", &C::curGId)
        .field("count", &C::count)
        .field("curI", &C::curI)
        .field("isEating", &C::isEating)
        .field("dist", &C::dist)
        .field("startPos", &C::startPos)
        .field("curSpr", &C::curSpr)
        .field("curObj", &C::curObj)
        .field("curGroupEndObjs", &C::curGroupEndObjs)
        .field("isCurGroupObjPlaced", &C::isCurGroupObjPlaced)
        .field("groupObjCount", &C::groupObjCount)
        .field("isGroupPlaced", &C::isGroupPlaced);
    s.method("StartDrag", &C::StartDrag)
        .method("BeginDragGroup", &C::BeginDragGroup)
        .method("Drag", &C::Drag)
        .method("EndDragGroup", &C::EndDragGroup)
        .method("BeginDrag", &C::BeginDrag)
        .method("BeginDragObj", &C::BeginDragObj)
        .method("DragObj", &C::DragObj)
        .method("EndDragDriver", &C::EndDragDriver)
        .method("EndDragDriver1", &C::EndDragDriver1)
        .method("EnableScewDriver", &C::EnableScewDriver)
        .method("HideScrewAnim", &C::HideScrewAnim)
        .method("HideScrewAnim1", &C::HideScrewAnim1)
        .method("EndCheck", &C::EndCheck)
        .method("EndLevelActivity", &C::EndLevelActivity)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
