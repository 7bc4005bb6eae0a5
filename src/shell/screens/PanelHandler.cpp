/*
 * Animates panels and single objects, using the active flag and the tween count as its only record
 * of what is up or moving. A panel call turns and scales the panel's first child while the whole
 * panel fades; an object call animates the object itself. Hides finish through callbacks that the
 * tween sends by name to this handler's own object, so HideMe, SetPosition and HideMeMove must
 * stay registered in describe. Slides also store their starting position, so that a hidden object
 * can be put back.
 */
#include "shell/screens/PanelHandler.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

namespace {
constexpr rt::EaseCurve kPopEase = rt::EaseCurve::linear;
constexpr float kPopTime = 0.4f;
constexpr float kTurned = 180;

void spin(rt::SceneObject& obj, float toZ) {
    rt::tweenRotate(obj, {{"z", toZ}, {"time", kPopTime}, {"easeType", kPopEase}});
}

// Sets the exact starting pose, so a pop does not depend on what an earlier animation left behind.
void place(rt::SceneObject& obj, float scale, float z) {
    obj.setLocalScale({scale, scale, scale});
    obj.setLocalEulerAngles({0, 0, z});
}
} // namespace

// Null for an unknown name, which the by-name callers take as nothing to do. A known name
// dereferences its field, so that panel must be set.
rt::SceneObject* PanelHandler::panelNamed(const std::string& name) const {
    if (name == "Privacy") return &*privacyPanel;
    if (name == "Moregame") return &*moregamePanel;
    if (name == "BigAd") return &*bigAdPanel;
    if (name == "Learn") return &*learnMorePanel;
    return nullptr;
}

void PanelHandler::ShowPanel(std::string name) {
    if (rt::SceneObject* panel = panelNamed(name)) ShowPanel(*panel);
}

void PanelHandler::HidePanel(std::string name) {
    if (rt::SceneObject* panel = panelNamed(name)) HidePanel(*panel);
}

// Starts at scale 0 and turned by 180, then runs to scale 1 and angle 0. Both tweens are linear
// over 0.4 s, so at 0.2 s the object is at half size and turned by 90.
void PanelHandler::popIn(rt::SceneObject& obj) {
    place(obj, 0, kTurned);
    spin(obj, 0);
    rt::tweenScale(obj, {{"scale", rt::Vec3{1, 1, 1}}, {"time", kPopTime}, {"easeType", kPopEase}});
}

// Two objects, because the one that shrinks need not be the one to switch off: HidePanel shrinks
// the child but has the whole panel deactivated.
void PanelHandler::popOut(rt::SceneObject& obj, rt::SceneObject& hidden) {
    place(obj, 1, 0);
    spin(obj, kTurned);
    rt::tweenScale(obj, {{"scale", rt::Vec3{0, 0, 0}},
                         {"time", kPopTime},
                         {"easeType", kPopEase},
                         {"onComplete", "HideMe"},
                         {"onCompleteTarget", object()},
                         {"onCompleteParams", hidden}});
}

void PanelHandler::ShowPanel(rt::SceneObject& panel) {
    // A panel stays active until its pop-out completes, so a show during the pop-out is ignored
    // too.
    if (panel.activeSelf()) return;
    panel.setActive(true);
    panelChild = &panel.child(0);
    popIn(*panelChild);
    EM::FadeTo(panel, 0, 1, kPopTime);
}

void PanelHandler::HidePanel(rt::SceneObject& panel) {
    panelChild = &panel.child(0);
    // The hide is dropped, not queued: one that comes during the 0.4 s pop-in leaves the panel up,
    // and a second one during the pop-out does not restart it.
    if (rt::countTweens(*panelChild) > 0) return;
    popOut(*panelChild, panel);
    EM::FadeTo(panel, 1, 0, kPopTime);
}

void PanelHandler::ShowObj(rt::Ref<rt::SceneObject> obj) {
    if (obj->activeSelf()) return;
    obj->setActive(true);
    popIn(*obj);
}

// The object's own completion goes to the handler too, so the object ends inactive.
void PanelHandler::HideObj(rt::Ref<rt::SceneObject> obj) {
    if (rt::countTweens(*obj) > 0) return;
    popOut(*obj, *obj);
}

void PanelHandler::HideMe(rt::Ref<rt::SceneObject> obj) {
    obj->setActive(false);
}

void PanelHandler::ShowObj(rt::SceneObject& obj, const std::string& axis, EaseNumber easeType,
                           float moveAmount, float time) {
    if (obj.activeSelf()) return;
    obj.setActive(true);
    // The object's present position is the end of the slide, which is why HideMeMove has to
    // restore it after a slide-out.
    rt::tweenMoveFrom(obj, {{axis, moveAmount}, {"easeType", easeType.value()}, {"time", time}});
}

void PanelHandler::HideObj(rt::SceneObject& obj, const std::string& axis, EaseNumber easeType,
                           float moveAmount, float time) {
    if (rt::countTweens(obj) > 0) return;
    rt::tweenMove(obj, {{axis, moveAmount},
                        {"easeType", easeType.value()},
                        {"time", time},
                        {"onStart", "SetPosition"},
                        {"onStartTarget", object()},
                        {"onStartParams", obj},
                        {"onComplete", "HideMeMove"},
                        {"onCompleteTarget", object()},
                        {"onCompleteParams", obj}});
}

// Runs at the tween's start, before the object has moved away. An object at x 100 that slides to
// 900 has its position with x 100 stored here and is put back there at the end.
void PanelHandler::SetPosition(rt::Ref<rt::SceneObject> obj) {
    startPos[obj->creationId()] = obj->position();
}

// With no stored position the object is just deactivated where it stands. The entry is erased once
// used, so the next slide-out records afresh.
void PanelHandler::HideMeMove(rt::Ref<rt::SceneObject> obj) {
    auto it = startPos.find(obj->creationId());
    if (it != startPos.end()) {
        obj->setPosition(it->second);
        startPos.erase(it);
    }
    obj->setActive(false);
}

void PanelHandler::describe(rt::Schema& s) {
    using M = PanelHandler;
    s.field("privacyPanel", &M::privacyPanel)
        .field("moregamePanel", &M::moregamePanel)
        .field("bigAdPanel", &M::bigAdPanel)
        .field("learnMorePanel", &M::learnMorePanel);
    // The casts pick one overload for each name; the versions that take a plain object reference
    // are for C++ callers and are not registered.
    s.method("ShowPanel", static_cast<void (M::*)(std::string)>(&M::ShowPanel))
        .method("HidePanel", static_cast<void (M::*)(std::string)>(&M::HidePanel))
        .method("ShowObj", static_cast<void (M::*)(rt::Ref<rt::SceneObject>)>(&M::ShowObj))
        .method("HideObj", static_cast<void (M::*)(rt::Ref<rt::SceneObject>)>(&M::HideObj))
        .method("HideMe", &M::HideMe)
        .method("SetPosition", &M::SetPosition)
        .method("HideMeMove", &M::HideMeMove);
}

} // namespace game
