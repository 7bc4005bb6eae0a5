/*
 * Runs a dressing panel in which a dragged piece changes the picture of part. onBegin hides the
 * panel and restores a saved choice, and StartPanel brings it in and starts the hand hint.
 * BeginDrag takes curId from the piece's name, and EndDrag uses that number to pick from partSprs
 * and dragSprs. FromDone closes the panel through DoLevelEnd, which raises OnComplete directly or
 * by way of DoInvoke.
 */
#include "kit/SimpleDressup.h"

#include "kit/DressLook.h"
#include "kit/KitStep.h"
#include "kit/SlotGroups.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

using EM = ExtensionMethods;
using rt::SceneObject;

namespace {

constexpr float kWipeTime = 1.0f;
constexpr float kPopTime = 0.7f;

} // namespace

void SimpleDressup::onBegin() {
    object().setActive(false);
    if (isSpriteGetMode) {
        bool ok = false;
        // The index may be used only when ok comes back true. This reads partSprs as set in the
        // scene, before stylePictures can replace the list.
        int s = DressLook::savedItem(*this, DressLook::key(levelMode), 0, static_cast<int>(partSprs.size()), ok);
        if (ok) {
            if (partDummy) EM::SetSprite(*partDummy, partSprs[s], 100, false);
            EM::SetSprite(*part, partSprs[s], 100, true);
        }
    }
    if (isDefaultStart) StartPanel();
}

void SimpleDressup::StartPanel() {
    object().setActive(true);
    // Fetched here for the sounds in EndDrag and LevelEnd, so StartPanel has to come before both.
    settingsMngr = KitStep::panelHub();
    // Pose 1 is the open place and pose 0 the one used for leaving. When the panel slides in, the
    // hand waits for the end of the move.
    if (isFirstMove)
        EM::moveToEffect(object(), object(), *rt::at(movePoses, 1), 22, 1, object(), "StartHand");
    else
        StartHand();
    if (isSprChangeMode) stylePictures();
}

void SimpleDressup::stylePictures() {
    const int n = static_cast<int>(panelProps.size());
    const int total = static_cast<int>(partTotalSprs.size());
    // partTotalSprs holds the styles one after another, n pictures each. With n = 4 and 12
    // pictures, style 2 needs (2 + 1) * 4 = 12 and fits, while style 3 needs 16 and does not.
    const auto fits = [&](int style) { return style >= 0 && (style + 1) * n <= total; };
    styleId = rt::runtime().keyStore().readInt(levelMode, 1);
    if (!fits(styleId)) {
        std::string where = "SimpleDressup on " + object().path() + ": style " + rt::toText(styleId);
        // If the fallback does not fit either, the method leaves before partSprs is touched.
        if (!fits(1)) {
            rt::logLine(where + " and style 1 have no pictures here; the pictures stay");
            return;
        }
        rt::logLine(where + " has no pictures here; style 1 shown");
        styleId = 1;
    }
    // partSprs is replaced along with the panel pictures, so a drop dresses part in the style the
    // panel shows.
    partSprs.assign(n, nullptr);
    for (int i = 0; i < n; ++i) {
        // Style 2 with n = 4 takes entries 8 to 11.
        partSprs[i] = partTotalSprs[styleId * n + i];
        EM::SetSprite(*panelProps[i], partSprs[i], 100, true);
    }
}

void SimpleDressup::StartHand() {
    KitStep::hintLoop(hand, object(), part);
}

void SimpleDressup::BeginDrag(SceneObject* obj) {
    KitStep::hideHint(hand);
    curObj = rt::Ref<SceneObject>(obj);
    // Hidden by alpha while the ghost stands in for it; EndDrag sets the alpha back to 1.
    EM::setAlpha(*obj, 0);
    curSpr = EM::GetSprite(*obj);
    // A name without a number leaves curId from the previous drag in place.
    if (std::optional<int> id = parseIndex(obj->name)) curId = *id;
    startPos = obj->position();
    runObj->setRotation(obj->rotation());
    runObj->setLocalScale(obj->localScale());
    // With 3 entries in dragSprs, piece 5 has none of its own and the ghost carries the picture of
    // the piece.
    bool ownPicture = curId >= 0 && curId < static_cast<int>(dragSprs.size());
    EM::SetSprite(*runObj, ownPicture ? dragSprs[curId] : curSpr, 100, true);
}

void SimpleDressup::Drag() {
    SlotGroups::followGhost(*this);
}

