/*
 * Runs a two-stage scene in which each stage's end check can start the next. A dropped item is
 * matched to a zone by the group number read back from names given at the start, and once enough
 * items are placed the cleaning can begin. There tempArr2 holds the tool numbers in order, curBtn
 * points at the next entry, and rub says which tools may clean. A drag goes through BeginClean,
 * onDrag and EndClean, with scaleVal keeping the progress until the tool is finished and
 * checkCleaningEnd brings in the next.
 */
#include "kit/CleaningManager.h"

#include "kit/GroupNames.h"
#include "kit/KitStep.h"
#include "kit/RubPass.h"
#include "kit/SortStep.h"
#include "kit/ToolOrder.h"
#include "platform/core/Index.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

using EM = ExtensionMethods;
using rt::SceneObject;

namespace {

constexpr float kDone = 0.98f;
// An item dropped nearer than this to a zone of its group is put away.
constexpr float kZoneReach = 2.0f;

// Each tool's fixed rule: its spots, whether it paints them in, reach, change, the partner
// change on dirtyMud, and the particles per touched spot.
enum class Spots { None, Dust, Spray, Floor, Dummy };
struct ToolRule {
    Spots spots = Spots::None;
    bool plus = false;
    float reach = 0;
    float change = 0;
    float mud = 0;
    int particles = 0;
};
// Numbers without a case, such as 4, 5 and 7, get the empty rule, and onDrag then only moves the
// tool. Tools 1 and 2 work on the same sprayWater list: 1 with plus set, 2 without it and with a
// negative change for dirtyMud.
ToolRule ruleOf(int id) {
    switch (id) {
    case 0:
        return {Spots::Dust, false, 1.5f, 0.005f, 0, 1};
    case 1:
        return {Spots::Spray, true, 1.5f, 0.2f, 0, 1};
    case 2:
        return {Spots::Spray, false, 1.5f, 0.005f, -0.005f, 1};
    case 3:
        return {Spots::Floor, false, 3.0f, 0.005f, 0, 1};
    case 6:
    case 8:
    case 9:
        return {Spots::Dummy, true, 3.5f, 0.005f, 0, 0};
    default:
        return {};
    }
}

} // namespace

void CleaningManager::onBegin() {
    settingMngr = KitStep::panelHub();
    callRepeating("GetDate", 0, 1);
    for (auto& item : DragObjects) {
        SortStep::checkCanvasGroup(*item);
        EM::EnableDrag(*item, false);
    }
    if (cleanObjPanel)
        cleanObjPanel->setActive(false);
    else
        ErrorThrow("Cleaning Object Panel not set");
    for (auto& tool : CleanObjects) {
        SortStep::checkCanvasGroup(*tool);
        EM::EnableDrag(*tool, false);
        tool->setActive(false);
    }
    EM::Active(DragEndObjs, false);
    EM::Active(CleanPopup, false);
    // The names given here carry the numbers the drag relies on: beginDragItems splits a piece's
    // name into group and index, and EndDragItems reads a zone's number from its name. Renaming
    // these objects later would break the matching.
    tempArr = GroupNames::parseCounts(dragItemsSeperator);
    GroupNames::namePieces(DragObjects, tempArr, curStep, prevStep);
    GroupNames::namePlaces(DragHit);
    if (isSelfStart) InitGame();
}

void CleaningManager::GetDate() {
    rt::LocalDateTime now = rt::localNow();
    hours = now.hours();
    mins = now.minutes();
    secs = now.seconds();
    // Six degrees for each second or minute and thirty for each hour, so 15 seconds gives -90. The
    // hour needs no reduction to twelve: 14 gives -420, the same angle as -60 for 2 o'clock.
    EM::SetRotation(*secondStick, 0, 0, -6.f * secs);
    EM::SetRotation(*MinuteStick, 0, 0, -6.f * mins);
    EM::SetRotation(*HourStick, 0, 0, -30.f * hours);
}

void CleaningManager::InitGame() {
    EM::popUp(*popup, 0, 1, 2);
    if (!isDragObjAtStart) {
        startCleaningProcess();
        return;
    }
    ErrorThrow("DRAG AND DROP STARTED");
    if (isPopupAvailable) {
        if (dragItemPopup)
            dragItemPopup->setActive(true);
        else
            ErrorThrow("Drag Item Popup Not Set");
    }
    if (DragObjects.empty())
        ErrorThrow("Drag Objects Not Set");
    else
        EM::EnableDrag(DragObjects, true);
    // The items can already be dragged by now, so a scene without the arrow loses just the hint,
    // not the stage.
    if (!handArrow) {
        ErrorThrow("Arrow Hand Item Not Set");
        return;
    }
    if (!DragObjects.empty() && DragObjects[0])
        EM::arrowhandAnim(*handArrow, *DragObjects[0], *rt::at(DragEndObjs, 0), 1.5f);
    else
        ErrorThrow("Drag Objects Not Set");
}

