/*
 * Runs a tool that is dragged onto a target and, on a hit, shows a set of animation objects for a
 * set time. EndDrag() decides between hit and miss; a hit schedules StopAnimation(), which hides
 * the objects, settles how the tool leaves and fires OnComplete, directly or through DoInvoke()
 * after a slide-out. The drag handlers share isDragStart and do nothing while it is false.
 */
#include "kit/DragToolControlWAnim.h"

#include "kit/KitStep.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

void DragToolControlWAnim::onBegin() {
    // With no target assigned, the first animation object doubles as the target, so the drop is
    // measured against an object that the next line switches off.
    if (!endHit) endHit = rt::at(animObjs, 0);
    EM::Active(animObjs, false);
    // DragToolSingleSetup passes its defaultStart flag here; the fixed true means that no setting
    // of this tool holds the start back.
    KitStep::startTool(*this, true);
}

void DragToolControlWAnim::StartTool() {
    KitStep::popupOrShow(*this);
}

void DragToolControlWAnim::ShowTool() {
    // The two null arguments are where DragToolSingleSetup hands over its hand and target. Here
    // the next line runs the hint itself, and only when there is a target to point at.
    KitStep::showTool(*curObj, !startPos, 1, isDragStart, nullptr, nullptr);
    if (endHit) EM::arrowhandAnim(*hand, *curObj, *endHit, 1);
}

void DragToolControlWAnim::BeginDrag() {
    if (!isDragStart) return;
    EM::HideHand(*hand);
    KitStep::liftTool(*this, true);
}

void DragToolControlWAnim::onDrag() {
    if (isDragStart) EM::getMousePosition(*curObj);
}

void DragToolControlWAnim::EndDrag() {
    if (!isDragStart) return;
    if (KitStep::hit(*curHitObj, *endHit, hitValue, dist)) {
        curObj->setActive(false);
        if (!animObjs.empty()) {
            EM::Active(animObjs, true);
            // A nonzero fadeTime selects the particle sound, which StopAnimation() ends with
            // stop(); at 0 there is no time for it to play, so the drop sound is used instead.
            if (fadeTime != 0)
                KitStep::sceneSound().particle(soundIndex);
            else
                KitStep::sceneSound().drop();
        }
        // Outside the animObjs check, so a hit with no animation objects still reaches
        // StopAnimation() and completes. With fadeTime 1.5 the objects stay up for that delay. The
        // method is named by string, so renaming it means changing this text too.
        callLater("StopAnimation", fadeTime);
    } else {
        KitStep::restoreSprite(*curObj, dragSpr, mySpr);
    }
    // Reached after a hit as well as a miss, so the tool is back at Pos before StopAnimation()
    // works on it.
    curObj->setPosition(Pos);
    KitStep::settleTool(*this, 0);
}

// isLastMove counts only together with isLastHide: with isLastHide false and isLastMove true there
// is no slide, and finalSpr, if set, is put on the tool instead.
void DragToolControlWAnim::StopAnimation() {
    EM::Active(animObjs, false);
    KitStep::sceneSound().stop();
    EM::EnableDrag(*curObj, false);
    if (isLastHide) {
        if (isLastMove) {
            rt::SceneObject& parent = KitStep::homeParent(*curObj, dragParent, tempParent);
            KitStep::slideOut(parent, parent, *startPos, *curObj, "DoInvoke");
            // DoInvoke() is handed to the slide-out by name and fires OnComplete; falling through
            // to the end would fire it a second time.
            return;
        }
        curObj->setActive(false);
    } else if (finalSpr) {
        EM::SetSprite(*curObj, finalSpr, 100, true);
        curObj->setPosition(Pos);
    }
    OnComplete.invoke();
}

void DragToolControlWAnim::DoInvoke() {
    OnComplete.invoke();
}

void DragToolControlWAnim::setSounds() {
    KitStep::sceneSound().atOnce(soundIndex);
}

void DragToolControlWAnim::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

void DragToolControlWAnim::describe(rt::Schema& s) {
    using C = DragToolControlWAnim;
    s.field("soundIndex", &C::soundIndex)
        .field("mixId", &C::mixId)
        .field("hitValue", &C::hitValue)
        .field("fadeTime", &C::fadeTime)
        .field("startRotateZ", &C::startRotateZ)
        .field("isFirstMove", &C::isFirstMove)
        .field("isLastMove", &C::isLastMove)
        .field("isLastHide", &C::isLastHide)
        .field("isScaleFadeForFadeObj", &C::isScaleFadeForFadeObj)
        .field("isScaleFadeForAnimObj", &C::isScaleFadeForAnimObj)
        .field("toolHit", &C::toolHit)
        .field("endHit", &C::endHit)
        .field("animator", &C::animator)
        .field("myPopup", &C::myPopup)
        .field("startPos", &C::startPos)
        .field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("doneBtn", &C::doneBtn)
        .field("hAd", &C::hAd)
        .field("dragParent", &C::dragParent)
        .field("dragSpr", &C::dragSpr)
        .field("finalSpr", &C::finalSpr)
        .field("animObjs", &C::animObjs)
        .field("OnComplete", &C::OnComplete)
        .field("childIndex", &C::childIndex)
        .field("dist", &C::dist)
        .field("isDragStart", &C::isDragStart)
        .field("Pos", &C::Pos)
        .field("mySpr", &C::mySpr)
        .field("tempParent", &C::tempParent)
        .field("curObj", &C::curObj)
        .field("curHitObj", &C::curHitObj);
    // StopAnimation and DoInvoke are also passed as strings in this class, so the registered names
    // and those strings have to stay the same.
    s.method("StartTool", &C::StartTool)
        .method("ShowTool", &C::ShowTool)
        .method("BeginDrag", &C::BeginDrag)
        .method("onDrag", &C::onDrag)
        .method("EndDrag", &C::EndDrag)
        .method("StopAnimation", &C::StopAnimation)
        .method("DoInvoke", &C::DoInvoke)
        .method("setSounds", &C::setSounds)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
