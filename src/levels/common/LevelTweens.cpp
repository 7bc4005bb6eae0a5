#include "levels/common/LevelTweens.h"

#include "levels/common/ToolParts.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void moveLocal(rt::SceneObject& object, rt::Vec3 to, float time, rt::EaseCurve ease) {
    rt::tweenMove(object, {{"position", to},
                           {"time", time},
                           {"easetype", ease},
                           {"looptype", rt::LoopMode::none},
                           {"islocal", true}});
}

void sendHome(rt::SceneObject& tool, const RestPose& rest) {
    moveLocal(tool, rest.position, rest.time);
    setPose(tool, rest.scale, rest.rotationZ);
    if (rest.sortingOrder) setSortingOrder(tool, *rest.sortingOrder);
}

} // namespace game
