/*
 * Runs one tool from its start to its completion event. The start arms the tool either at once,
 * after a slide-in or after a popup, and the drag handlers ignore input until then. A release at
 * the target hides the tool, starts the layer tweens and schedules StopAnimation for the moment
 * they end; a miss only puts the tool back. StopAnimation then invokes OnComplete itself or leaves
 * that to DoInvoke after a slide-out. Several of these steps are reached by method name, so they
 * depend on the registration in describe.
 */
#include "kit/MixToolControl.h"

#include "kit/KitStep.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

namespace {

// The drains run side by side on the first five layers only.
constexpr int kDrained = 5;

} // namespace

void MixToolControl::onBegin() {
    // Without a target of its own, the tool is dropped on the first layer that fades in.
    if (!endHit) endHit = rt::at(fadeObjs, 0);
    EM::Active(animObjs, false);
    EM::Active(fadeObjs, false);
    KitStep::startTool(*this, defaultStart);
}

void MixToolControl::StartTool() {
    KitStep::popupOrShow(*this);
}

void MixToolControl::ShowTool() {
    // A tool with a startPos marker does not pop, whether or not it slid in. The hand and target
    // are passed empty because the hint is started on the next line.
    KitStep::showTool(*curObj, defaultStart && !startPos, 1, isMixStart, nullptr, nullptr);
    // hand is used without a test here and in BeginDrag, so it must be set.
    if (endHit) EM::arrowhandAnim(*hand, *curObj, *endHit, 1);
}

void MixToolControl::BeginDrag() {
    if (!isMixStart) return;
    EM::HideHand(*hand);
    // The sprite is swapped only on an object with a UiImage; EndDrag makes the same test before
    // it restores the sprite.
    KitStep::liftTool(*this, curObj->getPart<rt::UiImage>() != nullptr);
}

void MixToolControl::onDrag() {
    if (isMixStart) EM::getMousePosition(*curObj);
}

void MixToolControl::fadeIn(rt::SceneObject& layer) {
    if (isScaleFadeForFadeObj) {
        // Set to 0 first so that growth starts from nothing; the other branch sets full size
        // first, since a layer left at scale 0 would fade in unseen.
        EM::SetScale(layer, 0);
        EM::scaleTo(layer, 1, 1, 1, fadeTime);
    } else {
        EM::SetScale(layer, 1);
        EM::FadeTo(layer, 0, 1, fadeTime);
    }
}

void MixToolControl::drain(rt::SceneObject& layer, int k) {
    EM::SetScale(layer, 1);
    // Fill wins over scale when both flags are set, and a plain fade is used when neither is.
    if (isFillFadeForAnimObj) {
        layer.setActive(true);
        // The tween calls back by a name built from k: layer 2 reaches AnimFillUpdate2, which
        // fills animFadeObjs[2]. No such name is registered from 5 on, so those layers are shown
        // but not drained in this mode; the scale and fade modes have no such limit.
        if (k < kDrained)
            EM::ValueUpdate(layer, 1, 0, fadeTime, object(), "AnimFillUpdate" + std::to_string(k));
    } else if (isScaleFadeForAnimObj) {
        EM::scaleTo(layer, 0, 0, 0, fadeTime);
    } else {
        EM::FadeTo(layer, 1, 0, fadeTime);
    }
}

void MixToolControl::EndDrag() {
    if (!isMixStart) return;
    if (KitStep::hit(*curHitObj, *endHit, hitValue, dist)) {
        // Hidden while the layers change; StopAnimation shows it again unless isLastHide is set.
        curObj->setActive(false);
        if (!animObjs.empty()) {
            EM::Active(animObjs, true);
            // With fadeTime 2 and soundIndex 3 this plays particle sound 3; a fadeTime of 0 or
            // soundIndex 2 gives the drop sound instead. With no animObjs there is no sound.
            if (fadeTime == 0 || soundIndex == 2)
                KitStep::sceneSound().drop();
            else
                KitStep::sceneSound().particle(soundIndex);
        }
        EM::Active(fadeObjs, true);
        EM::Active(animFadeObjs, true);
        for (auto& layer : fadeObjs) fadeIn(*layer);
        for (int k = 0; k < static_cast<int>(animFadeObjs.size()); ++k) drain(*animFadeObjs[k], k);
        // Uses the same time as the tweens, so completion comes when the layers have finished.
        callLater("StopAnimation", fadeTime);
    } else if (curObj->getPart<rt::UiImage>()) {
        // Only a miss restores the sprite here. After a hit the tool is hidden, and StopAnimation
        // may give it finalSpr.
        KitStep::restoreSprite(*curObj, dragSpr, mySpr);
    }
    // Runs after a hit and a miss alike. Pos is a world position and putBack keeps world
    // placement, so it survives the change of parent in settleTool.
    curObj->setPosition(Pos);
    KitStep::settleTool(*this, 0);
}

