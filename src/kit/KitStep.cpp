/*
 * Carries out the common steps of a draggable tool: start, show, lift, hit test, put back and
 * slide out, along with sounds, buttons and count texts. Nothing is stored here; state lives in
 * the caller's fields, which are passed by reference and filled by one step for a later one, as
 * lift does for putBack and swapSprite for restoreSprite. Most references that may be empty turn
 * their step into a no-op, while parameters taken as plain object references must exist. Moves
 * finish later by calling a method by name on an object, so the caller must have registered that
 * name.
 */
#include "kit/KitStep.h"

#include "platform/anim/StateAnimator.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/Fault.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiText.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SettingsManager.h"

namespace game::KitStep {

using EM = ExtensionMethods;

Start begin(SceneObject& tool, bool defaultStart, bool isFirstMove, SceneObject* startPos,
            const std::string& onDone) {
    // Touch goes off before the choice, so the tool cannot be dragged while it waits or slides;
    // showTool turns it on again.
    EM::EnableDrag(tool, false);
    return choose(tool, defaultStart, isFirstMove, startPos, onDone);
}

Start choose(SceneObject& tool, bool defaultStart, bool isFirstMove, SceneObject* startPos,
             const std::string& onDone) {
    if (!defaultStart) return Start::Wait;
    // Tested before startPos, so a tool that does not slide in may leave that marker empty.
    if (!isFirstMove) return Start::Now;
    if (!startPos) rt::fault("startPos is not set for the slide-in");
    // The parent moves, but the callback goes to the tool, because that is where the script with
    // the onDone method sits.
    EM::moveFromEffect(parentOf(tool), *startPos, 27, 1, tool, onDone);
    return Start::Sliding;
}

SceneObject& parentOf(SceneObject& tool) {
    if (!tool.parent()) rt::fault(tool.path() + " has no parent to slide");
    return *tool.parent();
}

void popIn(SceneObject& obj) {
    // The target scale is read before the pop starts from 0: an object at x scale 0.8 pops from 0
    // to 0.8, and one already at 0 stays invisible.
    EM::popUp(obj, 0, obj.localScale().x, 1);
}

void hintLoop(const Ref<SceneObject>& hand, SceneObject& from, const Ref<SceneObject>& to) {
    if (hand && to) EM::arrowhandAnim(*hand, from, *to, 1);
}

void showTool(SceneObject& tool, bool pop, float popTo, bool& armed, const Ref<SceneObject>& hand,
              const Ref<SceneObject>& target) {
    tool.setActive(true);
    if (pop) EM::popUp(tool, 0, popTo, 1);
    EM::VisibleObj(tool, true);
    // This is the caller's own flag, such as isMixStart in MixToolControl, whose press, drag and
    // release handlers do nothing until it is set.
    armed = true;
    hintLoop(hand, tool, target);
}

void hideHint(const Ref<SceneObject>& hand) {
    if (hand) EM::HideHand(*hand);
}

void turnTo(SceneObject& obj, float z) {
    EM::SetRotation(obj, 0, 0, z);
}

void swapSprite(SceneObject& obj, const rt::SpritePtr& dragSpr, rt::SpritePtr& mySpr) {
    if (!dragSpr) return;
    // Saved before the new sprite goes on. A second swap without a restore in between would save
    // the drag sprite as the original.
    mySpr = EM::GetSprite(obj);
    EM::SetSprite(obj, dragSpr, 100, true);
}

void restoreSprite(SceneObject& obj, const rt::SpritePtr& dragSpr, const rt::SpritePtr& mySpr) {
    if (dragSpr) EM::SetSprite(obj, mySpr, 100, true);
}

void animate(const Ref<SceneObject>& animator, bool on) {
    if (animator) EM::EnableAnimation(*animator, on);
}

void lift(SceneObject& obj, const Ref<SceneObject>& dragParent, Ref<SceneObject>& tempParent,
          int& childIndex) {
    if (!dragParent) return;
    // Parent and index are read before the move. Lifting twice without putBack would record
    // dragParent as the home and lose the real one.
    tempParent = obj.parent();
    childIndex = obj.siblingIndex();
    obj.setParent(dragParent.get(), true);
}

void putBack(SceneObject& obj, const Ref<SceneObject>& dragParent, const Ref<SceneObject>& tempParent,
             int childIndex) {
    if (!dragParent) return;
    obj.setParent(tempParent.get(), true);
    // Comes after setParent, since the index counts among the children of the restored parent.
    obj.setSiblingIndex(childIndex);
}

SceneObject& homeParent(SceneObject& tool, const Ref<SceneObject>& dragParent,
                        const Ref<SceneObject>& tempParent) {
    // While the tool is lifted its direct parent is dragParent, and sliding that would carry along
    // everything else under it.
    if (dragParent && tempParent) return *tempParent;
    return parentOf(tool);
}

bool hit(SceneObject& a, SceneObject& b, float radius, float& dist) {
    // The distance is written on a miss too. A distance equal to the radius is a miss, so a radius
    // of 0 can never be hit.
    dist = EM::getDistance(a, b);
    return dist < radius;
}

void slideOut(SceneObject& mover, SceneObject& from, SceneObject& to, SceneObject& notify,
              const std::string& onDone) {
    EM::moveToEffect(mover, from, to, 26, 1, notify, onDone);
}

namespace {

// The hub only decides whether the call runs; the sounds themselves are static calls that do not
// use it.
template <class F> void ifLive(const Ref<SettingsManager>& hub, F&& f) {
    if (liveInstance(hub)) f();
}

} // namespace

void Sound::drop() const {
    ifLive(hub, [] { SettingsManager::DropSnd(); });
}
void Sound::reveal() const {
    ifLive(hub, [] { SettingsManager::RevealSnd(); });
}
void Sound::levelFinish() const {
    ifLive(hub, [] { SettingsManager::LevelFinishSnd(); });
}
void Sound::click() const {
    ifLive(hub, [] { SettingsManager::BtnClickSnd(); });
}
void Sound::stop() const {
    ifLive(hub, [] { SettingsManager::StopSounds(); });
}
void Sound::particle(int n) const {
    ifLive(hub, [n] { SettingsManager::PlayParticleSnd(n); });
}
void Sound::atOnce(int n) const {
    ifLive(hub, [n] { SettingsManager::PlayAtOnce(n); });
}

Sound sceneSound() {
    // Sound holds a reference to the hub, not a copy, so the Ref it is built on must outlive it.
    return {SettingsManager::Instance};
}

Ref<SettingsManager> panelHub() {
    SceneObject* panel = rt::runtime().findObject("SettingPanel");
    // Returned by value: a caller that builds a Sound on it has to keep the result in a variable
    // that lives at least as long.
    return panel ? panel->getPart<SettingsManager>() : nullptr;
}

void reveal(const Sound& sound, SceneObject& at, const Ref<rt::EffectEmitter>& rewP) {
    sound.reveal();
    if (!rewP) return;
    // Moved before it plays, so that the burst starts at the object and not where the emitter was
    // last.
    rewP->object().setPosition(at.position());
    rewP->play();
}

void levelFinished(const Sound& sound, const Ref<SceneObject>& nextBtn, const Ref<SceneObject>& moreBtn,
                   const Ref<SceneObject>& hAd) {
    // nextBtn and moreBtn are used without a test and must be set; only hAd may be empty.
    nextBtn->setActive(true);
    sound.levelFinish();
    if (hAd) hAd->setActive(true);
    moreBtn->setActive(true);
}

void fireStep(const rt::SceneScript& station, const std::vector<rt::BoundEvent>& steps, int i) {
    // With three steps, 0 to 2 invoke an event, while 3 or -1 only logs.
    if (i >= 0 && i < static_cast<int>(steps.size())) {
        steps[i].invoke();
        return;
    }
    rt::logLine(station.className() + " on " + station.object().path() + ": no step " + rt::toText(i));
}

void showCount(const Ref<rt::UiText>& text, int done, const char* separator, int total) {
    // For example, 2 done of 5 with "/" gives "2/5". The separator must not be null, as it is
    // appended to a string.
    if (text) text->setText(std::to_string(done) + separator + std::to_string(total));
}

} // namespace game::KitStep
