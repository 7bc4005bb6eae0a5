#pragma once
// The helper behaviours that kitchen steps switch on and off.
#include "levels/common/ToolParts.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteView.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/behaviours/ShakePosition.h"

namespace game {

// A machine's wobble.
inline void wobble(rt::SceneObject& machine, bool on) {
    machine.requirePart<RotateHelper>().setEnabled(on);
}

// The pulse that shows an item is ready.
inline void pulse(rt::SceneObject& object, bool on) {
    object.requirePart<ScaleHelper2>().setEnabled(on);
}

// The beat of a piece or shape waiting to be dropped.
inline void heartbeat(rt::SceneObject& object, bool on) {
    object.requirePart<HeartBeatAnimationEffect>().setEnabled(on);
}

// The jiggle of an ingredient waiting to be poured.
inline void jiggle(rt::SceneObject& item, bool on) {
    item.requirePart<ShakePosition>().setEnabled(on);
}

// The alpha of the layer's child moved by delta, stored as written; drawing clamps it.
inline void fadeChild(rt::SceneObject& layer, int child, float delta) {
    rt::SpriteView& sprite = layer.child(child).requirePart<rt::SpriteView>();
    setAlpha(sprite, sprite.color().a + delta);
}

} // namespace game
