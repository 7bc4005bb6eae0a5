/*
 * Switches the hit areas, sprites, pulses and masks of scene targets, one object at a time or for
 * every direct child of a parent. The plural functions only loop over the single ones, so a
 * changed rule reaches both.
 */
#include "levels/spa/Level1Manager/SpaTargets.h"

#include "levels/common/ToolParts.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game {

void setTarget(rt::SceneObject& target, Target state, bool pulse) {
    setHitBox(target, state.hit);
    target.requirePart<rt::SpriteView>().setEnabled(state.shown);
    // False leaves the helper as it is; nothing here switches a running pulse off.
    if (pulse) target.requirePart<ScaleHelper2>().setEnabled(true);
}

void setTargets(const rt::SceneObject& parent, Target state, bool pulse) {
    for (rt::SceneObject* child : parent.children()) setTarget(*child, state, pulse);
}

void setMaskSpot(rt::SceneObject& spot, bool hit, bool mask) {
    setHitBox(spot, hit);
    spot.requirePart<rt::MaskShape>().setEnabled(mask);
}

void setMaskSpots(const rt::SceneObject& parent, bool hit, bool mask) {
    for (rt::SceneObject* child : parent.children()) setMaskSpot(*child, hit, mask);
}

} // namespace game
