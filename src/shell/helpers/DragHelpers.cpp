/*
 * Computes where a held tool belongs and switches off its animation; followPoint only returns the
 * point, so the caller must move the tool.
 */
#include "shell/helpers/DragHelpers.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerInput.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game {

rt::Vec3 pointerWorld() {
    return rt::pointerInput().worldPosition(0);
}

rt::Vec3 followPoint(const rt::SceneObject& tool, bool keepXY) {
    rt::Vec3 own = tool.position();
    if (keepXY) return own;
    rt::Vec3 p = pointerWorld();
    return {p.x, p.y, own.z};
}

void stopAnimParts(rt::SceneObject& tool) {
    if (auto* clip = tool.getPart<rt::ClipPlayer>()) clip->stop();
    if (auto* animator = tool.getPart<rt::StateAnimator>()) animator->setEnabled(false);
    pulseOffIfAny(tool);
}

void pulseOffIfAny(rt::SceneObject& tool) {
    // Disabling the script runs its onDeactivated, which pauses every tween of the tool, not the
    // pulse alone.
    if (auto* pulse = tool.getPart<ScaleHelper2>()) pulse->setEnabled(false);
}

} // namespace game
