/*
 * Drives one cleaning tool from its appearance to its completion event. ShowTool sets
 * isCleanStart, which lets drags through; onDrag then either rubs spots or knocks them loose as
 * physics bodies, and both raise scaleVal. ProgressEndCheck closes the tool at loadingend and
 * calls DoInvoke, which fires OnComplete or, for cleanId 1, opens a finger rub over the shampoo
 * blobs first. A shampoo bottle reaches DoInvoke through AnimShamp instead. The same code serves
 * CleanToolSetup objects, with small differences chosen through twin().
 */
#include "kit/CleanToolControl.h"

#include "kit/CleanToolSetup.h"
#include "kit/KitStep.h"
#include "kit/RubPass.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/sound/Vibration.h"

namespace game {

using EM = ExtensionMethods;
using rt::SceneObject;

namespace {

// The finger rubs blobs within this distance of runObj.
constexpr float kFingerReach = 0.5f;
// How long a vibration asked for at a drag start lasts, unless the drag ends first.
constexpr int64_t kVibrateMs = 10000;
// Each squeeze tween and the wait after it.
constexpr float kSqueezeTime = 0.7f;

} // namespace

// Null for a plain tool, so callers use the result both as a yes-or-no test and for access to the
// extra fields.
CleanToolSetup* CleanToolControl::twin() {
    return dynamic_cast<CleanToolSetup*>(this);
}

void CleanToolControl::onBegin() {
    // dustHitTimes and dustRigs run parallel to dust: index i means the same spot in all three. If
    // dust is changed later, the other two must be rebuilt.
    if (isRigBodyMode) {
        dustHitTimes.assign(dust.size(), 0);
        dustRigs.clear();
        for (auto& spot : dust) dustRigs.push_back(spot->getPart<rt::PhysicsBody2D>());
    }
    // Only the answer Now starts the tool here. StartCleanTool is also passed by name, so that
    // name has to stay listed in describe().
    SceneObject* start = startPos.get();
    if (KitStep::choose(object(), defaultStart, isFirstMove, start, "StartCleanTool") == KitStep::Start::Now)
        StartCleanTool();
}

// A tool switched off in the middle of a drag may get no EndDrag, and the vibration would
// otherwise run on for up to its full 10 seconds.
void CleanToolControl::onDeactivated() {
    if (vibrating_) CancenVibrate();
}

void CleanToolControl::StartCleanTool() {
    KitStep::popupOrShow(*this);
}

void CleanToolControl::ShowTool() {
    object().setActive(true);
    EM::VisibleObj(object(), true);
    // From here on the drag handlers respond. ProgressEndCheck and AnimShamp clear the flag again.
    isCleanStart = true;
    // Chooses what the hint points at: the first dust spot, or the first shampoo blob when there
    // is no dust. The blobs are collected only in the second case.
    if (!dust.empty()) {
        endObj = dust[0];
    } else if (shamppastParent) {
        shampPastes.assign(shamppastParent->childCount(), nullptr);
        EM::getObjectsFromGroup(shampPastes, *shamppastParent);
        if (!shampPastes.empty()) endObj = shampPastes[0];
    }
    if (bloodParent) {
        bloods.assign(bloodParent->childCount(), nullptr);
        EM::getObjectsFromGroup(bloods, *bloodParent);
    }
    KitStep::hintLoop(hand, object(), endObj);
    if (CleanToolSetup* t = twin()) {
        if (arrow && endObj) EM::SetPositionAndVisible(*arrow, *endObj, true);
        if (!t->enableObjs.empty()) EM::Active(t->enableObjs, true);
    }
}

// Sets up what EndDrag takes down again: position, parent, sprite, animation, particles and sound.
// A change on one side usually needs its counterpart on the other.
void CleanToolControl::BeginDrag() {
    if (!isCleanStart) return;
    KitStep::hideHint(hand);
    curObj = object();
    Pos = curObj->position();
    loader->setActive(true);
    setSounds();
    // A CleanToolSetup turns to its own angle while dragged. A plain tool is turned to 0, and only
    // when cleanId is 0.
    if (CleanToolSetup* t = twin()) {
        if (arrow) arrow->setActive(false);
        KitStep::turnTo(*curObj, t->rotZ);
    } else if (cleanId == 0) {
        KitStep::turnTo(*curObj, 0);
    }
    if (cleanParticle) cleanParticle->object().setActive(true);
    KitStep::swapSprite(*curObj, dragSpr, mySpr);
    KitStep::animate(animator, true);
    curHitObj = toolHit ? toolHit : curObj;
    // Comes after Pos has been saved. The old parent and child index are kept in members so that
    // putBack can restore them.
    KitStep::lift(*curObj, dragParent, tempParent, childIndex);
}

void CleanToolControl::onDrag() {
    if (!isCleanStart) return;
    EM::getMousePosition(*curObj);
    if (isRigBodyMode)
        physicsPass();
    else
        rubPass();
}

// Runs for each touched spot. The eyes close here and open again in EndDrag.
void CleanToolControl::touchedSpot(SceneObject&) {
    if (cleanParticle && !isParticleOnType) cleanParticle->emit(particleEmitRate);
    EyeClose();
}

// ProgressEndCheck clears isCleanStart when the bar is full, so the flag read afterwards tells the
// caller whether to stop.
bool CleanToolControl::completed() {
    ProgressEndCheck();
    return !isCleanStart;
}

void CleanToolControl::rubPass() {
    RubPass::Rule rule = RubPass::opposite(isPlusMode, hitValue, fadeValue);
    rule.skipMissingPartners = twin() != nullptr;
    RubPass::Hooks hooks;
    hooks.touched = [this](SceneObject& spot) { touchedSpot(spot); };
    // myPart normally fades in with progress. For a CleanToolSetup in plus mode it fades out
    // instead: at progress 0.25 its alpha is 0.75.
    hooks.progressed = [this](float p) {
        if (myPart) EM::setAlpha(*myPart, twin() && isPlusMode ? 1 - p : p);
    };
    hooks.complete = [this] { return completed(); };
    RubPass::run(rule, *curHitObj, dust, dust1, *bar, scaleVal, hooks);
}

void CleanToolControl::physicsPass() {
    const float n = static_cast<float>(dust.size());
    for (int i = 0; i < static_cast<int>(dust.size()); ++i) {
        rt::PhysicsBody2D& body = *rt::at(dustRigs, i);
        // A simulated body has already been knocked loose and counted, so it is not counted again.
        if (body.simulated()) continue;
        if (EM::getDistance(*curHitObj, *dust[i]) >= hitValue) continue;
        // A reference, so the rubbing adds up in the member list from one drag call to the next.
        // With rigBodyHitTime 1 and fadeValue 0.25, four calls in reach fill the value and the
        // fifth lets the spot fall.
        float& rubbed = rt::at(dustHitTimes, i);
        if (rubbed < rigBodyHitTime) {
            rubbed += fadeValue;
            continue;
        }
        body.setSimulated(true);
        dustRigCount += 1;
        // Progress is the share of fallen spots: 3 of 4 gives 0.75.
        scaleVal = dustRigCount / n;
        if (!twin()) rt::logLine(rt::toText(dustRigCount));
        RubPass::showProgress(*bar, scaleVal);
        // A timed call, not a routine: the spot goes 1 s after it fell even when the tool has
        // left the active tree by then.
        falling_.push_back(dust[i]);
        callLater("DestroyRigObj", 1);
        if (completed()) return;
    }
}

// Each timed call removes one spot from the front of the queue. All calls use the same 1 s delay,
// so the spots leave in the order they fell. An empty queue or a spot that no longer exists is
// passed over.
void CleanToolControl::DestroyRigObj() {
    if (falling_.empty()) return;
    rt::Ref<SceneObject> spot = falling_.front();
    falling_.erase(falling_.begin());
    if (spot) spot->setActive(false);
}

// Works only while isCleanStart is set, so a release that comes after completion does nothing.
void CleanToolControl::EndDrag() {
    if (!isCleanStart) return;
    if (cleanParticle) cleanParticle->object().setActive(false);
    KitStep::restoreSprite(*curObj, dragSpr, mySpr);
    KitStep::animate(animator, false);
    if (isVibrate) CancenVibrate();
    EyeOpen();
    KitStep::sceneSound().stop();
    // The parent is restored first and the position written after it, so the final place is Pos
    // whatever the change of parent did.
    KitStep::putBack(*curObj, dragParent, tempParent, childIndex);
    curObj->setPosition(Pos);
    CleanToolSetup* t = twin();
    KitStep::turnTo(*curObj, t ? t->startRotZ : 0);
}

// Picks the spots in reach when the tool is released. It has to run before EndDrag, which moves
// the tool away from the point of release.
void CleanToolControl::EndDragZoom() {
    if (!isCleanStart || cleanId != 5) return;
    const float n = static_cast<float>(dust.size());
    for (auto& spot : dust) {
        if (!spot->activeSelf() || EM::getDistance(*curObj, *spot) >= hitValue) continue;
        spot->setActive(false);
        KitStep::reveal(KitStep::sceneSound(), *spot, rewP);
        // Each pick adds an equal share of the full list: with 5 spots, one pick adds 0.2.
        scaleVal += 1 / n;
        RubPass::showProgress(*bar, scaleVal);
        loader->setActive(true);
        if (completed()) return;
    }
}

// From here curObj is the bottle, and later steps that use curObj, such as the hiding in DoInvoke,
// act on the bottle.
void CleanToolControl::BeginDragShamp(SceneObject* bottle) {
    if (!isCleanStart) return;
    KitStep::hideHint(hand);
    curObj = rt::Ref<SceneObject>(bottle);
    Pos = curObj->position();
}

void CleanToolControl::onDragShamp() {
    if (isCleanStart && curObj) EM::getMousePosition(*curObj);
}

void CleanToolControl::EndDragShamp() {
    if (!isCleanStart || !curObj) return;
    // The drop is measured against the hint target for a CleanToolSetup and against the parent of
    // the blobs for a plain tool.
    SceneObject& target = twin() ? *endObj : *shamppastParent;
    if (EM::getDistance(*curObj, target) < hitValue) {
        EM::EnableDrag(*curObj, false);
        // Made invisible, not inactive; AnimShamp makes it visible again when the squeezing is
        // over.
        EM::VisibleObj(*curObj, false);
        KitStep::sceneSound().drop();
        startRoutineByName("AnimShamp");
    }
    KitStep::sceneSound().stop();
    curObj->setPosition(Pos);
}

// Squeezes the blobs one by one and then ends the bottle's part. Three active blobs in a row take
// 5 x 0.7 = 3.5 s.
rt::Routine CleanToolControl::AnimShamp() {
    // Copied because the routine sleeps between blobs, and ShowTool could refill the member list
    // meanwhile.
    const Objects blobs = shampPastes;
    animShamp->setActive(true);
    animShamp->setPosition(rt::at(blobs, 0)->position());
    for (size_t i = 0; i < blobs.size(); ++i) {
        if (!blobs[i] || !blobs[i]->activeSelf()) continue;
        EM::scaleTo(*blobs[i], 1, 1, 1, kSqueezeTime);
        co_await rt::WaitSeconds(kSqueezeTime);
        if (i + 1 < blobs.size() && blobs[i + 1] && blobs[i + 1]->activeSelf()) {
            EM::moveTo(*animShamp, *animShamp, *blobs[i + 1], kSqueezeTime);
            co_await rt::WaitSeconds(kSqueezeTime);
        }
    }
    // Closes the bottle's drags before LevelEnd runs. With cleanId 1, LevelEnd then opens the
    // finger rub, which is guarded by its own flag.
    isCleanStart = false;
    if (curObj) {
        EM::VisibleObj(*curObj, true);
        EM::EnableDrag(*curObj, false);
    }
    animShamp->setActive(false);
    LevelEnd();
}

// Answers only between the opening of the rub in DoInvoke and its completion.
void CleanToolControl::BeginDragfinger() {
    if (!fingerOpen_) return;
    setSounds();
    runObj->setActive(false);
    loader->setActive(true);
    if (arrow) arrow->setActive(false);
}

void CleanToolControl::onDragFinger() {
    if (!fingerOpen_) return;
    EM::getMousePosition(*runObj);
    RubPass::Rule rule;
    // The reach is fixed here, while the strength of the rub still comes from fadeValue. Blobs and
    // bloods get opposite signs, so as one group gains the other loses.
    rule.reach = kFingerReach;
    rule.change = fadeValue;
    rule.partnerChange = -fadeValue;
    RubPass::Hooks hooks;
    // Tests fingerOpen_ and not isCleanStart, because isCleanStart is already false by the time
    // the finger rub begins.
    hooks.complete = [this] {
        ProgressEndCheck();
        return !fingerOpen_;
    };
    RubPass::run(rule, *runObj, shampPastes, bloods, *bar, scaleVal, hooks);
}

void CleanToolControl::EndDragFinger() {
    if (!fingerOpen_) return;
    KitStep::sceneSound().stop();
    if (isVibrate) CancenVibrate();
}

// Closes the current rub once scaleVal reaches loadingend; below that it changes nothing, so it
// can be called after every touch.
void CleanToolControl::ProgressEndCheck() {
    if (scaleVal < loadingend) return;
    // Has to run while isCleanStart is still set, since EndDrag does nothing once the flag is
    // cleared.
    EndDrag();
    // Back to 0 so that a finger rub that follows counts from an empty bar.
    scaleVal = 0;
    // In minus mode this removes the traces left when loadingend is reached before every spot has
    // faded out.
    if (!isPlusMode) EM::setAlpha(dust, 0);
    if (dreamCtrl) dreamCtrl->ShowDream();
    if (CleanToolSetup* t = twin()) {
        if (t->endSpr && curObj) EM::SetSprite(*curObj, t->endSpr, 100, true);
        KitStep::sceneSound().reveal();
    }
    RubPass::resetBar(*loader, *bar);
    if (curObj) EM::EnableDrag(*curObj, false);
    // Both flags are cleared before DoInvoke, because DoInvoke may open the finger rub. Clearing
    // them afterwards would close it again at once.
    isCleanStart = false;
    fingerOpen_ = false;
    DoInvoke();
}

// Chooses the ending. cleanId 1 leads to the finger rub; otherwise OnComplete fires at once, after
// a slide out, or after hiding. isLastMove counts only when isLastHide is set too.
void CleanToolControl::DoInvoke() {
    if (cleanId == 1) {
        // The change to 2 makes the next call, at the end of the finger rub, take a real ending
        // instead of opening the rub again.
        cleanId = 2;
        EM::SetPositionAndVisible(*arrow, *rt::at(shampPastes, 0), true);
        EM::EnableDrag(*shamppastParent, true);
        fingerOpen_ = true;
        if (!twin()) EM::EnableDrag(object(), false);
        return;
    }
    if (!isLastHide) {
        OnComplete.invoke();
    } else if (isLastMove) {
        SceneObject& parent = KitStep::parentOf(object());
        // The slide is given DoInvoke1 by name, and that method fires OnComplete. The event is
        // therefore not fired in this branch.
        KitStep::slideOut(parent, parent, *startPos, object(), "DoInvoke1");
    } else {
        // A CleanToolSetup hides itself, while a plain tool hides whatever was dragged last, which
        // may be the bottle. Either way this happens before the event.
        if (twin())
            object().setActive(false);
        else if (curObj)
            curObj->setActive(false);
        OnComplete.invoke();
    }
    EM::EnableDrag(object(), false);
}

void CleanToolControl::LevelEnd() {
    DoInvoke();
}

void CleanToolControl::DoInvoke1() {
    OnComplete.invoke();
}

void CleanToolControl::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

// The flag records a running vibration, so onDeactivated cancels only when there is something to
// cancel.
void CleanToolControl::StartVibrate() {
    Vibration::Vibrate(kVibrateMs);
    vibrating_ = true;
}

void CleanToolControl::CancenVibrate() {
    Vibration::Cancel();
    vibrating_ = false;
}

void CleanToolControl::EyeClose() {
    RubPass::closeEyes(eyes);
}

void CleanToolControl::EyeOpen() {
    RubPass::openEyes(eyes);
}

// Despite its name it also starts the vibration when isVibrate is set. The tool drag and the
// finger rub both begin through here.
void CleanToolControl::setSounds() {
    KitStep::sceneSound().particle(soundIndex);
    if (isVibrate) StartVibrate();
}

// Publishes the members under text names. fingerOpen_, vibrating_ and falling_ are left out, being
// state of the running tool only.
void CleanToolControl::describe(rt::Schema& s) {
    using C = CleanToolControl;
    s.field("dreamCtrl", &C::dreamCtrl)
        .field("nextBtn", &C::nextBtn)
        .field("moreBtn", &C::moreBtn)
        .field("hAd", &C::hAd)
        .field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("loader", &C::loader)
        .field("bar", &C::bar)
        .field("toolHit", &C::toolHit)
        .field("animator", &C::animator)
        .field("shamppastParent", &C::shamppastParent)
        .field("bloodParent", &C::bloodParent)
        .field("animShamp", &C::animShamp)
        .field("runObj", &C::runObj)
        .field("myPopup", &C::myPopup)
        .field("myPart", &C::myPart)
        .field("startPos", &C::startPos)
        .field("dragParent", &C::dragParent)
        .field("soundIndex", &C::soundIndex)
        .field("cleanId", &C::cleanId)
        .field("particleEmitRate", &C::particleEmitRate)
        .field("hitValue", &C::hitValue)
        .field("fadeValue", &C::fadeValue)
        .field("defaultStart", &C::defaultStart)
        .field("isFirstMove", &C::isFirstMove)
        .field("isLastMove", &C::isLastMove)
        .field("isLastHide", &C::isLastHide)
        .field("isParticleOnType", &C::isParticleOnType)
        .field("isPlusMode", &C::isPlusMode)
        .field("isRigBodyMode", &C::isRigBodyMode)
        .field("isVibrate", &C::isVibrate)
        .field("rewP", &C::rewP)
        .field("cleanParticle", &C::cleanParticle)
        .field("dragSpr", &C::dragSpr)
        .field("dust", &C::dust)
        .field("dust1", &C::dust1)
        .field("eyes", &C::eyes)
        .field("OnComplete", &C::OnComplete)
        .field("isCleanStart", &C::isCleanStart)
        .field("scaleVal", &C::scaleVal)
        .field("loadingend", &C::loadingend)
        .field("rigBodyHitTime", &C::rigBodyHitTime)
        .field("dustRigCount", &C::dustRigCount)
        .field("dustHitTimes", &C::dustHitTimes)
        .field("dustRigs", &C::dustRigs)
        .field("shampPastes", &C::shampPastes)
        .field("bloods", &C::bloods)
        .field("curObj", &C::curObj)
        .field("curHitObj", &C::curHitObj)
        .field("endObj", &C::endObj)
        .field("Pos", &C::Pos)
        .field("mySpr", &C::mySpr)
        .field("childIndex", &C::childIndex)
        .field("tempParent", &C::tempParent);
    // Several names are used as text in the code above: StartCleanTool, DoInvoke1 and
    // DestroyRigObj. Renaming one here means changing its caller as well.
    s.method("StartCleanTool", &C::StartCleanTool)
        .method("ShowTool", &C::ShowTool)
        .method("BeginDrag", &C::BeginDrag)
        .method("onDrag", &C::onDrag)
        .method("EndDrag", &C::EndDrag)
        .method("EndDragZoom", &C::EndDragZoom)
        .method("BeginDragShamp", &C::BeginDragShamp)
        .method("onDragShamp", &C::onDragShamp)
        .method("EndDragShamp", &C::EndDragShamp)
        .method("BeginDragfinger", &C::BeginDragfinger)
        .method("onDragFinger", &C::onDragFinger)
        .method("EndDragFinger", &C::EndDragFinger)
        .method("ProgressEndCheck", &C::ProgressEndCheck)
        .method("DoInvoke", &C::DoInvoke)
        .method("LevelEnd", &C::LevelEnd)
        .method("DoInvoke1", &C::DoInvoke1)
        .method("LevelFinished1", &C::LevelFinished1)
        .method("StartVibrate", &C::StartVibrate)
        .method("CancenVibrate", &C::CancenVibrate)
        .method("EyeClose", &C::EyeClose)
        .method("EyeOpen", &C::EyeOpen)
        .method("setSounds", &C::setSounds)
        .method("DestroyRigObj", &C::DestroyRigObj);
    // Must match the text EndDragShamp passes to startRoutineByName.
    s.routine("AnimShamp", &C::AnimShamp);
}

} // namespace game
