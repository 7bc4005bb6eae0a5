/*
 * Runs a cleaning job made of several tools used one after another. StartClean turns the order
 * string into a list of tool ids, and a tool answers drags only while its rub flag is set.
 * BeginDrag finds the tool id from the object's name, onDrag or EndDragZoom raises scaleVal, and a
 * full bar leads through ProgressEndCheck to checkCleaningEnd, which opens the next step or fires
 * OnComplete. The shampoo bottle takes its own path: its release starts AnimShamp, which advances
 * the step and opens the finger rub. curStep indexes the order and the sounds, while curID indexes
 * the per-tool lists.
 */
#include "kit/CleanControl.h"

#include "kit/KitStep.h"
#include "kit/RubPass.h"
#include "kit/SortStep.h"
#include "kit/ToolOrder.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

using EM = ExtensionMethods;
using rt::SceneObject;

namespace {

// Progress built from float shares can land just under 1, so the step ends a little early. With 60
// spots to pick, 59/60 is about 0.983, which already passes; with 4 spots, 3/4 does not.
constexpr float kDone = 0.98f;
// A bottle dropped nearer than this to the paste area squeezes.
constexpr float kBottleReach = 7.0f;
// The picking tool takes spots nearer than this, whatever its reach.
constexpr float kPickReach = 1.5f;
// The finger rub uses this reach and the change below for all blobs, in place of the per-tool
// hitValues and fadeValues.
constexpr float kFingerReach = 1.0f;
constexpr float kFingerChange = 0.01f;
// Shared by each tween and the wait after it, so the next move starts as the last one ends. Three
// active blobs in a row take three scalings and two moves, 5 x 0.5 = 2.5 s.
constexpr float kSqueezeTime = 0.5f;
constexpr int kSprayParticles = 3;

} // namespace

// Hides the tools before anything is armed. In the other order, the tool that StartClean has just
// brought in would be hidden again. Without isDefaultStart they stay hidden until StartClean is
// called from elsewhere.
void CleanControl::onBegin() {
    EM::Active(cleanObjs, false);
    if (isDefaultStart) StartClean();
}

// The gate for the drag handlers. It also covers ids outside the list and calls made before
// StartClean has sized rub, both of which count as not armed.
bool CleanControl::armed(int id) const {
    return id >= 0 && id < static_cast<int>(rub.size()) && rub[id];
}

// Gives null for a tool that has no emitter, so callers must test the result.
SceneObject* CleanControl::spray() {
    if (curID < 0 || curID >= static_cast<int>(cleanParticles.size()) || !cleanParticles[curID])
        return nullptr;
    return &cleanParticles[curID]->object();
}

void CleanControl::StartClean() {
    settingMngr = KitStep::panelHub();
    // With an empty order string, cleanOrderAry and rub keep whatever they already hold.
    if (!cleaningOrder.empty()) {
        cleanOrderAry = ToolOrder::parse(cleaningOrder, static_cast<int>(cleanObjs.size()), *this);
        rub.assign(cleanObjs.size(), false);
    }
    if (shamppastParent) {
        shampPastes.assign(shamppastParent->childCount(), nullptr);
        EM::getObjectsFromGroup(shampPastes, *shamppastParent);
    }
    // In icon mode only the icon of the current step is opened here. The tool itself is armed when
    // EnableObj is called from outside, since this class calls EnableObj only in the other mode.
    if (isIconClean) {
        EnableBtn();
        EM::popUp(*panel, 0, 1, 1);
        for (auto& icon : cleanIconBtn) EM::popUp(*icon, 0, 1, 1);
    } else if (curStep < static_cast<int>(cleanOrderAry.size())) {
        EnableObj(cleanOrderAry[curStep]);
    }
}

// Closes every icon and then opens one, so at most one can be dragged. Icons are indexed by tool
// id, not by step: with the order {2, 0, 1}, step 0 opens icon 2.
void CleanControl::EnableBtn() {
    EM::EnableDrag(cleanIconBtn, false);
    EM::EnableDrag(*rt::at(cleanIconBtn, rt::at(cleanOrderAry, curStep)), true);
}

// Setting rub[n] is what makes the drag handlers answer for tool n. In icon mode its icon is
// closed at the same time, so it cannot be picked twice in one step.
void CleanControl::EnableObj(int n) {
    ToolOrder::arm(*rt::at(cleanObjs, n));
    rt::at(rub, n) = true;
    if (isIconClean) EM::EnableDrag(*rt::at(cleanIconBtn, n), false);
    KitStep::Sound{settingMngr}.click();
    if (isPopupAvailable)
        if (rt::Ref<SceneObject> popup = SortStep::entry(popups, n)) popup->setActive(true);
}

