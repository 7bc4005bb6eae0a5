// The wax chain: the wax tool clears the wax spots, the strip tool lays six strips, each strip
// is rubbed, then tapped to peel it off, and the spa goes on in "Level1Part2". Scene data starts
// it by name (waxCome); no contact row rubs the strips, so StripColliderr is called from outside.
#include <optional>
#include <string>

#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "levels/spa/Level1Manager/SpaTargets.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/IndexName.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

using rt::EaseCurve;

// World places: the hand mask's tool put aside, the wax tray in and out again.
constexpr rt::Vec3 kMaskToolAway{-10, -3.67f, 0};
constexpr rt::Vec3 kTrayIn{-1.2f, -5.07f, 0};
constexpr rt::Vec3 kTrayAway{-10, -3.67f, 0};
// Where the strip tool goes after laying a strip (local), and the rubbing object's park (world).
constexpr rt::Vec3 kStripToolRest{7, -1.5f, 0};
constexpr rt::Vec3 kRubberPark{-100, 0, 0};
// A peeled strip slides off to the right at its own height.
constexpr float kPeelX = 10;

constexpr int kStrips = 6;
constexpr float kStripRub = 0.01f;
constexpr float kStripRubbedAbove = 0.98f;
constexpr rt::Color kOpaqueWhite{1, 1, 1, 1};

float alphaOf(const rt::SpriteView& sprite) {
    return sprite.color().a;
}

// Every strip pressable and draggable again, its rub hint shown.
void wakeStrips(const rt::SceneObject& strips) {
    for (int i = 0; i < kStrips; ++i) {
        rt::SceneObject& strip = strips.child(i);
        setHitBox(strip, true);
        strip.requirePart<Drag>().setEnabled(true);
        strip.child(0).setActive(true);
    }
}

} // namespace

rt::Routine Level1Manager::waxCome() {
    co_await rt::WaitSeconds{1.0f};
    moveWorld(*MaskTool, kMaskToolAway, 1.5f, EaseCurve::linear);
    moveWorld(*ThirdToolSet, kTrayIn, 1.5f, EaseCurve::linear);
    counter = 0;
    waxmaskParent->setActive(true);
    maskParent->setActive(false);
}

// Each wax spot the tool's tip touches is cleared; all but one end the step.
void Level1Manager::WaxMaskCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    setMaskSpot(collision, false, false);
    bool done = countSpot(counter, *waxmaskParent, SpotsNeeded::allButOne);
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    if (!done) return;

    rt::SceneObject& tool = parentOf(obj);
    toolDone(tool);
    HairLayer->setActive(false);
    setHitBox(obj, false);
    setHitBox(tool, false);
    counter = 0;
    hideBar(*StatusSlider);
    setMaskSpots(*waxmaskParent, false, false);
    setHitBox(*stripTool, true);
    stripTool->requirePart<ScaleHelper2>().setEnabled(true);
    trace(stripTool->name + " ready");
    if (s) s->speakingSound();
}

// The strip tool lays the strip its press showed; the sixth starts the rubbing.
void Level1Manager::StripCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    setHitBox(collision, false);
    burstAt(collision);
    collision.requirePart<rt::SpriteView>().setColor(kOpaqueWhite);
    obj.requirePart<Drag>().isStop = true;
    obj.requirePart<rt::SpriteView>().setEnabled(false);
    moveLocal(obj, kStripToolRest, 0.2f, EaseCurve::linear);
    setHitBox(obj, false);
    StatusSlider->object().setActive(false);
    SoundsManagerr* s = sounds();
    if (s) s->TouchSound->play();

    if (++stripCouner >= kStrips) {
        RubText->setActive(true);
        stageDone(obj.name);
        stripIndications->setActive(true);
        wakeStrips(*stParent);
        stripCouner = 0;
        startRoutine(hideTool3());
    } else {
        startRoutine(wait3(&obj));
    }
    if (s) s->speakingSound();
}

rt::Routine Level1Manager::wait3(rt::Ref<rt::SceneObject> obj) {
    obj->requirePart<Drag>().isStop = true;
    co_await rt::WaitSeconds{0.5f};
    obj->requirePart<Drag>().isStop = false;
    obj->requirePart<rt::SpriteView>().setEnabled(true);
    setHitBox(*obj, true);
}

rt::Routine Level1Manager::hideTool3() {
    co_await rt::WaitSeconds{1.0f};
    moveWorld(*ThirdToolSet, kTrayAway, 1.5f, EaseCurve::linear);
    stripCouner = 0;
    setHitBox(*stripCollider, true);
    co_await rt::WaitSeconds{1.0f};
    stripCollider->setActive(true);
    setHitBox(*stripCollider, true);
    stripCollider->setPosition(kRubberPark);
}

// One rub step: the strip fades into its rubbed look; six rubbed strips can be peeled.
void Level1Manager::StripColliderr(rt::SceneObject&, rt::SceneObject& collision) {
    rt::SpriteView& strip = collision.requirePart<rt::SpriteView>();
    rt::SpriteView& rubbed = collision.child(1).requirePart<rt::SpriteView>();
    setAlpha(strip, alphaOf(strip) - kStripRub);
    setAlpha(rubbed, alphaOf(rubbed) + kStripRub);
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);

    if (alphaOf(rubbed) > kStripRubbedAbove) {
        collision.child(0).setActive(false);
        stripIndications->setActive(false);
        if (s) s->ApplySound->play();
        setHitBox(collision, false);
        burstAt(collision);
        setAlpha(strip, 0);
        rubbed.setColor(kOpaqueWhite);
        ++applyCounter;
    }
    if (applyCounter < kStrips) return;

    RubText->setActive(false);
    stageDone("strip rub");
    stripCollider->setActive(false);
    wakeStrips(*stParent);
    for (int i = 0; i < kStrips; ++i) stParent->child(i).setTag("apl");
}

// A tap peels a rubbed strip and shows what is under it: the child of removingparent that the
// strip's name gives.
void Level1Manager::StripClick(rt::SceneObject& obj) {
    std::optional<int> index = parseIndex(obj.name);
    if (index && *index < removingparent->childCount())
        removingparent->child(*index).setActive(true);
    else
        rt::logLine("Level1Manager.StripClick: " + obj.path() + ": the name \"" + obj.name +
                    "\" is no child of removingparent; nothing shown under it");

    ++stCounter;
    SoundsManagerr* s = sounds();
    if (s) s->TouchSound->play();
    setHitBox(obj, false);
    obj.child(0).setActive(false);
    obj.child(1).requirePart<rt::SpriteView>().setSprite(OpenStrip);
    setUniformScale(obj, 3.3f);
    if (stCounter >= kStrips) {
        stageDone("strip peel");
        stripCouner = 0;
        startRoutine(lodPart2());
    }
    startRoutine(hideStrip(&obj));
}

rt::Routine Level1Manager::hideStrip(rt::Ref<rt::SceneObject> obj) {
    setUniformScale(*obj, 1.1f);
    co_await rt::WaitSeconds{1.0f};
    moveWorld(*obj, {kPeelX, obj->position().y, 0}, 1.5f, EaseCurve::linear);
    co_await rt::WaitSeconds{1.5f};
}

} // namespace game
