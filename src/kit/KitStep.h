#pragma once
// The protocol every kit step shares: the start and its slide-in, the show with its pop-in and
// hint hand, the drag set-up and its restore, the success test, the completion's slide-out, the
// level-end buttons, the sound hub and the count texts. Free functions over the component's own
// fields, so each class keeps its names and its by-name members.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteAsset.h"

namespace rt {
class BoundEvent;
class EffectEmitter;
class SceneScript;
class UiText;
} // namespace rt

namespace game {

class SettingsManager;

namespace KitStep {

using rt::Ref;
using rt::SceneObject;

// --- Start.
enum class Start { Wait, Now, Sliding };
// Own touch off; with defaultStart off the step waits for scene data; without isFirstMove it
// starts now; otherwise the tool's parent slides in from startPos (easeOutBack, 1 s) and
// `onDone` is called by name on the tool's object at the end.
Start begin(SceneObject& tool, bool defaultStart, bool isFirstMove, SceneObject* startPos,
            const std::string& onDone);
// The same choice, the tool's touch left as it is.
Start choose(SceneObject& tool, bool defaultStart, bool isFirstMove, SceneObject* startPos,
             const std::string& onDone);
// The parent of a tool, or a scene fault.
SceneObject& parentOf(SceneObject& tool);

// --- Show.
// Pops from scale 0 to the object's current x scale (spring, 1 s).
void popIn(SceneObject& obj);
// The hint hand loops from `from` to `to` in 1 s, when both the hand and the target are set.
void hintLoop(const Ref<SceneObject>& hand, SceneObject& from, const Ref<SceneObject>& to);
void hideHint(const Ref<SceneObject>& hand);

// --- Drag set-up and restore.
// World rotation (0, 0, z).
void turnTo(SceneObject& obj, float z);
// With dragSpr set: the current sprite into mySpr, then dragSpr at native size.
void swapSprite(SceneObject& obj, const rt::SpritePtr& dragSpr, rt::SpritePtr& mySpr);
// With dragSpr set: mySpr back at native size, visible.
void restoreSprite(SceneObject& obj, const rt::SpritePtr& dragSpr, const rt::SpritePtr& mySpr);
// The StateAnimator of the object, when it is set.
void animate(const Ref<SceneObject>& animator, bool on);
// With dragParent set: remembers the parent and sibling index, then moves obj under dragParent
// keeping its world placement.
void lift(SceneObject& obj, const Ref<SceneObject>& dragParent, Ref<SceneObject>& tempParent,
          int& childIndex);
// With dragParent set: obj back under tempParent at childIndex, keeping its world placement.
void putBack(SceneObject& obj, const Ref<SceneObject>& dragParent, const Ref<SceneObject>& tempParent,
             int childIndex);

// The parent a slide-out moves from: the tool's own (tempParent) while it is under dragParent,
// as if the release had already put it back.
SceneObject& homeParent(SceneObject& tool, const Ref<SceneObject>& dragParent,
                        const Ref<SceneObject>& tempParent);

// The one-tool steps, over fields named as DragToolControl names them.
// curObj is the own object, Pos its world position, curHitObj toolHit or the tool.
template <class C> void recordTool(C& c) {
    c.curObj = c.object();
    c.Pos = c.curObj->position();
    c.curHitObj = c.toolHit ? c.toolHit : c.curObj;
}
// The start: record the tool, then begin; StartTool now when it starts at once.
template <class C> void startTool(C& c, bool defaultStart) {
    recordTool(c);
    if (begin(*c.curObj, defaultStart, c.isFirstMove, c.startPos.get(), "StartTool") == Start::Now)
        c.StartTool();
}
// StartTool: the popup when set (its button calls ShowTool), else ShowTool.
template <class C> void popupOrShow(C& c) {
    if (c.myPopup)
        c.myPopup->setActive(true);
    else
        c.ShowTool();
}
// ShowTool: the tool active, popped in from 0 to popTo when asked, visible with touch, armed,
// and the hint hand looping to the target.
void showTool(SceneObject& tool, bool pop, float popTo, bool& armed, const Ref<SceneObject>& hand,
              const Ref<SceneObject>& target);
// The press set-up after the hint: tilt, sprite (with swap), animator, dragParent.
template <class C> void liftTool(C& c, bool swap) {
    turnTo(*c.curObj, c.startRotateZ);
    if (swap) swapSprite(*c.curObj, c.dragSpr, c.mySpr);
    animate(c.animator, true);
    lift(*c.curObj, c.dragParent, c.tempParent, c.childIndex);
}
// The end of every release: animator off, own parent back, the rest tilt.
template <class C> void settleTool(C& c, float rotZ) {
    animate(c.animator, false);
    putBack(*c.curObj, c.dragParent, c.tempParent, c.childIndex);
    turnTo(*c.curObj, rotZ);
}

// --- Success test: the distance in x and y into dist, strictly below the radius.
bool hit(SceneObject& a, SceneObject& b, float radius, float& dist);

// --- Completion.
// From where `from` stands to `to` (easeInBack, 1 s), then `onDone` by name on notify.
void slideOut(SceneObject& mover, SceneObject& from, SceneObject& to, SceneObject& notify,
              const std::string& onDone);

// --- Sound access: the forwarders run only while the hub is live; without one they are skipped.
struct Sound {
    const Ref<SettingsManager>& hub;

    void drop() const;
    void reveal() const;
    void levelFinish() const;
    void click() const;
    void stop() const;
    void particle(int n) const;
    void atOnce(int n) const;
};
// The scene's settings manager by its instance.
Sound sceneSound();
// The settings manager of the object named "SettingPanel", or empty.
Ref<SettingsManager> panelHub();

// Reveal sound, then the reward particle (when set) at the object.
void reveal(const Sound& sound, SceneObject& at, const Ref<rt::EffectEmitter>& rewP);
// nextBtn, the level-finish sound, hAd when set, moreBtn.
void levelFinished(const Sound& sound, const Ref<SceneObject>& nextBtn, const Ref<SceneObject>& moreBtn,
                   const Ref<SceneObject>& hAd);

// --- Event lists: event i; past the end nothing is invoked and one line says so.
void fireStep(const rt::SceneScript& station, const std::vector<rt::BoundEvent>& steps, int i);

// --- Count texts: done, separator, total, on the text when it is set.
void showCount(const Ref<rt::UiText>& text, int done, const char* separator, int total);

} // namespace KitStep
} // namespace game
