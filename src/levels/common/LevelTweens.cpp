/*
 * Starts the position and scale tweens of level objects. Position moves go through one helper, so
 * they differ only in target, time, curve and space, and sendHome combines such a move with an
 * immediate rest pose.
 */
#include "levels/common/LevelTweens.h"

#include "levels/common/ToolParts.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

void move(rt::SceneObject& object, rt::Vec3 to, float time, rt::EaseCurve ease, bool local) {
    rt::tweenMove(object, {{"position", to},
                           {"time", time},
                           {"easetype", ease},
                           {"looptype", rt::LoopMode::none},
                           {"islocal", local}});
}

} // namespace

void moveLocal(rt::SceneObject& object, rt::Vec3 to, float time, rt::EaseCurve ease) {
    move(object, to, time, ease, true);
}

void moveWorld(rt::SceneObject& object, rt::Vec3 to, float time, rt::EaseCurve ease) {
    move(object, to, time, ease, false);
}

void scaleTo(rt::SceneObject& object, rt::Vec3 to, float time, rt::EaseCurve ease) {
    rt::tweenScale(object,
                   {{"scale", to}, {"time", time}, {"easetype", ease}, {"looptype", rt::LoopMode::none}});
}

void placeNow(rt::SceneObject& object, rt::Vec3 to, Space space) {
    bool local = space == Space::local;
    if (local)
        object.setLocalPosition(to);
    else
        object.setPosition(to);
    // The space flag must match the write above: a local point read as a world point would shift
    // any object whose parent is off the origin.
    move(object, to, 0, rt::EaseCurve::linear, local);
}

void sendHome(rt::SceneObject& tool, const RestPose& rest) {
    moveLocal(tool, rest.position, rest.time);
    // Scale and rotation change at once while the position takes rest.time, so the tool slides
    // home already in its rest pose.
    setPose(tool, rest.scale, rest.rotationZ);
    if (rest.sortingOrder) setSortingOrder(tool, *rest.sortingOrder);
}

} // namespace game
