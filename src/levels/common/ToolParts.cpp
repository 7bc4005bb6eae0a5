/*
 * Flips single settings on tools and targets, such as hit boxes, poses, effects, sounds and alpha.
 * The functions reach parts with requirePart and children by fixed index, so the object must be
 * built with them.
 */
#include "levels/common/ToolParts.h"

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteView.h"

namespace game {

void setTip(rt::SceneObject& tool, bool on) {
    setHitBox(tool.child(0), on);
}

void setPose(rt::SceneObject& tool, float s, float rz) {
    setUniformScale(tool, s);
    setRotationZ(tool, rz);
}

void setRotationZ(rt::SceneObject& object, float rz) {
    // Sets all three angles, so a turn about x or y is lost.
    object.setEulerAngles({0, 0, rz});
}

void setUniformScale(rt::SceneObject& object, float s) {
    object.setLocalScale({s, s, s});
}

void setSortingOrder(rt::SceneObject& object, int order) {
    object.requirePart<rt::SpriteView>().setSortingOrder(order);
}

void playChildEffect(rt::SceneObject& object, int child) {
    object.child(child).requirePart<rt::EffectEmitter>().play();
}

void stopChildEffect(rt::SceneObject& object, int child) {
    object.child(child).requirePart<rt::EffectEmitter>().stop();
}

void playUnlessSounding(rt::SoundSource& sound) {
    // Calling this again while the sound plays lets it run on instead of starting over.
    if (!sound.isPlaying()) sound.play();
}

void setAlpha(rt::SpriteView& sprite, float alpha) {
    rt::Color c = sprite.color();
    c.a = alpha;
    sprite.setColor(c);
}

void setAlphaTree(rt::SceneObject& object, float alpha) {
    setAlpha(object.requirePart<rt::SpriteView>(), alpha);
    // Goes one level down only, and expects a SpriteView on each child.
    for (rt::SceneObject* child : object.children()) setAlpha(child->requirePart<rt::SpriteView>(), alpha);
}

} // namespace game
