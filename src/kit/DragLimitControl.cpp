/*
 * Lets the player rub a tool over dust within a rectangle until a progress bar is full, in up to
 * several phases. ShowTool opens a phase and choosePhase sets its lists and direction from
 * activityCount. DragObj keeps the tool inside the limits and hands the rubbing to RubPass::run,
 * which reports back through hooks. ProgressEndCheck closes the phase by clearing isCleanStart,
 * the flag that the drag handlers test first, and GotoActivity fires the phase's event and counts
 * on. The tool must then be started again for the next phase.
 */
#include "kit/DragLimitControl.h"

#include "kit/KitStep.h"
#include "kit/RubPass.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

using EM = ExtensionMethods;
using rt::SceneObject;

namespace {

// A phase ends at this value of scaleVal or above: 0.97 goes on, 0.99 ends it.
constexpr float kDone = 0.98f;
// How far inside the limits a drag past them is pulled back.
constexpr float kInset = 0.1f;

} // namespace

void DragLimitControl::onBegin() {
    EM::EnableDrag(object(), false);
    // Without defaultStart the drag handlers do nothing until StartTool or ShowTool is called.
    if (defaultStart) ShowTool();
    rt::Vec3 p = object().position();
    rt::logLine("(" + rt::toText(p.x) + ", " + rt::toText(p.y) + ", " + rt::toText(p.z) + ")");
}

void DragLimitControl::StartTool() {
    ShowTool();
}

void DragLimitControl::ShowTool() {
    object().setActive(true);
    EM::VisibleObj(object(), true);
    isCleanStart = true;
    if (!dust.empty()) endObj = dust[0];
    KitStep::hintLoop(hand, object(), endObj);
    if (!enableObjs.empty()) EM::Active(enableObjs, true);
    choosePhase();
}

// Phase 0 works on the dust list as it stands, while later phases replace it with a group. Phases
// 1 and 3 run in plus mode, 0 and 2 do not, and phase 3 brings in a second list. From 4 on, lists
// and mode stay as they are.
void DragLimitControl::choosePhase() {
    switch (activityCount) {
    case 0:
        isPlusMode = false;
        break;
    case 1:
        dust = dustGroup;
        isPlusMode = true;
        break;
    case 2:
        dust = dustGroup1;
        isPlusMode = false;
        break;
    case 3:
        dust = dustGroup;
        dust1 = dustGroup2;
        isPlusMode = true;
        break;
    default:
        break;
    }
}

void DragLimitControl::BeginDragObj(SceneObject* obj) {
    if (!isCleanStart) return;
    KitStep::hideHint(hand);
    KitStep::sceneSound().particle(soundIndex);
    curObj = rt::Ref<SceneObject>(obj);
    startPos = curObj->position();
    loader->setActive(true);
    if (cleanParticle) cleanParticle->object().setActive(true);
    // Rubbing is measured from toolHit if there is one, otherwise from the dragged object.
    curHitObj = toolHit ? toolHit : curObj;
}

// The limits themselves count as outside, so a tool exactly on one of them is not inside.
bool DragLimitControl::inside(rt::Vec3 p) const {
    return leftL < p.x && p.x < rightL && downL < p.y && p.y < upL;
}

void DragLimitControl::DragObj() {
    if (!isCleanStart || !curObj || !inside(curObj->position())) return;
    EM::getMousePosition(*curObj);
    rt::Vec3 p = curObj->position();
    // A tool past a limit is put 0.1 inside it and not on it, since inside would then refuse the
    // next move. With rightL at 3, an x of 3.4 becomes 2.9.
    if (p.x >= rightL) p.x = rightL - kInset;
    if (p.x <= leftL) p.x = leftL + kInset;
    if (p.y >= upL) p.y = upL - kInset;
    if (p.y <= downL) p.y = downL + kInset;
    curObj->setPosition(p);
    RubPass::Rule rule = RubPass::opposite(isPlusMode, hitValue, fadeValue);
    RubPass::Hooks hooks;
    hooks.touched = [this](SceneObject&) {
        // With isParticleOnType set, touching dust emits nothing extra.
        if (cleanParticle && !isParticleOnType) cleanParticle->emit(particleEmitRate);
        EyeClose();
    };
    hooks.progressed = [this](float v) {
        // In plus mode the part fades as the value rises: 0.3 gives an alpha of 0.7. Otherwise the
        // alpha is the value itself.
        if (myPart) EM::setAlpha(*myPart, isPlusMode ? 1 - v : v);
    };
    hooks.complete = [this] {
        ProgressEndCheck();
        // The flag is off once ProgressEndCheck has closed the phase, and run is told so by a
        // result of true.
        return !isCleanStart;
    };
    RubPass::run(rule, *curHitObj, dust, dust1, *bar, scaleVal, hooks);
}

