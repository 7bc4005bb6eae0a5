// The damaged nails: the damaged-nail tool clears the damaged spots, then the nail cutter and the
// nail filer each give every nail four strokes. A nail's name counts its strokes and its tag is
// its marker in CutterCircles. Scene data starts the chain by name (waitZ).
#include <string>

#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "levels/spa/Level1Manager/SpaTargets.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/IndexName.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

using rt::EaseCurve;
using rt::MaskInteraction;

// World places of the nail tools' tray.
constexpr rt::Vec3 kFourthSetIn{-2, -4, 0};
constexpr float kSetTime = 1.5f;

constexpr int kStrokesPerNail = 4;
// Each filed nail gets this much shorter.
constexpr float kFiledShorter = 0.25f;

void setMaskInteraction(rt::SceneObject& object, MaskInteraction m) {
    object.requirePart<rt::SpriteView>().setMaskInteraction(m);
}

void playUnlessFlowing(rt::EffectEmitter& effect) {
    if (!effect.isFlowing()) effect.play();
}

// The tool's pulse and hit area on: the next pass's tool is ready.
void readyTool(rt::SceneObject& tool) {
    setHitBox(tool, true);
    tool.requirePart<ScaleHelper2>().setEnabled(true);
}

} // namespace

rt::Routine Level1Manager::waitZ() {
    co_await rt::WaitSeconds{1.0f};
    NailRemovingWorking();
    startRoutine(hidewaxx());
}

rt::Routine Level1Manager::hidewaxx() {
    co_await rt::WaitSeconds{2.0f};
    waxmaskParent->setActive(false);
}

void Level1Manager::NailRemovingWorking() {
    moveWorld(*FourthSet, kFourthSetIn, kSetTime, EaseCurve::linear);
    if (rt::runtime().activeSceneName() == "Level3")
        setMaskInteraction(DamagedNail->child(0).child(1), MaskInteraction::VisibleInsideMask);
    // The damage shows only where a spot's mask is on.
    setMaskInteraction(*DamagedNail, MaskInteraction::VisibleInsideMask);
    for (rt::SceneObject* spot : DamagedNail->children()) {
        spot->setActive(true);
        setMaskSpot(*spot, true, true);
        spot->child(0).setActive(true);
    }
    counter = 0;
    stParent->setActive(false);
    waxmaskParent->setActive(false);
    trace(DamagedNail->name + " ready");
}

// Every damaged spot must go; then the nail cutter has the nails.
void Level1Manager::RemovingNail(rt::SceneObject& obj, rt::SceneObject& collision) {
    setMaskSpot(collision, false, false);
    collision.child(0).setActive(false);
    bool done = countSpot(counter, *DamagedNail, SpotsNeeded::all);
    burstAt(collision);
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    if (!done) return;

    toolDone(obj);
    setHitBox(obj, false);
    counter = 0;
    hideBar(*StatusSlider);
    readyTool(*NailCutter);
    trace(NailCutter->name + " ready");
    DamagedNail->setActive(false);
    for (const auto& marker : CutterCircles) marker->setActive(true);
    // A spot whose mask is on now hides the nail there.
    for (rt::SceneObject* nail : NailsParent->children()) {
        setMaskInteraction(*nail, MaskInteraction::VisibleOutsideMask);
        nail->name = "0";
        for (rt::SceneObject* spot : nail->children()) spot->setActive(true);
    }
}

std::optional<Level1Manager::NailStroke> Level1Manager::nailStroke(rt::SceneObject& spot, const char* pass) {
    rt::SceneObject& nail = parentOf(spot);
    std::optional<int> strokes = parseIndex(nail.name);
    std::optional<int> marker = parseIndex(nail.tag());
    if (strokes && marker && *marker < static_cast<int>(CutterCircles.size()))
        return NailStroke{&nail, *strokes, *marker};
    rt::logLine(std::string("Level1Manager.") + pass + ": " + nail.path() + ": the name \"" + nail.name +
                "\" and the tag \"" + nail.tag() +
                "\" must be a stroke count and a marker of CutterCircles; " + "the stroke is not counted");
    return std::nullopt;
}

bool Level1Manager::countStroke(const NailStroke& stroke) {
    rt::SceneObject& nail = *stroke.nail;
    nail.name = std::to_string(counter);
    if (counter < kStrokesPerNail) return false;
    counter = 0;
    burstAt(nail);
    ++CutterCounter;
    rt::at(CutterCircles, stroke.marker)->setActive(false);
    return true;
}

// The cutting pass: each stroke cuts a spot of the nail away.
void Level1Manager::FingerNailCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    std::optional<NailStroke> stroke = nailStroke(collision, "FingerNailCollider");
    if (!stroke) return;
    setMaskSpot(collision, false, true);
    counter = stroke->strokes + 1;
    SoundsManagerr* s = sounds();
    playUnlessFlowing(NailCutter->child(1).requirePart<rt::EffectEmitter>());
    if (s) playUnlessSounding(*s->rubSound);
    countStroke(*stroke);
    if (CutterCounter < NumbeberOfNail) return;

    toolDone(obj);
    readyTool(*Nailfiler);
    trace(Nailfiler->name + " ready");
    setHitBox(*NailCutter, false);
    CutterCounter = 0;
    NailFilerWorking();
}

void Level1Manager::NailFilerWorking() {
    for (const auto& marker : CutterCircles) marker->setActive(true);
    for (rt::SceneObject* nail : NailsParent->children()) {
        nail->name = "0";
        for (rt::SceneObject* spot : nail->children()) {
            spot->setActive(true);
            setHitBox(*spot, true);
        }
    }
    counter = 0;
    CutterCounter = 0;
}

// The filing pass: each stroke brings a spot of the nail back; a filed nail is shorter.
void Level1Manager::NailFilerCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    std::optional<NailStroke> stroke = nailStroke(collision, "NailFilerCollider");
    if (!stroke) return;
    setMaskSpot(collision, false, false);
    counter = stroke->strokes;
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    ++counter;
    playUnlessFlowing(Nailfiler->child(0).requirePart<rt::EffectEmitter>());
    if (counter >= kStrokesPerNail) {
        rt::SceneObject& nail = *stroke->nail;
        rt::Vec3 scale = nail.localScale();
        nail.setLocalScale({scale.x, scale.y - kFiledShorter, scale.z});
    }
    countStroke(*stroke);
    if (CutterCounter < NumbeberOfNail) return;

    toolDone(obj);
    setHitBox(*Nailfiler, false);
    StartMassageWorking();
}

} // namespace game
