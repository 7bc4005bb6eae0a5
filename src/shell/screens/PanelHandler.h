#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "shell/helpers/EaseNumber.h"

namespace rt {
class Schema;
}

namespace game {

// Panels and single objects in and out: a spin-and-grow pop-in, a spin-and-shrink pop-out, or a
// slide along one axis. A hide never interrupts a running animation, and a show of what is
// already up is ignored.
class PanelHandler : public rt::SceneScript {
public:
    // Each panel's first child is the part that spins and grows.
    rt::Ref<rt::SceneObject> privacyPanel;
    rt::Ref<rt::SceneObject> moregamePanel;
    rt::Ref<rt::SceneObject> bigAdPanel;
    rt::Ref<rt::SceneObject> learnMorePanel;

    // By name: "Privacy", "Moregame", "BigAd", "Learn"; other names do nothing.
    void ShowPanel(std::string name);
    void ShowPanel(rt::SceneObject& panel);
    void HidePanel(std::string name);
    void HidePanel(rt::SceneObject& panel);
    void ShowObj(rt::Ref<rt::SceneObject> obj);
    // Jumps to moveAmount on the axis ("x", "y" or "z") and slides back to where it was.
    void ShowObj(rt::SceneObject& obj, const std::string& axis, EaseNumber easeType, float moveAmount,
                 float time);
    void HideObj(rt::Ref<rt::SceneObject> obj);
    // Slides to moveAmount on the axis, then goes back to where it began and deactivates.
    void HideObj(rt::SceneObject& obj, const std::string& axis, EaseNumber easeType, float moveAmount,
                 float time);

    // Tween callbacks, on the handler's object.
    void HideMe(rt::Ref<rt::SceneObject> obj);
    void SetPosition(rt::Ref<rt::SceneObject> obj);
    void HideMeMove(rt::Ref<rt::SceneObject> obj);

    static void describe(rt::Schema& s);

private:
    rt::SceneObject* panelNamed(const std::string& name) const;
    void popIn(rt::SceneObject& obj);
    // Shrinks obj away; its completion deactivates `hidden`.
    void popOut(rt::SceneObject& obj, rt::SceneObject& hidden);

    // Where each slide-out began, by the object's creation id: slide-outs may overlap.
    std::unordered_map<uint64_t, rt::Vec3> startPos;
    rt::Ref<rt::SceneObject> panelChild;
};

} // namespace game