void SimpleDressup::EndDrag() {
    if (!curObj) return;
    if (KitStep::hit(*runObj, *part, hitValue, dist)) {
        // Both lists are tested before anything changes, because partSprs is indexed by curId
        // further down without another check. An empty dragSprs is allowed and skips its test.
        if (!SlotGroups::dropTarget(*this, partSprs, "partSprs")) return;
        if (!dragSprs.empty() && !SlotGroups::dropTarget(*this, dragSprs, "dragSprs")) return;
        if (extra) extra->setActive(false);
        if (partDummy) {
            // isFirst is still false on the first drop, which leaves the dummy's picture alone.
            // Later drops copy the old picture of part to the dummy, and this must happen before
            // part gets its new one, so that the wipe reveals new over old.
            if (isFirst) EM::SetSprite(*partDummy, EM::GetSprite(*part), 100, true);
            isFirst = true;
            DressLook::wipe(*part, kWipeTime, *this, "FillUpdate", "HideDummy");
        } else if (isPopMode) {
            EM::popUp(*part, 0, 1, kPopTime);
        }
        if (endAnimObj) {
            EM::Play(*endAnimObj, "Anim", true);
            // An animated end object needs a dragSprs entry for this piece, although the list may
            // otherwise be empty.
            EM::SetSprite(*endAnimObj, rt::at(dragSprs, curId), 100, true);
        }
        EM::SetSprite(*part, partSprs[curId], 100, true);
        // Stored under the same key that onBegin reads.
        if (isSpriteSetMode) DressLook::save(DressLook::key(levelMode), curId);
        KitStep::reveal(KitStep::Sound{settingsMngr}, *part, rewP);
        doneBtn->setActive(true);
    }
    // Reached after a hit too, so the piece is back in the panel and can be chosen again.
    EM::setAlpha(*curObj, 1);
    runObj->setActive(false);
}

void SimpleDressup::FillUpdate(float v) {
    EM::FillValue(*part, v);
}

void SimpleDressup::HideDummy() {
    if (partDummy) partDummy->setActive(false);
    if (endAnimObj) endAnimObj->setActive(false);
}

void SimpleDressup::FromDone() {
    // The button goes first, so it cannot be pressed again while the panel shrinks.
    doneBtn->setActive(false);
    EM::popUp(object(), 1, 0, kPopTime, object(), "DoLevelEnd");
}

void SimpleDressup::DoLevelEnd() {
    EM::EnableDrag(object(), false);
    // Without isLastHide the event is raised here and the object stays active. Otherwise the panel
    // first moves to pose 0 and DoInvoke raises it, so one closing raises it once either way.
    if (!isLastHide) {
        OnComplete.invoke();
        return;
    }
    EM::moveToEffect(object(), object(), *rt::at(movePoses, 0), 22, 1, object(), "DoInvoke");
}

void SimpleDressup::DoInvoke() {
    // Hidden before the event, so a listener that shows the panel again is not undone.
    object().setActive(false);
    OnComplete.invoke();
}

void SimpleDressup::LevelEnd() {
    KitStep::levelFinished(KitStep::Sound{settingsMngr}, nextBtn, moreBtn, hAd);
}

void SimpleDressup::describe(rt::Schema& s) {
    using C = SimpleDressup;
    s.field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("hAd", &C::hAd)
        .field("runObj", &C::runObj)
        .field("doneBtn", &C::doneBtn)
        .field("part", &C::part)
        .field("partDummy", &C::partDummy)
        .field("endAnimObj", &C::endAnimObj)
        .field("extra", &C::extra)
        .field("rewP", &C::rewP)
        .field("hitValue", &C::hitValue)
        .field("isDefaultStart", &C::isDefaultStart)
        .field("isSpriteGetMode", &C::isSpriteGetMode)
        .field("isSpriteSetMode", &C::isSpriteSetMode)
        .field("isLastHide", &C::isLastHide)
        .field("isPopMode", &C::isPopMode)
        .field("isSprChangeMode", &C::isSprChangeMode)
        .field("isFirstMove", &C::isFirstMove)
        .field("levelMode", &C::levelMode)
        .field("panelProps", &C::panelProps)
        .field("movePoses", &C::movePoses)
        .field("partSprs", &C::partSprs)
        .field("dragSprs", &C::dragSprs)
        .field("partTotalSprs", &C::partTotalSprs)
        .field("OnComplete", &C::OnComplete)
        .field("curId", &C::curId)
        .field("count", &C::count)
        .field("styleId", &C::styleId)
        .field("dist", &C::dist)
        .field("isFirst", &C::isFirst)
        .field("startPos", &C::startPos)
        .field("curSpr", &C::curSpr)
        .field("curObj", &C::curObj)
        .field("settingsMngr", &C::settingsMngr);
    // StartHand, FillUpdate, HideDummy, DoLevelEnd and DoInvoke are also passed as callback names
    // above, so those strings have to match the ones registered here.
    s.method("StartPanel", &C::StartPanel)
        .method("StartHand", &C::StartHand)
        .method("BeginDrag", &C::BeginDrag)
        .method("Drag", &C::Drag)
        .method("EndDrag", &C::EndDrag)
        .method("FillUpdate", &C::FillUpdate)
        .method("HideDummy", &C::HideDummy)
        .method("FromDone", &C::FromDone)
        .method("DoLevelEnd", &C::DoLevelEnd)
        .method("DoInvoke", &C::DoInvoke)
        .method("LevelEnd", &C::LevelEnd);
}

} // namespace game
