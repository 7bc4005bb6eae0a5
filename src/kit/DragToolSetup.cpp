/*
 * Handles a set of pieces that each belong on one place, paired by index across parallel lists.
 * onBegin() writes each piece's index into its name, BeginDrag() reads it back into curId, and the
 * rest of the drag uses curId to find the place, sprite, animator and grid slot. EndDrag() settles
 * hit or miss, and CommonStep() counts the hits until every place is filled and OnComplete fires.
 * Only one piece is tracked at a time, through curId and curObj.
 */
#include "kit/DragToolSetup.h"

#include "kit/KitStep.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

using EM = ExtensionMethods;

namespace {

// Entry i of a per-piece list, or nothing when the list is short or the entry unset.
template <class T> T entry(const std::vector<T>& list, int i) {
    // The size is cast to int so that a negative index is compared as a signed number. In a list
    // of 3, index 2 gives the last entry and index 3 gives T{}, which is a null reference for the
    // object and sprite lists.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : T{};
}

} // namespace

// Used for both the entrance and the exit, so the same object slides in and out: the panel if
// there is one, otherwise the script's own object.
rt::SceneObject& DragToolSetup::slider() {
    return panel ? *panel : object();
}

void DragToolSetup::onBegin() {
    // Replaces whatever names the pieces had, before the start check, since BeginDrag() identifies
    // a piece by its name alone. The third piece becomes "2".
    for (int i = 0; i < static_cast<int>(dragObjs.size()); ++i) dragObjs[i]->name = std::to_string(i);
    EM::Active(endObjs, false);
    EM::EnableDrag(object(), false);
    if (!defaultStart) return;
    if (!isFirstMove) {
        StartTool();
        return;
    }
    EM::moveTo(slider(), *rt::at(movePoses, 0), *rt::at(movePoses, 1), 1, object(), "StartTool");
}

void DragToolSetup::StartTool() {
    KitStep::popupOrShow(*this);
}

void DragToolSetup::ShowTool() {
    // The second argument is true only for a pop-up without an entrance slide, so the two
    // entrances are not combined.
    KitStep::showTool(object(), ispopUp && !isFirstMove, object().localScale().x, isDragStart, nullptr,
                      nullptr);
    // The hint demonstrates only the first piece and its place, whichever piece the player then
    // picks up.
    if (!endObjs.empty()) KitStep::hintLoop(hand, *rt::at(dragObjs, 0), endObjs[0]);
}

void DragToolSetup::BeginDrag(rt::SceneObject* piece) {
    if (!isDragStart) return;
    KitStep::hideHint(hand);
    // A piece whose name is not an index, for instance one that is missing from dragObjs, faults
    // with its path instead of being paired with a wrong place.
    std::optional<int> id = parseIndex(piece->name);
    if (!id) rt::fault(piece->path() + ": a piece is named by its index");
    curId = *id;
    curObj = piece;
    Pos = piece->position();
    rt::Ref<rt::SceneObject> hitPoint = entry(dragHitObjs, curId);
    // A piece without its own hit point is measured from the piece itself.
    curHitObj = hitPoint ? hitPoint : curObj;
    KitStep::turnTo(*piece, startRotateZ);
    KitStep::swapSprite(*piece, entry(dragSprs, curId), mySpr);
    KitStep::animate(entry(animators, curId), true);
    KitStep::lift(*piece, dragParent, tempParent, childIndex);
    rt::at(endObjs, curId)->setActive(true);
    // The preview is a relative step: a place at alpha 1 drops to 0.5 here and EndDrag() adds 0.5
    // back on either outcome. Each lowering needs exactly one raise while curId is unchanged, or
    // the place's alpha drifts.
    placeAlpha(-0.5f);
    piece->setAsLastSibling();
}

void DragToolSetup::placeAlpha(float by) {
    rt::SceneObject& place = *rt::at(endObjs, curId);
    EM::setAlpha(place, EM::getAlpha(place) + by);
}

void DragToolSetup::onDrag() {
    // curObj is null until the first BeginDrag(), so a drag event arriving before it has nothing
    // to move.
    if (isDragStart && curObj) EM::getMousePosition(*curObj);
}