void DragLimitControl::EndDragObj() {
    if (!isCleanStart || !curObj) return;
    if (cleanParticle) cleanParticle->object().setActive(false);
    KitStep::sceneSound().stop();
    // With isResetPosition off, the tool stays where it was let go.
    if (isResetPosition) curObj->setPosition(startPos);
    EyeOpen();
}

void DragLimitControl::ProgressEndCheck() {
    if (scaleVal < kDone) return;
    // This must come while isCleanStart is still set: EndDragObj returns at once without it, and
    // the sound and particles would go on.
    EndDragObj();
    scaleVal = 0;
    // The phase closes a little before the bar is full, so dust that has not quite faded is made
    // fully transparent here.
    if (!isPlusMode) EM::setAlpha(dust, 0);
    KitStep::sceneSound().reveal();
    RubPass::resetBar(*loader, *bar);
    EM::EnableDrag(*curObj, false);
    // Cleared before the activity fires, so that an activity which starts the tool again does not
    // have its start undone.
    isCleanStart = false;
    GotoActivity();
}

void DragLimitControl::GotoActivity() {
    // The entry is chosen before the count goes up: phase 0 fires entry 0 and leaves the count at
    // 1 for the next start.
    KitStep::fireStep(*this, activities, activityCount);
    ++activityCount;
}

// Runs on each reported touch, so often many times in one drag; EyeOpen answers it once at the end
// of the drag.
void DragLimitControl::EyeClose() {
    RubPass::closeEyes(eyes);
}

void DragLimitControl::EyeOpen() {
    RubPass::openEyes(eyes);
}

void DragLimitControl::describe(rt::Schema& s) {
    using C = DragLimitControl;
    s.field("hand", &C::hand)
        .field("loader", &C::loader)
        .field("bar", &C::bar)
        .field("toolHit", &C::toolHit)
        .field("myPart", &C::myPart)
        .field("cleanParticle", &C::cleanParticle)
        .field("defaultStart", &C::defaultStart)
        .field("isResetPosition", &C::isResetPosition)
        .field("isPlusMode", &C::isPlusMode)
        .field("isParticleOnType", &C::isParticleOnType)
        .field("soundIndex", &C::soundIndex)
        .field("particleEmitRate", &C::particleEmitRate)
        .field("fadeValue", &C::fadeValue)
        .field("hitValue", &C::hitValue)
        .field("activityCount", &C::activityCount)
        .field("rightL", &C::rightL)
        .field("leftL", &C::leftL)
        .field("upL", &C::upL)
        .field("downL", &C::downL)
        .field("dust", &C::dust)
        .field("dust1", &C::dust1)
        .field("enableObjs", &C::enableObjs)
        .field("dustGroup", &C::dustGroup)
        .field("dustGroup1", &C::dustGroup1)
        .field("dustGroup2", &C::dustGroup2)
        .field("eyes", &C::eyes)
        .field("activities", &C::activities)
        .field("isCleanStart", &C::isCleanStart)
        .field("scaleVal", &C::scaleVal)
        .field("startPos", &C::startPos)
        .field("curObj", &C::curObj)
        .field("curHitObj", &C::curHitObj)
        .field("endObj", &C::endObj);
    s.method("StartTool", &C::StartTool)
        .method("ShowTool", &C::ShowTool)
        .method("BeginDragObj", &C::BeginDragObj)
        .method("DragObj", &C::DragObj)
        .method("EndDragObj", &C::EndDragObj)
        .method("ProgressEndCheck", &C::ProgressEndCheck)
        .method("GotoActivity", &C::GotoActivity)
        .method("EyeClose", &C::EyeClose)
        .method("EyeOpen", &C::EyeOpen);
}

} // namespace game
