/*
 * Steps a scene through two separate lists. stepCount walks the touch objects through GotoNextstep
 * until LevelFinished1 takes over, while activityCount walks the events through GotoActivity. The
 * move and pop methods ending in WithFun hand GotoActivity to their tween by name, so the end of
 * one effect fires the next event. The stored Grade picks the popup and background at the start
 * and the level characters at the end. A drag runs BeginDrag, onDrag, EndDrag in that order,
 * sharing curObj and Pos.
 */
#include "kit/SceneActivity.h"

#include "kit/KitStep.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/CommonManager.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;

namespace {

bool within(int i, size_t n) {
    return i >= 0 && static_cast<size_t>(i) < n;
}

// Character i of the level string under key set to "1", when the string has that character.
void markLevel(const std::string& key, const std::string& def, int i) {
    // An index outside the string writes nothing, so a missing key is then not created from the
    // default either.
    rt::KeyStore& store = rt::runtime().keyStore();
    std::string levels = store.readString(key, def);
    if (within(i, levels.size())) store.writeString(key, CommonManager::UpdateLevels(levels, i));
}

} // namespace

// With Grade 2 a list of 3 gives index 2 and a list of 2 gives nothing. An empty list gives
// nothing for any grade, so callers need no size test of their own.
std::optional<int> SceneActivity::gradeIndex(int def, int n) {
    int g = rt::runtime().keyStore().readInt("Grade", def);
    return within(g, static_cast<size_t>(n)) ? std::optional<int>(g) : std::nullopt;
}

void SceneActivity::onBegin() {
    // Reset first, because EnableObj uses it as an index.
    stepCount = 0;
    EnableObj();
    if (!popups.empty()) {
        EM::Active(popups, false);
        // Without a stored Grade this falls back to popup 3, which exists only in a list of four
        // or more. The background and the level end fall back to grade 0 instead.
        if (auto g = gradeIndex(3, static_cast<int>(popups.size()))) popups[*g]->setActive(true);
    }
    if (bg) {
        if (auto g = gradeIndex(0, static_cast<int>(bgSprs.size())))
            EM::SetSprite(*bg, bgSprs[*g], 100, true);
    }
}

void SceneActivity::EnableObj() {
    // A scene without step objects leaves here before arrow is used, so it needs no arrow.
    if (objs.empty()) return;
    // Dragging goes off for the whole list first, which covers the object of the step just left.
    EM::EnableDrag(objs, false);
    EM::SetPositionAndVisible(*arrow, *rt::at(objs, stepCount), true);
}

// With 3 objects, the first two calls bring up objects 1 and 2 and the third finishes the level.
// With no objects the first call finishes it.
void SceneActivity::GotoNextstep() {
    ++stepCount;
    if (stepCount < static_cast<int>(objs.size()))
        EnableObj();
    else
        LevelFinished1();
}

void SceneActivity::LevelFinished1() {
    if (winParticle) winParticle->setActive(true);
    if (isFinalLevel) {
        int g = rt::runtime().keyStore().readInt("Grade", 0);
        // From the defaults, grade 0 turns levelFin from 0000 into 1000 and level from 1000 into
        // 1100. Grade 3 marks the last character of levelFin and has no next level to unlock.
        markLevel("levelFin", "0000", g);
        // A negative grade is no level, so it unlocks none either.
        if (g >= 0 && g <= 2) markLevel("level", "1000", g + 1);
    }
    nextBtn->setActive(true);
    KitStep::sceneSound().levelFinish();
}

void SceneActivity::ShowPopup() {
    KitStep::sceneSound().click();
    arrow->setActive(false);
    EM::EnableDrag(objs, false);
    // The popups are indexed by step here, while onBegin indexes the same list by grade. A step
    // past the end shows none.
    if (within(stepCount, popups.size())) popups[stepCount]->setActive(true);
}

void SceneActivity::BeginDrag(rt::SceneObject* obj) {
    curObj = obj;
    // Taken before the object is lifted out of its parent, as EndDrag returns it to this place.
    Pos = curObj->position();
    curHitObj = curObj;
    EM::HideHand(*hand);
    KitStep::turnTo(*curObj, 0);
    KitStep::lift(*curObj, dragParent, tempParent, childIndex);
}

void SceneActivity::onDrag() {
    EM::getMousePosition(*curObj);
}

// A hit only hides the object and plays the drop sound. Moving on to the next step is left to the
// caller, and BeginDrag must have set curObj and curHitObj.
void SceneActivity::EndDrag() {
    if (KitStep::hit(*curHitObj, *dragEndObj, hitValue, dist)) {
        KitStep::sceneSound().drop();
        curObj->setActive(false);
    }
    // Runs after a hit as well as a miss, so a hidden object is back in its place if it is shown
    // again. The position follows the parent change so that Pos has the last word.
    KitStep::putBack(*curObj, dragParent, tempParent, childIndex);
    curObj->setPosition(Pos);
    KitStep::turnTo(*curObj, 0);
}

void SceneActivity::PlayParticleSound(int n) {
    KitStep::sceneSound().particle(n);
}

void SceneActivity::StopSounds() {
    KitStep::sceneSound().stop();
}

void SceneActivity::MoveObj(rt::SceneObject* obj) {
    EM::moveFromEffect(*rt::Ref<rt::SceneObject>(obj), *startPos, 19, moveTime);
}

void SceneActivity::MoveObjWithFun(rt::SceneObject* obj) {
    EM::moveFromEffect(*rt::Ref<rt::SceneObject>(obj), *startPos, 19, moveTime, object(), "GotoActivity");
}

