#pragma once
// The cooking station that StoveSetup and DragControl share: the ghost drag onto the stove,
// the station button with its 5 s lock and bar, the mixer's shake and the step events. Free
// functions over the components' own fields.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "kit/KitStep.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/BoundEvent.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game::StoveStation {

using EM = ExtensionMethods;

// A drop closer than this to the target places the object.
constexpr float kDropReach = 4.0f;
// How long the station cooks before its button can be pressed again.
constexpr float kCookTime = 5.0f;

// The object named "housead300x250", moved to its default place and hidden, or empty.
rt::Ref<rt::SceneObject> hideHouseAd();
// Picture i of the button, when the list has pictures.
void buttonPicture(rt::SceneObject& btn, const std::vector<rt::SpritePtr>& sprs, int i);

template <class C> void begin(C& c) {
    c.hAd = hideHouseAd();
    if (c.mixerP) c.posY = c.mixerP->position().y;
}

// A vertical shake of 0.07 units at 150 rad/s of game time while the station is on.
template <class C> void shake(C& c) {
    if (!c.isStoveOn || !c.mixerP) return;
    rt::Vec3 p = c.mixerP->position();
    c.mixerP->setPosition({p.x, c.posY + 0.07f * std::sin(150.f * rt::gameClock().time()), p.z});
}

template <class C> void enableDragObj(C& c) {
    EM::popUp(*c.dragObj, 0, 1, 1);
    EM::arrowhandAnim(*c.hand, *c.dragObj, *c.targetObj, 1);
}

// The ghost takes the object's place; with copy it also takes its picture and the object fades
// out where it stands.
template <class C> void beginGhost(C& c, rt::SceneObject& obj, bool copy) {
    EM::HideHand(*c.hand);
    c.curObj = obj;
    c.curSpr = EM::GetSprite(obj);
    if (std::optional<int> id = parseIndex(obj.name)) c.curId = *id;
    c.curName = obj.name;
    if (copy) {
        EM::SetSprite(*c.runObj, c.curSpr, 100, true);
        EM::setAlpha(obj, 0);
    }
    c.startPos = obj.position();
    c.runObj->setRotation(obj.rotation());
    c.runObj->setLocalScale(obj.localScale());
    c.runObj->setActive(true);
}

// True when the ghost was dropped on the target.
template <class C> bool endGhost(C& c, const KitStep::Sound& sound) {
    rt::SceneObject& obj = *c.curObj;
    bool placed = KitStep::hit(*c.runObj, *c.targetObj, kDropReach, c.dist);
    if (placed) {
        obj.setActive(false);
        c.targetObj->setActive(true);
        sound.drop();
    } else {
        EM::SetSprite(obj, c.curSpr, 100, true);
    }
    EM::setAlpha(obj, 1);
    c.runObj->setActive(false);
    return placed;
}

template <class C> void enableStove(C& c) {
    if (c.loader) c.loader->setActive(false);
    EM::SetPositionAndVisible(*c.arrow, *c.btn, true);
}

// The bar fills while the station cooks; the button unlocks at the end.
template <class C> void startCooking(C& c) {
    c.callLater("EnableStove", kCookTime);
    buttonPicture(*c.btn, c.btnsprs, 1);
}
template <class C> void fillBar(C& c) {
    c.loader->setActive(true);
    EM::SetScale(*c.bar, 0, 1, 1);
    EM::scaleTo(*c.bar, 1, 1, 1, kCookTime);
}

// The mixer's layers cross-fade over the cooking time: all but the last out, the last in.
void crossFade(const std::vector<rt::Ref<rt::SceneObject>>& layers);

// Both buttons end so: the station flips, the arrow goes, the button locks, a click sounds.
template <class C> void flip(C& c, const KitStep::Sound& sound) {
    c.isStoveOn = !c.isStoveOn;
    c.arrow->setActive(false);
    EM::EnableDrag(*c.btn, false);
    sound.click();
}

} // namespace game::StoveStation