void CleaningManager::beginDragItems(SceneObject* item) {
    KitStep::hideHint(handArrow);
    if (DragObjects.empty()) {
        ErrorThrow("Drag Object Not Set");
        return;
    }
    // A name that doesn't split into group and index clears curObj, which makes onDragItems and
    // EndDragItems ignore the gesture instead of moving the item picked up before.
    std::optional<GroupNames::GroupIndex> id = GroupNames::split(item->name);
    if (!id) {
        curObj.reset();
        return;
    }
    curObj = rt::Ref<SceneObject>(item);
    curDragID = id->group;
    curEndID = id->index;
    Pos = curObj->position();
}

void CleaningManager::onDragItems() {
    if (!DragObjects.empty() && curObj) EM::getMousePosition(*curObj);
}

void CleaningManager::EndDragItems() {
    if (!curObj) return;
    if (DragHit.empty()) {
        ErrorThrow("Drag Hit Object Not Set");
    } else {
        for (auto& zone : DragHit) {
            float d = EM::getDistance(*curObj, *zone);
            rt::logLine(rt::toText(d));
            // A zone whose name has no number yields an empty optional, which never equals
            // curDragID, so it is passed over. An item of group 2 let go 1.5 away from zone 2 is
            // taken; at exactly 2.0 it is not.
            if (d >= kZoneReach || parseIndex(zone->name) != curDragID) continue;
            SortStep::playStar(*this);
            curObj->setActive(false);
            if (rt::Ref<SceneObject> end = SortStep::entry(DragEndObjs, curEndID))
                end->setActive(true);
            else
                ErrorThrow("Drag End Item Not Set");
            ++dragCount;
            KitStep::showCount(dragCountText, dragCount, "/", 15);
            KitStep::Sound{settingMngr}.reveal();
            break;
        }
        checkDragItemEnd();
    }
    curObj->setPosition(Pos);
}

void CleaningManager::checkDragItemEnd() {
    if (DragObjects.empty() || dragCount < static_cast<int>(DragObjects.size())) return;
    EM::popUp(*popup, 1, 0, 2);
    ErrorThrow("DRAG AND DROP FINISHED");
    if (onCompleteDragItem.boundCount() > 0) onCompleteDragItem.invoke();
    if (proceedToClean) startCleaningProcess();
}

void CleaningManager::startCleaningProcess() {
    ErrorThrow("CLEANING PROCESS STARTED");
    for (auto& icon : cleanIconBtn) SortStep::checkCanvasGroup(*icon);
    GroupNames::namePlaces(CleanObjects);
    // rub gets one flag for each tool, all off, before EnableObj sets one. With an empty
    // cleaningOrder both lists keep what they held, so an empty tempArr2 starts no tool outside
    // icon mode.
    if (!cleaningOrder.empty()) {
        tempArr2 = ToolOrder::parse(cleaningOrder, static_cast<int>(CleanObjects.size()), *this);
        rub.assign(CleanObjects.size(), false);
    }
    if (isIconClean) {
        EnableBtn();
        cleanObjPanel->setActive(true);
        for (auto& icon : cleanIconBtn) EM::popUp(*icon, 0, 1, 1);
    } else if (curBtn < static_cast<int>(tempArr2.size())) {
        // curBtn moves on as soon as a tool is started. For the order 2, 0 it is 1 while tool 2
        // works; checkCleaningEnd then starts tool 0 and leaves it at 2, which marks the end.
        EnableObj(tempArr2[curBtn]);
        ++curBtn;
    }
}

// Turns all icons off first, so that just the icon of the next tool in tempArr2 can be dragged.
// The tool's rub flag isn't set here; until EnableObj runs with that number, onDrag ignores the
// tool.
void CleaningManager::EnableBtn() {
    EM::EnableDrag(cleanIconBtn, false);
    EM::EnableDrag(*rt::at(cleanIconBtn, rt::at(tempArr2, curBtn)), true);
    ++curBtn;
}

void CleaningManager::EnableObj(int n) {
    ToolOrder::arm(*rt::at(CleanObjects, n));
    if (isPopupAvailable) {
        if (rt::Ref<SceneObject> p = SortStep::entry(CleanPopup, n))
            p->setActive(true);
        else
            ErrorThrow("Clean Popup Not Set");
    }
    rt::at(rub, n) = true;
}