void SceneActivity::MoveToObj(rt::SceneObject* obj) {
    rt::SceneObject& o = *rt::Ref<rt::SceneObject>(obj);
    EM::moveToEffect(o, o, *startPos, 26, moveTime);
}

void SceneActivity::MoveToObjWithFun(rt::SceneObject* obj) {
    rt::SceneObject& o = *rt::Ref<rt::SceneObject>(obj);
    EM::moveToEffect(o, o, *startPos, 26, moveTime, object(), "GotoActivity");
}

void SceneActivity::ShowObj(rt::SceneObject* obj) {
    KitStep::popIn(*rt::Ref<rt::SceneObject>(obj));
}

void SceneActivity::ShowObjWithFun(rt::SceneObject* obj) {
    rt::SceneObject& o = *rt::Ref<rt::SceneObject>(obj);
    // The end size is the x scale the object has at this moment, so it must already carry its full
    // scale when this is called.
    EM::popUp(o, 0, o.localScale().x, 1, object(), "GotoActivity");
}

void SceneActivity::HideObj(rt::SceneObject* obj) {
    rt::SceneObject& o = *rt::Ref<rt::SceneObject>(obj);
    EM::popUp(o, o.localScale().x, 0, 1);
}

void SceneActivity::HideObjWithFun(rt::SceneObject* obj) {
    rt::SceneObject& o = *rt::Ref<rt::SceneObject>(obj);
    EM::popUp(o, o.localScale().x, 0, 1, object(), "GotoActivity");
}

// The count moves on after the event has been invoked, and also when there was no event left, so
// calls past the end each log a higher number.
void SceneActivity::GotoActivity() {
    if (within(activityCount, activities.size()))
        activities[activityCount].invoke();
    else
        rt::logLine("SceneActivity on " + object().path() + ": no activity " + rt::toText(activityCount));
    ++activityCount;
}

// Both doors run their fill from 1 to 0 in one second. Only the second tween carries LoadHome, so
// the scene is opened once. Each door has its own update method because the callback receives just
// the value and not the door.
void SceneActivity::opendoor() {
    KitStep::sceneSound().atOnce(1);
    EM::ValueUpdate(*rt::at(Doors, 0), 1, 0, 1, object(), "FillUpdate");
    EM::ValueUpdate(*rt::at(Doors, 1), 1, 0, 1, object(), "FillUpdate1", "LoadHome");
}

void SceneActivity::FillUpdate(float v) {
    EM::FillValue(*rt::at(Doors, 0), v);
}

void SceneActivity::FillUpdate1(float v) {
    EM::FillValue(*rt::at(Doors, 1), v);
}

void SceneActivity::LoadHome() {
    StopSounds();
    LoadScene("HomeTitle");
}

void SceneActivity::LoadScene(std::string name) {
    // Sounds are stopped before the click is played, so the stop does not cut the click off.
    StopSounds();
    KitStep::sceneSound().click();
    rt::runtime().openScene(name);
}

void SceneActivity::describe(rt::Schema& s) {
    using C = SceneActivity;
    s.field("hitValue", &C::hitValue)
        .field("moveTime", &C::moveTime)
        .field("nextBtn", &C::nextBtn)
        .field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("winParticle", &C::winParticle)
        .field("dragEndObj", &C::dragEndObj)
        .field("startPos", &C::startPos)
        .field("bg", &C::bg)
        .field("moveObj", &C::moveObj)
        .field("dragParent", &C::dragParent)
        .field("isFinalLevel", &C::isFinalLevel)
        .field("objs", &C::objs)
        .field("popups", &C::popups)
        .field("Doors", &C::Doors)
        .field("bgSprs", &C::bgSprs)
        .field("levelName", &C::levelName)
        .field("activities", &C::activities)
        .field("stepCount", &C::stepCount)
        .field("activityCount", &C::activityCount)
        .field("childIndex", &C::childIndex)
        .field("dist", &C::dist)
        .field("Pos", &C::Pos)
        .field("mySpr", &C::mySpr)
        .field("tempParent", &C::tempParent)
        .field("curObj", &C::curObj)
        .field("curHitObj", &C::curHitObj);
    // The callbacks named in the tweens above, GotoActivity, FillUpdate, FillUpdate1 and LoadHome,
    // are registered here under the same strings; a rename has to reach both places.
    s.method("EnableObj", &C::EnableObj)
        .method("GotoNextstep", &C::GotoNextstep)
        .method("LevelFinished1", &C::LevelFinished1)
        .method("ShowPopup", &C::ShowPopup)
        .method("BeginDrag", &C::BeginDrag)
        .method("onDrag", &C::onDrag)
        .method("EndDrag", &C::EndDrag)
        .method("PlayParticleSound", &C::PlayParticleSound)
        .method("StopSounds", &C::StopSounds)
        .method("MoveObj", &C::MoveObj)
        .method("MoveObjWithFun", &C::MoveObjWithFun)
        .method("MoveToObj", &C::MoveToObj)
        .method("MoveToObjWithFun", &C::MoveToObjWithFun)
        .method("ShowObj", &C::ShowObj)
        .method("ShowObjWithFun", &C::ShowObjWithFun)
        .method("HideObj", &C::HideObj)
        .method("HideObjWithFun", &C::HideObjWithFun)
        .method("GotoActivity", &C::GotoActivity)
        .method("opendoor", &C::opendoor)
        .method("FillUpdate", &C::FillUpdate)
        .method("FillUpdate1", &C::FillUpdate1)
        .method("LoadHome", &C::LoadHome)
        .method("LoadScene", &C::LoadScene)
        .method("LevelDone", &C::LevelDone);
}

} // namespace game
