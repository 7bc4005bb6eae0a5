/*
 * Takes one tool from its start through a single successful drop on endObj. EndDrag() tests the
 * drop; a hit shows the target and calls CommonStep(), which locks dragging and finishes either at
 * once or after a slide-out, both ending in DoInvoke(). A miss restores the sprite and position so
 * the player can try again. The tilt read in onBegin() is handed back at the end of each drag, hit
 * or miss.
 */
#include "kit/DragToolSingleSetup.h"

#include "kit/KitStep.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

void DragToolSingleSetup::onBegin() {
    // Read before the start and any drag can turn the tool. A tool placed at 30 degrees is later
    // settled to 30, where DragToolControlWAnim settles to 0.
    startRotZ = object().eulerAngles().z;
    KitStep::startTool(*this, defaultStart);
}

void DragToolSingleSetup::StartTool() {
    KitStep::popupOrShow(*this);
}

void DragToolSingleSetup::ShowTool() {
    // The current x scale is passed on, so a tool that is not at scale 1 keeps its own size. Hand
    // and target go along too, so no separate hint call follows.
    KitStep::showTool(*curObj, defaultStart && !isFirstMove, curObj->localScale().x, isDragStart, hand,
                      endObj);
}

void DragToolSingleSetup::BeginDrag() {
    if (!isDragStart) return;
    KitStep::hideHint(hand);
    KitStep::liftTool(*this, true);
}

void DragToolSingleSetup::onDrag() {
    if (isDragStart) EM::getMousePosition(*curObj);
}

void DragToolSingleSetup::EndDrag() {
    if (!isDragStart) return;
    if (KitStep::hit(*curHitObj, *endObj, hitValue, dist)) {
        // Made invisible but kept active, because CommonStep() decides whether the tool still has
        // to take part in a slide-out.
        EM::VisibleObj(*curObj, false);
        endObj->setActive(true);
        // Without a slide-out this fires OnComplete before the sound or reveal below, so listeners
        // run first.
        CommonStep();
        if (isDrop)
            KitStep::sceneSound().drop();
        else
            PlayReveal(endObj.get());
    } else {
        KitStep::restoreSprite(*curObj, dragSpr, mySpr);
        // Only a miss returns the tool to Pos; after a hit it stays where it was dropped.
        curObj->setPosition(Pos);
    }
    KitStep::settleTool(*this, startRotZ);
}

void DragToolSingleSetup::CommonStep() {
    KitStep::sceneSound().drop();
    // Dragging is switched off on both the tool and the script's own object, as curObj need not be
    // that object, so neither can be dragged to a second completion.
    EM::EnableDrag(*curObj, false);
    EM::EnableDrag(object(), false);
    if (isLastMove) {
        // The slide moves the parent rather than the tool, so whatever else sits under that parent
        // moves with it.
        rt::SceneObject& parent = KitStep::homeParent(*curObj, dragParent, tempParent);
        KitStep::slideOut(parent, parent, *startPos, *curObj, "DoInvoke");
        // DoInvoke() was passed by name to the slide-out, so completion must not also be run here.
        return;
    }
    curObj->setActive(false);
    DoInvoke();
}

void DragToolSingleSetup::PlayReveal(rt::SceneObject* obj) {
    KitStep::reveal(KitStep::sceneSound(), *rt::Ref<rt::SceneObject>(obj), rewP);
}

void DragToolSingleSetup::DoInvoke() {
    OnComplete.invoke();
    // The event comes first and the hiding second. Without a slide-out CommonStep() has already
    // deactivated the tool, so isLastHide makes its difference after a slide-out.
    if (isLastHide) curObj->setActive(false);
}

void DragToolSingleSetup::setSounds() {
    KitStep::sceneSound().atOnce(soundIndex);
}

void DragToolSingleSetup::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

void DragToolSingleSetup::describe(rt::Schema& s) {
    using C = DragToolSingleSetup;
    s.field("soundIndex", &C::soundIndex)
        .field("dragId", &C::dragId)
        .field("hitValue", &C::hitValue)
        .field("startRotateZ", &C::startRotateZ)
        .field("defaultStart", &C::defaultStart)
        .field("isFirstMove", &C::isFirstMove)
        .field("isLastMove", &C::isLastMove)
        .field("isLastHide", &C::isLastHide)
        .field("isDrop", &C::isDrop)
        .field("toolHit", &C::toolHit)
        .field("endObj", &C::endObj)
        .field("animator", &C::animator)
        .field("myPopup", &C::myPopup)
        .field("startPos", &C::startPos)
        .field("rewP", &C::rewP)
        .field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("doneBtn", &C::doneBtn)
        .field("hAd", &C::hAd)
        .field("bg", &C::bg)
        .field("dragParent", &C::dragParent)
        .field("dragSpr", &C::dragSpr)
        .field("OnComplete", &C::OnComplete)
        .field("childIndex", &C::childIndex)
        .field("dist", &C::dist)
        .field("isDragStart", &C::isDragStart)
        .field("Pos", &C::Pos)
        .field("mySpr", &C::mySpr)
        .field("tempParent", &C::tempParent)
        .field("curObj", &C::curObj)
        .field("curHitObj", &C::curHitObj)
        .field("startRotZ", &C::startRotZ);
    // DoInvoke is the name given to the slide-out in CommonStep(), so the two strings have to
    // match.
    s.method("StartTool", &C::StartTool)
        .method("ShowTool", &C::ShowTool)
        .method("BeginDrag", &C::BeginDrag)
        .method("onDrag", &C::onDrag)
        .method("EndDrag", &C::EndDrag)
        .method("CommonStep", &C::CommonStep)
        .method("PlayReveal", &C::PlayReveal)
        .method("DoInvoke", &C::DoInvoke)
        .method("setSounds", &C::setSounds)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