void DragToolSetup::EndDrag() {
    if (!isDragStart || !curObj) return;
    rt::SceneObject& place = *rt::at(endObjs, curId);
    if (KitStep::hit(*curHitObj, place, hitValue, dist)) {
        curObj->setActive(false);
        // The grid slot is optional: with a short or unset gridObjs entry, only the piece itself
        // is hidden.
        if (rt::Ref<rt::SceneObject> slot = entry(gridObjs, curId)) slot->setActive(false);
        place.setActive(true);
        placeAlpha(0.5f);
        // On the last piece this can fire OnComplete at once, before the reveal below and before
        // the piece is put back under its parent. Listeners cannot count on either having
        // happened.
        CommonStep();
        PlayReveal(&place);
    } else {
        KitStep::restoreSprite(*curObj, entry(dragSprs, curId), mySpr);
        place.setActive(false);
        // The place is hidden again, but its alpha still has to be restored; otherwise a second
        // try would lower it from 0.5 to 0 and show no preview.
        placeAlpha(0.5f);
    }
    KitStep::animate(entry(animators, curId), false);
    // The return home runs after a hit too, so a placed piece ends up hidden at its old position,
    // upright and out of the drag parent.
    curObj->setPosition(Pos);
    KitStep::putBack(*curObj, dragParent, tempParent, childIndex);
    KitStep::turnTo(*curObj, 0);
}

// Counts hits against the number of places, not pieces: with 4 places the fourth hit finishes, in
// whatever order they were filled.
void DragToolSetup::CommonStep() {
    ++count;
    if (count < static_cast<int>(endObjs.size())) return;
    if (isLastHide) object().setActive(false);
    if (isLastMove) {
        EM::moveTo(slider(), *rt::at(movePoses, 1), *rt::at(movePoses, 0), 1, object(), "DoInvoke");
        // The slide-out is given DoInvoke() to fire OnComplete, so returning here keeps the event
        // from firing twice.
        return;
    }
    OnComplete.invoke();
}

void DragToolSetup::PlayReveal(rt::SceneObject* obj) {
    KitStep::reveal(KitStep::sceneSound(), *rt::Ref<rt::SceneObject>(obj), rewP);
}

void DragToolSetup::DoInvoke() {
    OnComplete.invoke();
}

void DragToolSetup::setSounds() {
    KitStep::sceneSound().atOnce(soundIndex);
}

void DragToolSetup::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

void DragToolSetup::describe(rt::Schema& s) {
    using C = DragToolSetup;
    s.field("soundIndex", &C::soundIndex)
        .field("dragId", &C::dragId)
        .field("hitValue", &C::hitValue)
        .field("startRotateZ", &C::startRotateZ)
        .field("defaultStart", &C::defaultStart)
        .field("isLastHide", &C::isLastHide)
        .field("isFirstMove", &C::isFirstMove)
        .field("isLastMove", &C::isLastMove)
        .field("isRuntimeSprChange", &C::isRuntimeSprChange)
        .field("ispopUp", &C::ispopUp)
        .field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("doneBtn", &C::doneBtn)
        .field("hAd", &C::hAd)
        .field("panel", &C::panel)
        .field("myPopup", &C::myPopup)
        .field("rewP", &C::rewP)
        .field("dragParent", &C::dragParent)
        .field("dragSprs", &C::dragSprs)
        .field("dragObjs", &C::dragObjs)
        .field("dragHitObjs", &C::dragHitObjs)
        .field("endObjs", &C::endObjs)
        .field("movePoses", &C::movePoses)
        .field("animators", &C::animators)
        .field("gridObjs", &C::gridObjs)
        .field("OnComplete", &C::OnComplete)
        .field("childIndex", &C::childIndex)
        .field("curId", &C::curId)
        .field("count", &C::count)
        .field("dist", &C::dist)
        .field("isDragStart", &C::isDragStart)
        .field("Pos", &C::Pos)
        .field("mySpr", &C::mySpr)
        .field("tempParent", &C::tempParent)
        .field("curObj", &C::curObj)
        .field("curHitObj", &C::curHitObj);
    // StartTool and DoInvoke are also handed to moveTo() as strings, so a rename has to cover
    // those calls as well.
    s.method("StartTool", &C::StartTool)
        .method("ShowTool", &C::ShowTool)
        .method("BeginDrag", &C::BeginDrag)
        .method("onDrag", &C::onDrag)
        .method("EndDrag", &C::EndDrag)
        .method("CommonStep", &C::CommonStep)
        .method("PlayReveal", &C::PlayReveal)
        .method("DoInvoke", &C::DoInvoke)
        .method("ChangeSpr", &C::ChangeSpr)
        .method("SetLowAlpha", &C::SetLowAlpha)
        .method("setSounds", &C::setSounds)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