// The tool's object name must be its index as text: a tool named "3" sets curID to 3. Any other
// name, or a tool whose turn it is not, is ignored before any state changes.
void CleanControl::BeginDrag(SceneObject* tool) {
    std::optional<int> id = parseIndex(tool->name);
    if (!id || !armed(*id)) return;
    KitStep::hideHint(hand);
    curID = *id;
    curObj = rt::Ref<SceneObject>(tool);
    // The rest position, which EndDrag restores.
    Pos = curObj->position();
    loader->setActive(true);
    // Sounds follow the step and not the tool. With the order {2, 0, 1}, the first step plays
    // soundIds[0] although curID is 2.
    KitStep::Sound{settingMngr}.particle(rt::at(soundIds, curStep));
    if (curID == 0) KitStep::turnTo(*curObj, 0);
    if (SceneObject* s = spray()) s->setActive(true);
    if (curID < static_cast<int>(cleanObjDragSprs.size()))
        KitStep::swapSprite(*curObj, cleanObjDragSprs[curID], mySpr);
    KitStep::animate(SortStep::entry(cleanObjAnimators, curID), true);
    // Contact is measured from a separate tip object when the tool has one, otherwise from the
    // tool itself.
    rt::Ref<SceneObject> tip = SortStep::entry(cleanObjHit, curID);
    curObjHit = tip ? tip : curObj;
}

void CleanControl::onDrag() {
    if (!armed(curID)) return;
    EM::getMousePosition(*curObj);
    // With any other cleanId the drag only moves the tool. For cleanId 5 the work is done on
    // release, in EndDragZoom.
    if (cleanId != 0) return;
    const float f = rt::at(fadeValues, curID), r = rt::at(hitValues, curID);
    const Objects* spots = nullptr;
    const Objects none;
    const Objects* partners = &none;
    bool plus = false;
    // Picks the spots by tool id. Tools 3 and 4 work on the same dustPlus list, 3 in plus mode
    // with shampMinus as partners and 4 with plus off. Ids without a case, such as 2, have nothing
    // to rub and leave here.
    switch (curID) {
    case 0:
        spots = &dustMinus;
        break;
    case 1:
        spots = &dustMinus1;
        break;
    case 3:
        spots = &dustPlus;
        partners = &shampMinus;
        plus = true;
        break;
    case 4:
        spots = &dustPlus;
        break;
    case 5:
        spots = &dustMinus2;
        break;
    default:
        return;
    }
    RubPass::Rule rule = RubPass::opposite(plus, r, f);
    rule.checkEachTaken = true;
    RubPass::Hooks hooks;
    const bool sprayOnly = rt::at(isParticleOnTypes, curID);
    // An entry set in isParticleOnTypes means the emitter is only switched on for the drag, with
    // no extra burst for each touch.
    hooks.touched = [this, sprayOnly](SceneObject&) {
        if (curID < static_cast<int>(cleanParticles.size()) && cleanParticles[curID] && !sprayOnly)
            cleanParticles[curID]->emit(kSprayParticles);
    };
    hooks.complete = [this] { return completes(); };
    RubPass::run(rule, *curObjHit, *spots, *partners, *bar, scaleVal, hooks);
}

// True tells the calling loop to stop, because the step has already been closed and scaleVal set
// back to 0.
bool CleanControl::completes() {
    if (scaleVal < kDone) return false;
    ProgressEndCheck();
    return true;
}

// Repeats the threshold test because it can also be called by name through describe().
void CleanControl::ProgressEndCheck() {
    if (scaleVal < kDone) return;
    // Must come before the rub flag is cleared: EndDrag returns at once for an unarmed tool, which
    // would leave its sound, sprite and position as they were during the drag. The player's real
    // release comes later and finds the flag already cleared.
    EndDrag();
    scaleVal = 0;
    ++curStep;
    rt::at(rub, curID) = false;
    RubPass::resetBar(*loader, *bar);
    curObj->setActive(false);
    checkCleaningEnd();
}

// Expects curStep to be advanced already. With three tools, a curStep of 3 equals the list size,
// so the counter goes back to 0 and the job ends.
void CleanControl::checkCleaningEnd() {
    if (curStep < static_cast<int>(cleanOrderAry.size())) {
        if (isIconClean)
            EnableBtn();
        else
            EnableObj(cleanOrderAry[curStep]);
        return;
    }
    curStep = 0;
    DoInvoke();
    EM::popUp(*panel, 1, 0, 1);
}

