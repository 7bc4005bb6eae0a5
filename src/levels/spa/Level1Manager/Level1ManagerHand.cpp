// The hand chain: soap on the bubbles, shower on the drops, towel, mask, then the shower (or the
// cotton) takes the mask off. The first two steps arm the next tool in the contact that ends
// them; every step ends with the full-screen burst.
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "levels/spa/Level1Manager/SpaTargets.h"
#include "platform/core/Log.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

using rt::EaseCurve;

// Tray slots, local in each tool's parent, then where hideTool clears them to.
constexpr rt::Vec3 kSoapSlot{-2.13f, -5.07f, 0};
constexpr rt::Vec3 kShowerSlot{-0.06f, -5.24f, 0};
constexpr rt::Vec3 kTowelSlot{2.2f, -5.28f, 0};
constexpr rt::Vec3 kSoapAside{-5, -5.07f, 0};
constexpr rt::Vec3 kShowerAside{-1.95f, -5.24f, 0};
constexpr rt::Vec3 kTowelAside{0.01f, -5.28f, 0};
constexpr rt::Vec3 kMaskToolSlot{2.02f, -5.02f, 0};
// The face chain's bottles leave the scene.
constexpr rt::Vec3 kLotionAway{-11, -5.07f, 0};
constexpr rt::Vec3 kPerfumeAway{-9, -5.24f, 0};
// The towel's way back after its step is a world position.
constexpr rt::Vec3 kTowelBackWorld{2.2f, -5.28f, 0};

void springTo(rt::SceneObject& tool, rt::Vec3 to, float time = 1.0f) {
    moveLocal(tool, to, time, EaseCurve::spring);
}

} // namespace

void Level1Manager::StartSecondPart() {
    startRoutine(wait1());
    counter = 0;
}

rt::Routine Level1Manager::wait1() {
    co_await rt::WaitSeconds{1.0f};
    part2->setActive(true);
    FrontTable->object().setActive(true);
    co_await rt::WaitSeconds{0.1f};
    moveLocal(*lotion, kLotionAway, 1.5f, EaseCurve::outBounce);
    moveLocal(*perfume, kPerfumeAway, 1.5f, EaseCurve::outBounce);
    springTo(*SoapTool, kSoapSlot);
    springTo(*ShowerTool, kShowerSlot);
    springTo(*Towel, kTowelSlot);
    co_await rt::WaitSeconds{1.0f};
    drawEffect();
    raysAt(*SoapTool);
    // Scene data leaves the hand soap usable: the glow is all it gets.
    trace(SoapTool->name + " ready");
}

// Step 1: each bubble soaped shows and pulses.
void Level1Manager::SoapCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    setTarget(collision, {false, true}, true);
    bool done = countSpot(counter, *SoapBubbleParent, SpotsNeeded::all);
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    if (!done) return;

    trace(obj.name + " done");
    obj.setTag("done");
    if (s) {
        s->CompletionSound->play();
        s->speakingSound();
    }
    setHitBox(obj, false);
    FullScreenEffect->play();
    // The shower's hit area and pulse only: it was never locked.
    setHitBox(*ShowerTool, true);
    ShowerTool->requirePart<ScaleHelper2>().setEnabled(true);
    trace(ShowerTool->name + " ready");
    counter = 0;
    hideBar(*StatusSlider);
    DustLaye->setActive(false);
    waterDropParent->setActive(true);
    if (s) s->speakingSound();
    // The shower's tip hides a bubble it touches.
    for (rt::SceneObject* bubble : SoapBubbleParent->children()) setHitBox(*bubble, true);
    rays->setActive(false);
    raysAt(*ShowerTool);
    drawEffect();
}

// Step 2: each drop the shower reaches shows and pulses; all but two end it.
void Level1Manager::ShowerCollider(rt::SceneObject&, rt::SceneObject& collision) {
    rt::logLine("shower1");
    setTarget(collision, {false, true}, true);
    if (!countSpot(counter1, *waterDropParent, SpotsNeeded::allButTwo)) return;

    trace(ShowerTool->name + " done");
    setHitBox(*ShowerTool, false);
    setHitBox(ShowerTool->child(1), false);
    ShowerTool->setTag("done");
    SoundsManagerr* s = sounds();
    if (s) {
        s->CompletionSound->play();
        s->speakingSound();
    }
    FullScreenEffect->play();
    ShowerTool->child(0).setActive(false);
    setHitBox(*Towel, true);
    Towel->requirePart<ScaleHelper2>().setEnabled(true);
    trace(Towel->name + " ready");
    counter = 0;
    hideBar(*StatusSlider);
    // Drops the shower missed show too, so the towel has every drop to wipe.
    setTargets(*waterDropParent, {true, true}, true);
    for (rt::SceneObject* bubble : SoapBubbleParent->children()) bubble->setActive(false);
    if (s) s->speakingSound();
    rays->setActive(false);
    raysAt(*Towel);
    drawEffect();
}

