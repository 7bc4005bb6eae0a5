// Oil and massage, the spa's last steps: oil drops on the hand, then the massage hand rubs them
// into a sheen while the wrinkles fade, and the end panel shows.
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "levels/spa/Level1Manager/SpaTargets.h"
#include "platform/draw/SpriteView.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

using rt::EaseCurve;

// World places of the two trays, and where the massage hand goes after its step (local).
constexpr rt::Vec3 kSetIn{-2, -4, 0};
constexpr rt::Vec3 kSetAway{-10, -4, 0};
constexpr float kSetTime = 1.5f;
constexpr rt::Vec3 kMassageHandAway{6.66f, -1, 0};

constexpr float kMassageStep = 0.005f;

// The layer's alpha, and its child, when it has one, in the layer's colour.
void fadeLayer(rt::SpriteView& layer, float alpha) {
    setAlpha(layer, alpha);
    rt::SceneObject& o = layer.object();
    if (o.childCount() > 0) o.child(0).requirePart<rt::SpriteView>().setColor(layer.color());
}

} // namespace

void Level1Manager::StartMassageWorking() {
    moveWorld(*FourthSet, kSetAway, kSetTime, EaseCurve::linear);
    moveWorld(*FifththSet, kSetIn, kSetTime, EaseCurve::linear);
    OilDropParent->setActive(true);
    counter1 = 0;
}

// Each drop the bottle reaches shows and pulses; all but one end the step.
void Level1Manager::OilDropCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    setTarget(collision, {false, true}, true);
    bool done = countSpot(counter1, *OilDropParent, SpotsNeeded::allButOne);
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->DropSound);
    if (!done) return;

    if (s) s->DropSound->stop();
    setHitBox(obj, false);
    toolDone(obj);
    ShowerTool->child(0).setActive(false);
    counter = 0;
    counter1 = 0;
    hideBar(*StatusSlider);
    setTargets(*OilDropParent, {false, true});
    setHitBox(*MassageHand, true);
    MassageHand->requirePart<ScaleHelper2>().setEnabled(true);
    trace(MassageHand->name + " ready");
    DummyCollider->setActive(true);
}

// Each physics step of the hand on the massage area: the drops and wrinkles fade as the bar
// fills and the oil sheen grows with it.
void Level1Manager::MassageHandCollider(rt::SceneObject& obj, rt::SceneObject&) {
    bool done = addStep(*StatusSlider, kMassageStep);
    const float b = StatusSlider->value();
    for (rt::SceneObject* drop : OilDropParent->children())
        setAlpha(drop->requirePart<rt::SpriteView>(), 1 - b);
    fadeLayer(*WrinkleLayer, 1 - b);
    fadeLayer(*OilLayer, b);
    SoundsManagerr* s = sounds();
    if (s) {
        playUnlessSounding(*s->rubSound);
        s->DropSound->stop();
    }
    if (!done) return;

    setHitBox(obj, false);
    obj.requirePart<Drag>().isStop = true;
    toolDone(obj);
    counter = 0;
    counter1 = 0;
    hideBar(*StatusSlider);
    DummyCollider->setActive(false);
    moveLocal(*MassageHand, kMassageHandAway, kSetTime, EaseCurve::linear);
    startRoutine(hideFifth());
    WrinkleLayer->object().setActive(false);
    OilDropParent->setActive(false);
}

rt::Routine Level1Manager::hideFifth() {
    co_await rt::WaitSeconds{2.0f};
    moveWorld(*FifththSet, kSetAway, kSetTime, EaseCurve::linear);
    FullScreenEffect->play();
    FullScreenEffect2->play();
    co_await rt::WaitSeconds{3.0f};
    LevelDonePanel->setActive(true);
    if (SoundsManagerr* s = sounds()) s->WinSound->play();
    trace("level done");
}

} // namespace game
