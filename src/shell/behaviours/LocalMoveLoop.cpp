/*
 * Starts, resumes and pauses a local move whose ease is fixed to linear.
 */
#include "shell/behaviours/LocalMoveLoop.h"

#include "platform/tween/Tweens.h"

namespace game {

void localMoveLoopOn(rt::SceneObject& object, rt::Vec3 to, rt::LoopMode loop, float time) {
    // Resumed before the request, so a move paused by localMoveLoopOff picks up where it stood.
    rt::resumeTweens(object);
    rt::tweenMove(object, {{"position", to},
                           {"easeType", rt::EaseCurve::linear},
                           {"looptype", loop},
                           {"time", time},
                           {"isLocal", true}});
}

void localMoveLoopOff(rt::SceneObject& object) {
    rt::pauseTweens(object);
}

} // namespace game