// Step 3: each drop wiped hides; all but one end it.
void Level1Manager::TowelCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    setTarget(collision, {false, false}, true);
    bool done = countSpot(counter, *waterDropParent, SpotsNeeded::allButOne);
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    if (!done) return;

    trace(obj.name + " done");
    setHitBox(obj, false);
    obj.setTag("done");
    if (s) {
        s->CompletionSound->play();
        s->speakingSound();
    }
    FullScreenEffect->play();
    counter = 0;
    hideBar(*StatusSlider);
    setTargets(*waterDropParent, {false, false});
    Towel->requirePart<Drag>().isStop = true;
    moveWorld(*Towel, kTowelBackWorld, 1.0f, EaseCurve::linear);
    startRoutine(hideTool());
    if (s) s->speakingSound();
}

rt::Routine Level1Manager::hideTool() {
    co_await rt::WaitSeconds{1.0f};
    springTo(*SoapTool, kSoapAside);
    springTo(*ShowerTool, kShowerAside);
    springTo(*Towel, kTowelAside);
    rt::SceneObject& maskTool = parentOf(*MaskTool);
    springTo(maskTool, kMaskToolSlot, 0.5f);
    setTargets(*waterDropParent, {true, false});
    co_await rt::WaitSeconds{1.0f};
    raysAt(parentOf(*MaskTool));
    maskParent->setActive(true);
    counter = 0;
    drawEffect();
    // Scene data leaves the mask tool usable.
    trace(parentOf(*MaskTool).name + " ready");
}

// Step 4: the mask goes on spot by spot; all but one end it, then the whole mask shows.
void Level1Manager::MaskCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    setMaskSpot(collision, false, true);
    bool done = countSpot(counter, *maskParent, SpotsNeeded::allButOne);
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    if (!done) return;

    rt::SceneObject& tool = parentOf(obj);
    trace(tool.name + " done");
    tool.setTag("done");
    setHitBox(obj, false);
    setHitBox(tool, false);
    if (s) {
        s->CompletionSound->play();
        s->speakingSound();
    }
    rays->setActive(false);
    FullScreenEffect->play();
    counter = 0;
    hideBar(*StatusSlider);
    setMaskSpots(*maskParent, true, true);
    if (s) s->speakingSound();
    startRoutine(wait2());
}

rt::Routine Level1Manager::wait2() {
    co_await rt::WaitSeconds{2.0f};
    armTool<Drag>(*ShowerTool);
    setHitBox(ShowerTool->child(1), true);
    ShowerTool->setTag("Untagged");
    isShowerTurn2 = true;
    trace(ShowerTool->name + " ready");
    raysAt(*ShowerTool);
    maskParent->setActive(true);
    drawEffect();
}

// Step 5: the shower's tip or the cotton clears the mask; all but one end it.
void Level1Manager::MaskCollider2(rt::SceneObject&, rt::SceneObject& collision) {
    setMaskSpot(collision, false, false);
    waterDropParent->setActive(false);
    if (!countSpot(counter, *maskParent, SpotsNeeded::allButOne)) return;

    trace(ShowerTool->name + " done");
    setHitBox(ShowerTool->child(1), false);
    lockTool<Drag>(*ShowerTool, Pulse::keep);
    ShowerTool->setTag("done");
    SoundsManagerr* s = sounds();
    if (s) s->CompletionSound->play();
    FullScreenEffect->play();
    counter = 0;
    hideBar(*StatusSlider);
    setMaskSpots(*maskParent, false, false);
    if (s) s->speakingSound();
    rays->setActive(false);
    isShowerTurn2 = false;
    springTo(*ShowerTool, kShowerAside);
    startRoutine(handSpaDone());
}

rt::Routine Level1Manager::handSpaDone() {
    co_await rt::WaitSeconds{1.4f};
    startRoutine(nailToolsCome());
}

} // namespace game