// Null covers a tool number outside the list as well as an empty entry, so callers need just one
// test.
SceneObject* CleaningManager::spray() {
    if (curID < 0 || curID >= static_cast<int>(CleanParticle.size()) || !CleanParticle[curID]) return nullptr;
    return &CleanParticle[curID]->object();
}

void CleaningManager::BeginClean(SceneObject* tool) {
    // A tool whose name has no number is ignored, and the former curID and curObj stay. scaleVal
    // isn't reset, so a tool put down halfway and picked up again resumes at its progress.
    std::optional<int> id = parseIndex(tool->name);
    if (!id) return;
    curID = *id;
    curObj = rt::Ref<SceneObject>(tool);
    Pos = curObj->position();
    if (loader)
        loader->setActive(true);
    else
        ErrorThrow("Progress Loader Not Set");
    if (SceneObject* s = spray()) s->setActive(true);
    setSounds(curID);
    rt::Ref<SceneObject> tip = SortStep::entry(CleanHit, curID);
    curCleanHit = tip ? tip : curObj;
}

void CleaningManager::onDrag() {
    if (curID < 0 || curID >= static_cast<int>(rub.size()) || !rub[curID]) return;
    EM::getMousePosition(*curObj);
    // Tool 0 cleans only while showerMode is 0. ProgressEndCheck raises it when tool 0 is
    // finished; after that the tool can still follow the pointer but takes no spots.
    if (curID == 0 && showerMode != 0) return;
    ToolRule tool = ruleOf(curID);
    const Objects none;
    const Objects* spots = nullptr;
    switch (tool.spots) {
    case Spots::Dust:
        spots = &dust1;
        break;
    case Spots::Spray:
        spots = &sprayWater;
        break;
    case Spots::Floor:
        spots = &floorWater;
        break;
    case Spots::Dummy:
        spots = &dummy;
        break;
    case Spots::None:
        return;
    }
    RubPass::Rule rule;
    rule.plus = tool.plus;
    rule.reach = tool.reach;
    rule.change = tool.change;
    rule.partnerChange = tool.mud;
    rule.checkEachTaken = true;
    RubPass::Hooks hooks;
    const bool trace = curID == 1;
    if (trace)
        hooks.taken = [](int i, float d) {
            if (i == 1) rt::logLine(rt::toText(d));
        };
    hooks.touched = [this, tool, trace](SceneObject&) {
        // Tools 0 to 3 emit here, so each needs its own entry in CleanParticle; 6, 8 and 9 have a
        // count of 0 and can do without.
        if (tool.particles > 0) rt::at(CleanParticle, curID)->emit(tool.particles);
        if (trace) rt::logLine("spray");
    };
    hooks.complete = [this] { return completes(); };
    RubPass::run(rule, *curCleanHit, *spots, tool.mud != 0 ? dirtyMud : none, *bar, scaleVal, hooks);
}

bool CleaningManager::completes() {
    if (scaleVal < kDone) return false;
    ProgressEndCheck();
    // The answer has to be a plain true: ProgressEndCheck has set scaleVal back to 0 by now, so
    // testing it again would say the tool isn't finished.
    return true;
}

void CleaningManager::ProgressEndCheck() {
    if (scaleVal < kDone) return;
    if (curID == 0) ++showerMode;
    if (SceneObject* s = spray()) s->setActive(false);
    // Progress and flag are cleared before checkCleaningEnd, because that may start the same tool
    // again. With the order 1, 1, clearing rub[1] afterwards would switch off the second turn.
    scaleVal = 0;
    rt::at(rub, curID) = false;
    loader->setActive(false);
    KitStep::Sound{settingMngr}.stop();
    RubPass::resetBar(*loader, *bar);
    curObj->setPosition(Pos);
    curObj->setActive(false);
    checkCleaningEnd();
}

// Lets the tool go without ending it: scaleVal, rub and the loader stay as they are. After a
// finished tool it merely repeats the stop and the return to Pos.
void CleaningManager::EndClean() {
    if (!curObj) return;
    KitStep::Sound{settingMngr}.stop();
    curObj->setPosition(Pos);
    if (SceneObject* s = spray()) s->setActive(false);
}

