/*
 * Moves the object along poses with one tween while a chain of delayed calls hides the markers on
 * the way. StartAnimation starts the tween, GetTime turns its length into a time slice per point,
 * and AddPathPoint re-arms itself with that slice. DoInvoke ends the run and clears what is still
 * pending. pathCount links the two tracks: the chain raises it and OnAnim reads it.
 */
#include "kit/PathAnimControl.h"

#include "kit/KitStep.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

void PathAnimControl::onBegin() {
    if (isDefaultStart) StartAnimation();
}

void PathAnimControl::StartAnimation() {
    rt::logLine("StartAnim");
    object().setActive(true);
    rt::tweenMove(object(), {{"path", poses},
                             {"speed", animSpeed},
                             {"easetype", rt::EaseCurve::linear},
                             {"onUpdate", "OnAnim"},
                             {"onComplete", "DoInvoke"},
                             {"onCompleteTarget", object()}});
    // GetTime reads the length of the tween, so it has to run after the tween was started.
    callLater("GetTime", 0.1f);
}

void PathAnimControl::GetTime() {
    float whole = rt::tweenTime(object());
    // A path of 6 seconds with 4 points gives 1.5 seconds per marker.
    timeTravel = whole / static_cast<float>(poses.size());
    if (line) {
        line->setActive(true);
        EM::FillValue(*line, 0);
        // On the moving object, so that the end of the path stops it too.
        EM::ValueUpdate(object(), lineStartFill, lineEndFill, whole, object(), "FillUpdate");
    }
    callLater("AddPathPoint", timeTravel);
}

void PathAnimControl::AddPathPoint() {
    rt::logLine("Path Count " + rt::toText(pathCount));
    KitStep::sceneSound().particle(soundId);
    rt::at(poses, pathCount)->setActive(false);
    ++pathCount;
    // With 3 points, hiding marker 2 raises the count to 3 and the chain is not armed again.
    if (pathCount < static_cast<int>(poses.size())) callLater("AddPathPoint", timeTravel);
}

void PathAnimControl::FillUpdate(float v) {
    EM::FillValue(*line, v);
}

void PathAnimControl::OnAnim() {
    // The object takes the rotation of the next marker to be hidden. After the last one the index
    // equals the list size, hence the range test.
    if (isScissor && pathCount < static_cast<int>(poses.size()))
        object().setRotation(poses[pathCount]->rotation());
}

void PathAnimControl::DoInvoke() {
    rt::stopTweens(object());
    KitStep::sceneSound().stop();
    // A pending AddPathPoint has to go before the count is reset, or it would hide marker 0 after
    // the end.
    cancelCall();
    pathCount = 0;
    if (line) EM::FillValue(*line, 1);
    Oncomplete.invoke();
    object().setActive(false);
}

void PathAnimControl::describe(rt::Schema& s) {
    using C = PathAnimControl;
    s.field("isDefaultStart", &C::isDefaultStart)
        .field("isScissor", &C::isScissor)
        .field("isShoemake", &C::isShoemake)
        .field("isShoeCut", &C::isShoeCut)
        .field("soundId", &C::soundId)
        .field("animSpeed", &C::animSpeed)
        .field("lineStartFill", &C::lineStartFill)
        .field("lineEndFill", &C::lineEndFill)
        .field("line", &C::line)
        .field("poses", &C::poses)
        .field("Oncomplete", &C::Oncomplete)
        .field("timeTravel", &C::timeTravel)
        .field("pathCount", &C::pathCount);
    s.method("StartAnimation", &C::StartAnimation)
        .method("GetTime", &C::GetTime)
        .method("AddPathPoint", &C::AddPathPoint)
        .method("FillUpdate", &C::FillUpdate)
        .method("OnAnim", &C::OnAnim)
        .method("DoInvoke", &C::DoInvoke);
}

} // namespace game