void CleanControl::EndDrag() {
    if (!armed(curID)) return;
    StopParticle();
    KitStep::Sound{settingMngr}.stop();
    curObj->setPosition(Pos);
    KitStep::turnTo(*curObj, 0);
    if (curID < static_cast<int>(cleanObjDragSprs.size()))
        KitStep::restoreSprite(*curObj, cleanObjDragSprs[curID], mySpr);
    KitStep::animate(SortStep::entry(cleanObjAnimators, curID), false);
}

void CleanControl::StopParticle() {
    if (SceneObject* s = spray()) s->setActive(false);
}

// Picks spots on release. It measures from where the tool was let go, so it has to run before
// EndDrag moves the tool back to Pos.
void CleanControl::EndDragZoom() {
    if (cleanId != 5 || curID != 0 || !armed(0)) return;
    const float n = static_cast<float>(dustMinus.size());
    for (auto& spot : dustMinus) {
        float d = EM::getDistance(*curObj, *spot);
        rt::logLine(rt::toText(d));
        if (spot->activeSelf() && d < kPickReach) {
            spot->setActive(false);
            KitStep::reveal(KitStep::Sound{settingMngr}, *spot, rewP);
            // Each spot is an equal share of the full list: with 4 spots the bar goes 0.25, 0.5,
            // 0.75, 1.
            scaleVal += 1 / n;
            RubPass::showProgress(*bar, scaleVal);
            loader->setActive(true);
        }
        if (completes()) return;
    }
}

// A bottle whose name is not an index leaves curID unchanged, and onDragShamp then checks that id.
void CleanControl::BeginDragShamp(SceneObject* bottle) {
    KitStep::hideHint(hand);
    std::optional<int> id = parseIndex(bottle->name);
    if (id) curID = *id;
    curObj = rt::Ref<SceneObject>(bottle);
    Pos = curObj->position();
}

void CleanControl::onDragShamp() {
    if (armed(curID) && curObj) EM::getMousePosition(*curObj);
}

void CleanControl::EndDragShamp() {
    if (!curObj) return;
    float d = EM::getDistance(*curObj, *shamppastParent);
    rt::logLine(rt::toText(d));
    KitStep::Sound sound{settingMngr};
    if (d < kBottleReach) {
        // Drag is switched off before the squeeze starts, so the same bottle cannot be dropped a
        // second time while the routine runs.
        EM::EnableDrag(*curObj, false);
        curObj->setActive(false);
        startRoutineByName("AnimShamp");
    }
    sound.stop();
    curObj->setPosition(Pos);
    sound.drop();
}

rt::Routine CleanControl::AnimShamp() {
    // A copy, because the routine is suspended between blobs and the member list could be refilled
    // in the meantime.
    const Objects blobs = shampPastes;
    animShamp->setActive(true);
    animShamp->setPosition(rt::at(blobs, 0)->position());
    for (size_t i = 0; i < blobs.size(); ++i) {
        if (!blobs[i] || !blobs[i]->activeSelf()) continue;
        EM::scaleTo(*blobs[i], 1, 1, 1, kSqueezeTime);
        co_await rt::WaitSeconds(kSqueezeTime);
        // The squeezer travels only to a neighbour that is active. If the next blob is null or
        // inactive, the loop skips it and the squeezer stays where it is.
        if (i + 1 < blobs.size() && blobs[i + 1] && blobs[i + 1]->activeSelf()) {
            EM::moveTo(*animShamp, *animShamp, *blobs[i + 1], kSqueezeTime);
            co_await rt::WaitSeconds(kSqueezeTime);
        }
    }
    ++curStep;
    animShamp->setActive(false);
    // Opens the finger rub only the first time. After the rub is done, another squeeze does not
    // reopen it.
    if (finger_ == Finger::Closed) finger_ = Finger::Open;
    checkCleaningEnd();
}

void CleanControl::onDragFinger() {
    if (finger_ != Finger::Open) return;
    EM::getMousePosition(*runObj);
    RubPass::Rule rule;
    rule.reach = kFingerReach;
    rule.change = kFingerChange;
    rule.checkEachTaken = true;
    // The rub's own completion: the bar reset and the loader hidden, nothing else.
    float progress = 0;
    // The progress above starts at 0 on each call and is filled in by the run, so the hook
    // captures it by reference. It is kept apart from scaleVal, which belongs to the tool of the
    // current step.
    RubPass::Hooks hooks;
    hooks.complete = [this, &progress] {
        if (progress < kDone) return false;
        RubPass::resetBar(*loader, *bar);
        finger_ = Finger::Done;
        return true;
    };
    RubPass::run(rule, *runObj, shampPastes, {}, *bar, progress, hooks);
}

