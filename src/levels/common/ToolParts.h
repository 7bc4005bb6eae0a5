#pragma once
// Small switches on the parts of tools and targets that the level controllers and drag tools
// flip all the time.
#include "platform/core/SceneObject.h"
#include "shell/helpers/ObjectParts.h"

namespace rt {
class SoundSource;
class SpriteView;
} // namespace rt

namespace game {

// The part's enabled flag, when the object has that part.
template <class Part> void enableIfAny(const rt::SceneObject& object, bool on) {
    if (auto* part = object.getPart<Part>()) part->setEnabled(on);
}

// The HitBox of the tool's tip, its child 0.
void setTip(rt::SceneObject& tool, bool on);
// Uniform local scale s and world rotation (0, 0, rz degrees).
void setPose(rt::SceneObject& tool, float s, float rz);
void setRotationZ(rt::SceneObject& object, float rz);
void setUniformScale(rt::SceneObject& object, float s);
// The sorting order of the object's SpriteView.
void setSortingOrder(rt::SceneObject& object, int order);
// The EffectEmitter on the object's child i.
void playChildEffect(rt::SceneObject& object, int child);
void stopChildEffect(rt::SceneObject& object, int child);

void playUnlessSounding(rt::SoundSource& sound);

// Alpha only; the colour channels stay as they are.
void setAlpha(rt::SpriteView& sprite, float alpha);
// The object's SpriteView and each child's.
void setAlphaTree(rt::SceneObject& object, float alpha);

} // namespace game
