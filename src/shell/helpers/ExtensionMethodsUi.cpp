/*
 * Controls how scene objects look and respond: touch, visibility, alpha, sprites, colour, fill,
 * animation and a particle effect. The routines set values on the object or on one of its parts,
 * so no state is kept here. Touch and visibility create a missing group through groupOf, while the
 * alpha routines ask for one that is already there.
 */
#include "platform/anim/StateAnimator.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

namespace {

rt::UiGroup& groupOf(rt::SceneObject& obj) {
    if (rt::UiGroup* g = obj.getPart<rt::UiGroup>()) return *g;
    return obj.addPart<rt::UiGroup>();
}

// The two flags go together: switched off, the object stops responding and also lets the pointer
// reach what lies behind it.
void setTouch(rt::UiGroup& g, bool mode) {
    g.setInteractable(mode);
    g.setBlocksPointer(mode);
}

void setVisible(rt::SceneObject& obj, bool mode) {
    rt::UiGroup& g = groupOf(obj);
    // Hiding works through alpha and touch; the object itself stays active.
    g.setAlpha(mode ? 1.f : 0.f);
    setTouch(g, mode);
}

rt::Vec2 spriteBounds(const rt::SpritePtr& spr) {
    if (!spr) rt::fault("no sprite to size the image by");
    return spr->size();
}

} // namespace

void ExtensionMethods::EnableDrag(Object& obj, bool mode) {
    setTouch(groupOf(obj), mode);
}

void ExtensionMethods::EnableDrag(const Objects& obj, bool mode) {
    for (const auto& o : obj) EnableDrag(*o, mode);
}

void ExtensionMethods::VisibleObj(Object& obj, bool mode) {
    setVisible(obj, mode);
    // While shown, the object ignores its parents' groups; once hidden, it follows them again. The
    // list form doesn't touch this flag.
    groupOf(obj).setIgnoreParentGroups(mode);
}

void ExtensionMethods::VisibleObj(const Objects& obj, bool mode) {
    for (const auto& o : obj) setVisible(*o, mode);
}

float ExtensionMethods::getAlpha(Object& obj) {
    return obj.requirePart<rt::UiGroup>().alpha();
}

// A sum, not an average: three objects at 0.5 give 1.5, and an empty list gives 0.
float ExtensionMethods::getAlpha(const Objects& obj) {
    float sum = 0;
    for (const auto& o : obj) sum += getAlpha(*o);
    return sum;
}

void ExtensionMethods::setAlpha(Object& obj, float alpha) {
    obj.requirePart<rt::UiGroup>().setAlpha(alpha);
}

void ExtensionMethods::setAlpha(const Objects& obj, float alpha) {
    for (const auto& o : obj) setAlpha(*o, alpha);
}

void ExtensionMethods::SetRenderAlpha(Object& obj, float value) {
    obj.requirePart<rt::UiImage>().setRendererAlpha(value);
}

void ExtensionMethods::FadeTo(Object& obj, float startVal, float endVal, float time) {
    obj.setActive(true);
    rt::UiImage& image = obj.requirePart<rt::UiImage>();
    // The start value goes in first, so that the fade runs from startVal and not from whatever
    // alpha was left.
    image.setRendererAlpha(startVal);
    image.crossFadeAlpha(endVal, time);
}

void ExtensionMethods::FadeTo(const Objects& obj, float startVal, float endVal, float time) {
    for (const auto& o : obj) FadeTo(*o, startVal, endVal, time);
}

void ExtensionMethods::HideHand(Object& obj) {
    // A loop such as the one from arrowhandAnim has no end of its own, so it is stopped before the
    // object is hidden.
    rt::stopTweens(obj);
    obj.setActive(false);
}

void ExtensionMethods::HAdHideAndSetDefaultPos(Object& obj) {
    HAdHideAndSetPos(obj, {-370, -180});
}

void ExtensionMethods::HAdHideAndSetPos(Object& obj, rt::Vec2 pos) {
    obj.requirePart<rt::UiRect>().setAnchoredPosition(pos);
    obj.setActive(false);
}

// Objects that are no longer alive are skipped. The other list forms here dereference their
// entries without this test, so they need live objects.
void ExtensionMethods::Active(const Objects& obj, bool mode) {
    for (const auto& o : obj)
        if (o.alive()) o->setActive(mode);
}

void ExtensionMethods::Active(Object& obj, bool mode) {
    obj.setActive(mode);
}

void ExtensionMethods::Play(Object& obj, const std::string& StateName, bool Visible) {
    obj.setActive(Visible);
    rt::StateAnimator& animator = obj.requirePart<rt::StateAnimator>();
    // EnableAnimation may have switched the animator off, so it is enabled before play.
    animator.setEnabled(true);
    animator.play(StateName, 0);
}

void ExtensionMethods::EnableAnimation(Object& obj, bool mode) {
    obj.requirePart<rt::StateAnimator>().setEnabled(mode);
}

void ExtensionMethods::EnableAnimation(const Objects& obj, bool mode) {
    for (const auto& o : obj) EnableAnimation(*o, mode);
}

ExtensionMethods::Object& ExtensionMethods::SetSprite(Object& obj, const rt::SpritePtr& spr, float ratio,
                                                      bool visible) {
    obj.requirePart<rt::UiImage>().setSprite(spr);
    rt::UiRect& rect = obj.requirePart<rt::UiRect>();
    // The size follows the sprite: 2 by 3 with ratio 100 gives 200 by 300. A null sprite faults in
    // spriteBounds, by which time the image has already been given it.
    rect.setSize(spriteBounds(spr) * ratio);
    obj.setActive(visible);
    return obj;
}

const ExtensionMethods::Objects& ExtensionMethods::SetSprite(const Objects& obj, const rt::SpritePtr& spr,
                                                             float ratio, bool visible) {
    for (const auto& o : obj) SetSprite(*o, spr, ratio, visible);
    return obj;
}

ExtensionMethods::Object& ExtensionMethods::ChangSprite(Object& obj, const rt::SpritePtr& spr) {
    // activeSelf is passed back in so that the swap leaves the object's own active state as it
    // was.
    return SetSprite(obj, spr, 100, obj.activeSelf());
}

rt::SpritePtr ExtensionMethods::GetSprite(Object& obj) {
    return obj.requirePart<rt::UiImage>().sprite();
}

void ExtensionMethods::SetColor(Object& obj, rt::Color targetColor) {
    obj.requirePart<rt::UiImage>().setColor(targetColor);
}

rt::Color ExtensionMethods::GetColor(Object& obj) {
    return obj.requirePart<rt::UiImage>().color();
}

void ExtensionMethods::FillValue(Object& obj, float fillValue) {
    obj.requirePart<rt::UiImage>().setFillAmount(fillValue);
}

void ExtensionMethods::SetFill(Object& obj, float fillValue) {
    FillValue(obj, fillValue);
}

float ExtensionMethods::GetFill(Object& obj) {
    return obj.requirePart<rt::UiImage>().fillAmount();
}

void ExtensionMethods::PlayRewardParticle(Object& obj) {
    rt::SceneObject* particle = rt::runtime().findObject("Reward Particle");
    if (!particle) rt::fault("no active object named \"Reward Particle\"");
    // One particle object, found by name, serves all callers, so it is moved to obj before it
    // plays.
    particle->setPosition(obj.position());
    particle->requirePart<rt::EffectEmitter>().play();
}

} // namespace game