void MixToolControl::StopAnimation() {
    EM::Active(animObjs, false);
    KitStep::sceneSound().stop();
    // Touch stays off from here on, so the finished tool cannot be dragged again unless something
    // enables it.
    EM::EnableDrag(*curObj, false);
    if (isLastHide) {
        curObj->setActive(false);
    } else {
        if (finalSpr) EM::SetSprite(*curObj, finalSpr, 100, true);
        curObj->setActive(true);
        curObj->setPosition(Pos);
    }
    // isLastMove counts only together with isLastHide, and then startPos must be set. The return
    // leaves OnComplete to DoInvoke, so that it is not invoked twice.
    if (isLastHide && isLastMove) {
        rt::SceneObject& parent = KitStep::homeParent(*curObj, dragParent, tempParent);
        KitStep::slideOut(parent, parent, *startPos, *curObj, "DoInvoke");
        return;
    }
    OnComplete.invoke();
}

// The layer number is part of the type because the tween passes nothing but the value.
template <int K> void MixToolControl::AnimFillUpdate(float v) {
    EM::FillValue(*rt::at(animFadeObjs, K), v);
}

void MixToolControl::DoInvoke() {
    OnComplete.invoke();
}

void MixToolControl::setSounds() {
    KitStep::sceneSound().atOnce(soundIndex);
}

void MixToolControl::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

namespace {

// Expands to one registration for each K, from prefix0 to prefix4.
template <int... K> void describeFills(rt::Schema& s, const char* prefix, std::integer_sequence<int, K...>) {
    (s.method(prefix + std::to_string(K), &MixToolControl::AnimFillUpdate<K>), ...);
}

} // namespace

void MixToolControl::describe(rt::Schema& s) {
    using C = MixToolControl;
    s.field("soundIndex", &C::soundIndex)
        .field("mixId", &C::mixId)
        .field("hitValue", &C::hitValue)
        .field("fadeTime", &C::fadeTime)
        .field("startRotateZ", &C::startRotateZ)
        .field("defaultStart", &C::defaultStart)
        .field("isFirstMove", &C::isFirstMove)
        .field("isLastMove", &C::isLastMove)
        .field("isLastHide", &C::isLastHide)
        .field("isScaleFadeForFadeObj", &C::isScaleFadeForFadeObj)
        .field("isScaleFadeForAnimObj", &C::isScaleFadeForAnimObj)
        .field("isFillFadeForAnimObj", &C::isFillFadeForAnimObj)
        .field("isAnimObjsfinalShow", &C::isAnimObjsfinalShow)
        .field("toolHit", &C::toolHit)
        .field("endHit", &C::endHit)
        .field("animator", &C::animator)
        .field("myPopup", &C::myPopup)
        .field("startPos", &C::startPos)
        .field("animObjs", &C::animObjs)
        .field("fadeObjs", &C::fadeObjs)
        .field("animFadeObjs", &C::animFadeObjs)
        .field("movePoses", &C::movePoses)
        .field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("doneBtn", &C::doneBtn)
        .field("hAd", &C::hAd)
        .field("dragParent", &C::dragParent)
        .field("dragSpr", &C::dragSpr)
        .field("finalSpr", &C::finalSpr)
        .field("OnComplete", &C::OnComplete)
        .field("childIndex", &C::childIndex)
        .field("dist", &C::dist)
        .field("isMixStart", &C::isMixStart)
        .field("Pos", &C::Pos)
        .field("mySpr", &C::mySpr)
        .field("tempParent", &C::tempParent)
        .field("curObj", &C::curObj)
        .field("curHitObj", &C::curHitObj);
    // StartTool, StopAnimation and DoInvoke are also written as strings where the slide-in, the
    // delay and the slide-out are set up; renaming one here alone breaks that step.
    s.method("StartTool", &C::StartTool)
        .method("ShowTool", &C::ShowTool)
        .method("BeginDrag", &C::BeginDrag)
        .method("onDrag", &C::onDrag)
        .method("EndDrag", &C::EndDrag)
        .method("StopAnimation", &C::StopAnimation)
        .method("DoInvoke", &C::DoInvoke)
        .method("setSounds", &C::setSounds)
        .method("LevelFinished1", &C::LevelFinished1);
    describeFills(s, "AnimFillUpdate", std::make_integer_sequence<int, kDrained>{});
    // These names are bound to the same methods as the line above, so FadeFillUpdate3 would also
    // fill animFadeObjs[3].
    describeFills(s, "FadeFillUpdate", std::make_integer_sequence<int, kDrained>{});
}

} // namespace game
