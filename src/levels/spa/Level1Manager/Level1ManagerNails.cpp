// The nail chain: the cutter cuts the five nail tips one by one, then the filer rubs each rough
// edge away, and the spa goes on in "Level1Part2". Each nail's cut brings the tools in again.
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

using rt::EaseCurve;

// Local places in each tool's parent: the hand-spa tools put aside, the nail tools' slots.
constexpr rt::Vec3 kShowerAside{-11, -5.24f, 0};
// The hand chain has constants named kShowerAside and kTowelAside too, with other values (x is
// 0.01 there for the towel). The unnamed namespaces keep them apart, so changing one leaves the
// other as it is.
constexpr rt::Vec3 kTowelAside{-9, -5.28f, 0};
constexpr rt::Vec3 kMaskToolAside{-7, -5.02f, 0};
constexpr rt::Vec3 kCutterSlot{1.51f, -5.38f, 0};
constexpr rt::Vec3 kFilerSlot{-1.68f, -5.25f, 0};

constexpr int kNails = 5;
constexpr float kFileRub = 0.02f;
// The cutter's bite: turned while it snips.
constexpr float kCutterTurn = 46;

} // namespace

// Runs once per nail. From the second run on, the hand-spa tools are merely sent to where they
// already are; what matters then is that the cutter is armed again.
rt::Routine Level1Manager::nailToolsCome() {
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*ShowerTool, kShowerAside, 1.0f, EaseCurve::spring);
    moveLocal(*Towel, kTowelAside, 1.0f, EaseCurve::spring);
    moveLocal(parentOf(*MaskTool), kMaskToolAside, 0.5f, EaseCurve::spring);
    moveLocal(*cutter, kCutterSlot, 1.0f, EaseCurve::spring);
    moveLocal(*filer, kFilerSlot, 1.0f, EaseCurve::spring);
    arm(*cutter);
    co_await rt::WaitSeconds{1.5f};
    // The rays are placed for the first nail only and stay on until cutNail switches them off
    // after the fifth.
    if (nailCounter == 0) raysAt(*cutter);
    drawEffect();
}

void Level1Manager::cutNailFun(rt::SceneObject& currentNail) {
    startRoutine(cutNail(&currentNail));
}

rt::Routine Level1Manager::cutNail(rt::Ref<rt::SceneObject> currentNail) {
    setHitBox(*currentNail, false);
    setHitBox(*cutter, false);
    cutter->requirePart<Drag>().isStop = true;
    // Place and rough edge are looked up by nailCounter, not by the nail touched, so the nails
    // have to be cut in the order of cutterPos and nailFile. The counter may therefore only go up
    // after both lookups.
    moveLocal(*cutter, rt::at(cutterPos, nailCounter), 0.5f, EaseCurve::linear);
    co_await rt::WaitSeconds{0.5f};

    setRotationZ(*cutter, kCutterTurn);
    cutter->requirePart<rt::ClipPlayer>().play();
    co_await rt::WaitSeconds{0.2f};

    cutterSound->play();
    currentNail->setActive(false);
    rt::at(nailFile, nailCounter)->setActive(true);
    co_await rt::WaitSeconds{0.3f};

    cutterSound->stop();
    moveLocal(*cutter, kCutterSlot, 0.5f, EaseCurve::linear);
    setRotationZ(*cutter, 0);
    co_await rt::WaitSeconds{0.3f};

    trace("cutter done");
    // Counts 1 to 4 bring the tools in again. The 0.3 s above and the 0.4 s here outlast the
    // cutter's 0.5 s way back; the fifth cut skips the second wait, so the cutter is placed
    // directly.
    if (++nailCounter < kNails) {
        co_await rt::WaitSeconds{0.4f};
        startRoutine(nailToolsCome());
        co_return;
    }
    placeNow(*cutter, kCutterSlot, Space::local);
    rays->setActive(false);
    // The filer walks through nailFile with the same counter, so it starts over at 0.
    nailCounter = 0;
    cutter->setTag("done");
    startRoutine(filerBlink());
}

rt::Routine Level1Manager::filerBlink() {
    co_await rt::WaitSeconds{0.5f};
    placeNow(*cutter, kCutterSlot, Space::local);
    arm(*filer);
    setHitBox(*cutter, false);
    co_await rt::WaitSeconds{0.5f};
    // Only before the first edge. filerBlink runs again for each later nail, when the pulse is
    // already destroyed, and getPart also allows for a cutter without one.
    if (nailCounter == 0) {
        raysAt(*filer);
        // The cutter is done for good: its pulse goes with it, which stops its tweens too.
        if (auto* pulse = cutter->getPart<ScaleHelper2>()) rt::runtime().destroyPart(*pulse);
    }
    drawEffect();
}

void Level1Manager::fileRub(rt::SceneObject& currentNail) {
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    bool done = rub(kFileRub);
    // The edge that fades is picked by nailCounter, while currentNail only loses its hit box at
    // the end, so the filing order has to match nailFile as well.
    rt::SpriteView& edge = rt::at(nailFile, nailCounter)->requirePart<rt::SpriteView>();
    setAlpha(edge, 1 - StatusSlider->value());
    if (!done) return;

    setHitBox(currentNail, false);
    setTip(*filer, false);
    lockTool<Drag>(*filer, Pulse::off);
    moveLocal(*filer, kFilerSlot, 0.5f, EaseCurve::linear);
    setRotationZ(*filer, 0);
    hideBar(*StatusSlider);
    setAlpha(edge, 0);
    ApplyEffect->play();
    if (s) {
        s->CompletionSound->play();
        s->rubSound->stop();
    }
    trace("filer done");
    if (++nailCounter < kNails) {
        startRoutine(filerBlink());
        return;
    }
    rays->setActive(false);
    filer->setTag("done");
    startRoutine(lodPart2());
}

// The wax chain ends here too, started by StripClick after the sixth strip. The half second after
// the burst lets it show before the scene changes.
rt::Routine Level1Manager::lodPart2() {
    co_await rt::WaitSeconds{1.0f};
    ApplyEffect->play();
    co_await rt::WaitSeconds{0.5f};
    rt::runtime().openScene("Level1Part2");
}

} // namespace game