void CleaningManager::checkCleaningEnd() {
    if (curBtn < static_cast<int>(tempArr2.size())) {
        // EnableBtn advances curBtn itself, so this branch must return before the increment below,
        // or one tool would be skipped.
        if (isIconClean) {
            EnableBtn();
            return;
        }
        rt::logLine(rt::toText(tempArr2[curBtn]));
        EnableObj(tempArr2[curBtn]);
        ++curBtn;
        return;
    }
    ErrorThrow("CLEANING LEVEL FINSIHED");
    if (onCompleteCleaning.boundCount() > 0) onCompleteCleaning.invoke();
}

void CleaningManager::setSounds(int n) {
    KitStep::Sound{settingMngr}.particle(n + soundStartIndex);
}

void CleaningManager::checkCanvasGroup(SceneObject* obj) {
    SortStep::checkCanvasGroup(*rt::Ref<SceneObject>(obj));
}

// Only logs, despite its name: callers run on after it, so each has to return or skip the step
// itself when data is missing.
void CleaningManager::ErrorThrow(std::string text) {
    rt::logLine(text);
}

void CleaningManager::describe(rt::Schema& s) {
    using C = CleaningManager;
    s.field("CleanObjects", &C::CleanObjects)
        .field("CleanHit", &C::CleanHit)
        .field("DragObjects", &C::DragObjects)
        .field("DragHit", &C::DragHit)
        .field("DragEndObjs", &C::DragEndObjs)
        .field("CleanPopup", &C::CleanPopup)
        .field("cleanIconBtn", &C::cleanIconBtn)
        .field("dust1", &C::dust1)
        .field("sprayWater", &C::sprayWater)
        .field("dirtyMud", &C::dirtyMud)
        .field("floorWater", &C::floorWater)
        .field("dummy", &C::dummy)
        .field("loader", &C::loader)
        .field("bar", &C::bar)
        .field("handArrow", &C::handArrow)
        .field("dragItemPopup", &C::dragItemPopup)
        .field("cleanObjPanel", &C::cleanObjPanel)
        .field("secondStick", &C::secondStick)
        .field("MinuteStick", &C::MinuteStick)
        .field("HourStick", &C::HourStick)
        .field("popup", &C::popup)
        .field("dragItemsSeperator", &C::dragItemsSeperator)
        .field("showerMode", &C::showerMode)
        .field("soundStartIndex", &C::soundStartIndex)
        .field("StarParticle", &C::StarParticle)
        .field("CleanParticle", &C::CleanParticle)
        .field("dragCountText", &C::dragCountText)
        .field("isDragObjAtStart", &C::isDragObjAtStart)
        .field("isPopupAvailable", &C::isPopupAvailable)
        .field("isSelfStart", &C::isSelfStart)
        .field("proceedToClean", &C::proceedToClean)
        .field("isIconClean", &C::isIconClean)
        .field("onCompleteDragItem", &C::onCompleteDragItem)
        .field("onCompleteCleaning", &C::onCompleteCleaning)
        .field("cleaningOrder", &C::cleaningOrder)
        .field("hours", &C::hours)
        .field("mins", &C::mins)
        .field("secs", &C::secs)
        .field("rub", &C::rub)
        .field("curID", &C::curID)
        .field("curObj", &C::curObj)
        .field("curCleanHit", &C::curCleanHit)
        .field("scaleVal", &C::scaleVal)
        .field("Pos", &C::Pos)
        .field("curDragID", &C::curDragID)
        .field("curEndID", &C::curEndID)
        .field("dragCount", &C::dragCount)
        .field("tempArr", &C::tempArr)
        .field("curStep", &C::curStep)
        .field("prevStep", &C::prevStep)
        .field("tempArr2", &C::tempArr2)
        .field("curBtn", &C::curBtn)
        .field("settingMngr", &C::settingMngr);
    s.method("GetDate", &C::GetDate)
        .method("InitGame", &C::InitGame)
        .method("beginDragItems", &C::beginDragItems)
        .method("onDragItems", &C::onDragItems)
        .method("EndDragItems", &C::EndDragItems)
        .method("checkDragItemEnd", &C::checkDragItemEnd)
        .method("startCleaningProcess", &C::startCleaningProcess)
        .method("EnableBtn", &C::EnableBtn)
        .method("EnableObj", &C::EnableObj)
        .method("BeginClean", &C::BeginClean)
        .method("onDrag", &C::onDrag)
        .method("EndClean", &C::EndClean)
        .method("ProgressEndCheck", &C::ProgressEndCheck)
        .method("checkCleaningEnd", &C::checkCleaningEnd)
        .method("setSounds", &C::setSounds)
        .method("checkCanvasGroup", &C::checkCanvasGroup)
        .method("ErrorThrow", &C::ErrorThrow);
}

} // namespace game