// The object is hidden before the event fires, so with isLastHide the listeners run when it is
// already inactive.
void CleanControl::DoInvoke() {
    EM::EnableDrag(object(), false);
    if (isLastHide) object().setActive(false);
    OnComplete.invoke();
}

// Ends the job directly, whatever step it is on, and leaves curStep alone.
void CleanControl::LevelEnd() {
    DoInvoke();
    EM::popUp(*panel, 1, 0, 1);
}

void CleanControl::LevelFinished() {
    KitStep::levelFinished(KitStep::Sound{settingMngr}, nextBtn, moreBtn, hAd);
}

void CleanControl::setSounds(int n) {
    KitStep::Sound{settingMngr}.particle(n);
}

// Publishes fields, methods and the routine under text names. finger_ is not among them, so it
// starts Closed for each new object.
void CleanControl::describe(rt::Schema& s) {
    using C = CleanControl;
    s.field("hand", &C::hand)
        .field("loader", &C::loader)
        .field("bar", &C::bar)
        .field("runObj", &C::runObj)
        .field("panel", &C::panel)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("hAd", &C::hAd)
        .field("shamppastParent", &C::shamppastParent)
        .field("animShamp", &C::animShamp)
        .field("rewP", &C::rewP)
        .field("cleaningOrder", &C::cleaningOrder)
        .field("cleanId", &C::cleanId)
        .field("isIconClean", &C::isIconClean)
        .field("isPopupAvailable", &C::isPopupAvailable)
        .field("isDefaultStart", &C::isDefaultStart)
        .field("isLastHide", &C::isLastHide)
        .field("soundIds", &C::soundIds)
        .field("fadeValues", &C::fadeValues)
        .field("hitValues", &C::hitValues)
        .field("isParticleOnTypes", &C::isParticleOnTypes)
        .field("dustMinus", &C::dustMinus)
        .field("dustMinus1", &C::dustMinus1)
        .field("dustMinus2", &C::dustMinus2)
        .field("dustPlus", &C::dustPlus)
        .field("shampMinus", &C::shampMinus)
        .field("cleanObjs", &C::cleanObjs)
        .field("cleanObjHit", &C::cleanObjHit)
        .field("cleanObjAnimators", &C::cleanObjAnimators)
        .field("cleanIconBtn", &C::cleanIconBtn)
        .field("popups", &C::popups)
        .field("cleanParticles", &C::cleanParticles)
        .field("cleanObjDragSprs", &C::cleanObjDragSprs)
        .field("OnComplete", &C::OnComplete)
        .field("cleanOrderAry", &C::cleanOrderAry)
        .field("rub", &C::rub)
        .field("curStep", &C::curStep)
        .field("curID", &C::curID)
        .field("curObj", &C::curObj)
        .field("curObjHit", &C::curObjHit)
        .field("scaleVal", &C::scaleVal)
        .field("Pos", &C::Pos)
        .field("mySpr", &C::mySpr)
        .field("shampPastes", &C::shampPastes)
        .field("settingMngr", &C::settingMngr);
    s.method("StartClean", &C::StartClean)
        .method("EnableBtn", &C::EnableBtn)
        .method("EnableObj", &C::EnableObj)
        .method("BeginDrag", &C::BeginDrag)
        .method("onDrag", &C::onDrag)
        .method("EndDrag", &C::EndDrag)
        .method("EndDragZoom", &C::EndDragZoom)
        .method("BeginDragShamp", &C::BeginDragShamp)
        .method("onDragShamp", &C::onDragShamp)
        .method("EndDragShamp", &C::EndDragShamp)
        .method("onDragFinger", &C::onDragFinger)
        .method("ProgressEndCheck", &C::ProgressEndCheck)
        .method("checkCleaningEnd", &C::checkCleaningEnd)
        .method("DoInvoke", &C::DoInvoke)
        .method("LevelEnd", &C::LevelEnd)
        .method("LevelFinished", &C::LevelFinished)
        .method("setSounds", &C::setSounds)
        .method("StopParticle", &C::StopParticle);
    // startRoutineByName in EndDragShamp uses this exact text, so the two must change together.
    s.routine("AnimShamp", &C::AnimShamp);
}

} // namespace game
