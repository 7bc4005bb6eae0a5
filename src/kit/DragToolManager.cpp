/*
 * Lets one tool carry items to a set of slots, one item per trip. ToolDrag() catches an item,
 * ToolEndDrag() looks for a slot that accepts it, and a delivery ends in HitActivity(), which
 * readies the tool for the next trip or finishes the step. isCatched ties these together: while it
 * is set no other item can be caught, and without it no slot is filled. StartDragTool() has to run
 * before the first drag, since it records the tool's home and fetches the settings manager used
 * for sound.
 */
#include "kit/DragToolManager.h"

#include "kit/KitStep.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

void DragToolManager::onBegin() {
    // Feeds only the counter text; HitActivity() ends the step by the number of endItems. With 5
    // items and 3 slots the text counts towards 5 while the third delivery finishes.
    totalCount = static_cast<int>(items.size());
    // Without isDefaultStart the tool waits for an outside call to StartDragTool(), with the total
    // already set.
    if (!isDefaultStart) return;
    if (isFirstMove)
        EM::moveTo(*moveObj, *rt::at(movePoses, 0), *rt::at(movePoses, 1), 1, object(), "StartDragTool");
    else
        StartDragTool();
}

void DragToolManager::StartDragTool() {
    rt::logLine("pp");
    settingsMngr = KitStep::panelHub();
    // A local position, to be given back through setLocalPosition() in HitActivity(). It must not
    // be mixed up with pos, which is a world position.
    toolstartPos = toolObj->localPosition();
    toolObj->setActive(true);
    EM::VisibleObj(*toolObj, true);
    EM::arrowhandAnim(*hand, *toolObj, *rt::at(items, 0), 1);
    // One cleared flag per slot. receivingSlot() ignores slots that have no flag, so individual
    // mode accepts nothing until this has run.
    if (isIndividualEndHitMode) isPlaced.assign(endItems.size(), false);
    UpdateCountTxt();
}

void DragToolManager::UpdateCountTxt() {
    KitStep::showCount(countTxt, curStep, "/", totalCount);
}

void DragToolManager::ToolBeginDrag() {
    hand->setActive(false);
    curObj = toolObj;
    hitObj = toolHitObj;
    // The place a release without a delivery returns to; pick() replaces it with the caught item's
    // position.
    pos = toolObj->position();
}

void DragToolManager::ToolDrag() {
    EM::getMousePosition(*curObj);
    if (isCatched) return;
    // The first item in list order within range wins, not the nearest: with pickHitValue 50 and
    // active items at 40 and 10, the one at 40 is taken if it comes first. A distance of exactly
    // 50 does not count.
    for (auto& item : items) {
        if (item->activeSelf() && EM::getDistance(*item, *hitObj) < pickHitValue) {
            pick(*item);
            return;
        }
    }
}

void DragToolManager::pick(rt::SceneObject& item) {
    isCatched = true;
    // isFirst starts false and turns true at the first catch, so the hint towards the drop place
    // is shown only once.
    if (!isFirst) {
        isFirst = true;
        EM::arrowhandAnim(*hand, item, *dropPos, 1);
    }
    curSpr = EM::GetSprite(item);
    // From here a failed drop puts the tool where the item lay, not where the drag began.
    pos = item.position();
    // Inactive items are skipped by the search in ToolDrag(), so an item cannot be caught twice.
    // The catching point then takes on its sprite, rotation and scale to look like the carried
    // item.
    item.setActive(false);
    EM::SetSprite(*hitObj, curSpr, 100, true);
    hitObj->setRotation(item.rotation());
    hitObj->setLocalScale(item.localScale());
    hitObj->setActive(true);
    KitStep::Sound{settingsMngr}.drop();
}

// In the shared mode the carried item is measured against dropPos and the slot follows from
// curStep: with dropHitHitValue 60 and curStep 2, a drop at distance 45 gives endItems[2]. In
// individual mode each unfilled slot is measured by itself and the first in range wins.
rt::SceneObject* DragToolManager::receivingSlot() {
    if (!isIndividualEndHitMode)
        return EM::getDistance(*hitObj, *dropPos) < dropHitHitValue ? rt::at(endItems, curStep).get()
                                                                    : nullptr;
    for (size_t i = 0; i < endItems.size(); ++i) {
        if (i < isPlaced.size() && !isPlaced[i] && EM::getDistance(*hitObj, *endItems[i]) < dropHitHitValue) {
            // The search itself marks the slot as filled, so call it once per drop and deliver to
            // the slot it returns.
            isPlaced[i] = true;
            return endItems[i].get();
        }
    }
    return nullptr;
}

void DragToolManager::ToolEndDrag() {
    // A miss leaves isCatched set, so the item stays on the tool and the next drag carries on with
    // it.
    rt::SceneObject* slot = isCatched ? receivingSlot() : nullptr;
    if (slot)
        deliver(*slot);
    else
        curObj->setPosition(pos);
}

void DragToolManager::deliver(rt::SceneObject& slot) {
    EM::SetSprite(slot, curSpr, 100, true);
    PlayReveal(&slot);
    HitActivity();
}

void DragToolManager::PlayReveal(rt::SceneObject* obj) {
    KitStep::reveal(KitStep::Sound{settingsMngr}, *rt::Ref<rt::SceneObject>(obj), rewP);
}

void DragToolManager::HitActivity() {
    hand->setActive(false);
    isCatched = false;
    toolObj->setLocalPosition(toolstartPos);
    toolHitObj->setActive(false);
    ++curStep;
    // Refreshed before the finish check and before curStep is reset, so the text ends on the full
    // count: with 3 items and 3 slots it stays at 3/3 although curStep goes back to 0.
    UpdateCountTxt();
    if (curStep < static_cast<int>(endItems.size())) return;
    rt::logLine("Success");
    curStep = 0;
    EM::EnableDrag(*toolObj, false);
    toolObj->setActive(false);
    // The exit runs the entrance poses in reverse, from 1 to 0, and leaves completion to
    // DoInvoke().
    if (isLastMove)
        EM::moveTo(*moveObj, *rt::at(movePoses, 1), *rt::at(movePoses, 0), 1, object(), "DoInvoke");
    else
        DoInvoke();
}

void DragToolManager::DoInvoke() {
    // The object is hidden before the event fires, so a listener that shows it again has the last
    // word.
    if (isLastHide) object().setActive(false);
    OnComplete.invoke();
}

void DragToolManager::DishCooked() {
    rt::logLine("Dish Cooked");
}

void DragToolManager::LevelFinished1() {
    KitStep::levelFinished(KitStep::Sound{settingsMngr}, nextBtn, moreBtn, hAd);
}

// isPlaced is left out of the registered fields; StartDragTool() rebuilds it from endItems.
void DragToolManager::describe(rt::Schema& s) {
    using C = DragToolManager;
    s.field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("hAd", &C::hAd)
        .field("loadingBar", &C::loadingBar)
        .field("bar", &C::bar)
        .field("dropPos", &C::dropPos)
        .field("moveObj", &C::moveObj)
        .field("toolObj", &C::toolObj)
        .field("toolHitObj", &C::toolHitObj)
        .field("rewP", &C::rewP)
        .field("countTxt", &C::countTxt)
        .field("isDefaultStart", &C::isDefaultStart)
        .field("isFirstMove", &C::isFirstMove)
        .field("isLastMove", &C::isLastMove)
        .field("isLastHide", &C::isLastHide)
        .field("isIndividualEndHitMode", &C::isIndividualEndHitMode)
        .field("pickHitValue", &C::pickHitValue)
        .field("dropHitHitValue", &C::dropHitHitValue)
        .field("items", &C::items)
        .field("endItems", &C::endItems)
        .field("movePoses", &C::movePoses)
        .field("OnComplete", &C::OnComplete)
        .field("curStep", &C::curStep)
        .field("totalCount", &C::totalCount)
        .field("dist", &C::dist)
        .field("toolstartPos", &C::toolstartPos)
        .field("isCatched", &C::isCatched)
        .field("isFirst", &C::isFirst)
        .field("pos", &C::pos)
        .field("curSpr", &C::curSpr)
        .field("curObj", &C::curObj)
        .field("hitObj", &C::hitObj)
        .field("settingsMngr", &C::settingsMngr);
    s.method("StartDragTool", &C::StartDragTool)
        .method("ToolBeginDrag", &C::ToolBeginDrag)
        .method("ToolDrag", &C::ToolDrag)
        .method("ToolEndDrag", &C::ToolEndDrag)
        .method("UpdateCountTxt", &C::UpdateCountTxt)
        .method("PlayReveal", &C::PlayReveal)
        .method("HitActivity", &C::HitActivity)
        .method("DoInvoke", &C::DoInvoke)
        .method("DishCooked", &C::DishCooked)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
