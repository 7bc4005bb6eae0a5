// The fruit steps of "level3": two fruits cut with the knife, six pieces into the blender's jug,
// the milk, the colour and its tick, then the juice poured into the two bowls.
#include <string>

#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "platform/core/Index.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {

constexpr float kKnifeRate = 0.004f;
constexpr float kArrowAt[] = {0.33f, 0.66f, 0.97f};
constexpr float kCutAt = 0.98f;
constexpr int kPiecesPerFruit = 3;
// The count starts at 1, so the sixth piece brings it to 7.
constexpr int kPiecesDoneAt = 7;
constexpr float kMilkRate = 0.002f;
constexpr float kColorRate = 0.004f;
constexpr float kJuiceRate = 0.004f;
constexpr float kBowlFull = 0.95f;
constexpr int kBowls = 2;

void lockItem(rt::SceneObject& item) {
    setHitBox(item, false);
    item.requirePart<Drage3>().isStop = true;
}

} // namespace

rt::Routine Level3N::fruitWait() {
    co_await rt::WaitSeconds{1};
    slide(*doughcake, {-10, 0, 0}, 0.53f);
    slide(*gridColor, {10, -10, 0}, 0.53f);
    ShowFruit();
}

void Level3N::ShowFruit() {
    slide(*rt::at(FruitList, counter), {-0.13f, 0.83f, 0}, 1);
    slide(*Knife, {1.95f, -1.64f, 0}, 1);
    slide(*doughcake, {-10, 0, 0}, 0.53f);
    slide(*gridColor, {10, 10, 0}, 0.53f);
    slide(*FruitPlate, {-1, -1.87f, 0}, 0.53f);
    statusSlider->setValue(0);
    counter = 0;
}

void Level3N::scatterSlices(rt::SceneObject& zone) {
    for (rt::SceneObject* slice : zone.children()) {
        const float dx = rt::randomFloat(-0.4f, -0.1f);
        const float dy = rt::randomFloat(-0.4f, 0.2f);
        slice->setLocalPosition(slice->localPosition() + rt::Vec3{dx, dy, 0});
    }
}

// One physics step of the knife on the fruit's zone; the arrows turn as the cut passes them.
void Level3N::fruitCollider(rt::SceneObject&, rt::SceneObject& collision) {
    if (!knifeStep(collision, "fruitCollider")) return;
    if (counter == 0) {
        slide(*rt::at(FruitList, 0), {0.4f, 1.9f, 0}, 1);
        slide(*rt::at(FruitList, 1), {-0.13f, 0.83f, 0}, 1);
        slide(*Knife, {1.95f, -1.64f, 0}, 1);
        statusSlider->setValue(0);
    }
    if (counter == 1) showMachine();
    counter = counter + 1;
}

// One physics step of the knife on the current fruit's zone; the arrows turn as the cut passes
// them. On the cut the arrows go, the zone is off and its slices scatter; true then.
bool Level3N::knifeStep(rt::SceneObject& zone, const char* handler) {
    playUnlessSounding(*rubSound);
    const bool cut = addStep(*statusSlider, kKnifeRate, kCutAt);
    rt::SceneObject& arrows = rt::at(FruitList, counter)->child(1);
    const float v = statusSlider->value();
    for (int i = 0; i < 3; ++i)
        if (v >= kArrowAt[i]) arrows.child(i).requirePart<rt::SpriteView>().setSprite(yellowArrow);
    if (!cut) return false;

    trace(std::string(handler) + " done");
    arrows.setActive(false);
    completion();
    statusSlider->setValue(0);
    setHitBox(zone, false);
    scatterSlices(zone);
    return true;
}

void Level3N::showMachine() {
    slide(*FruitPlate, {-1, -18, 0}, 0.53f);
    lockItem(*Knife);
    slide(*Knife, {-4.38f, -13, 0}, 1);
    slide(*GranderMachine, {-4.38f, -1.93f, 0}, 1);
    for (int f = 0; f < 2; ++f) {
        rt::SceneObject& pieces = rt::at(FruitList, f)->child(0);
        for (int i = 0; i < kPiecesPerFruit; ++i) {
            setHitBox(pieces.child(i), true);
            heartbeat(pieces.child(i), true);
        }
    }
    counter = 0;
}

void Level3N::fruitIn(rt::SceneObject& obj, rt::SceneObject& collision) {
    dropPiece(obj, collision, 3);
    startRoutine(Waitt(&obj, &collision));
}

// A piece dropped on a machine stays there, above it, at the sorting order.
void Level3N::dropPiece(rt::SceneObject& obj, rt::SceneObject& machine, int sortingOrder) {
    setHitBox(obj, false);
    heartbeat(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    obj.attachTo(&machine);
    setSortingOrder(obj, sortingOrder);
    slide(obj, {0, 1.7f, 0}, 0.3f);
}

// Each piece sinks into the jug and counts when its own wait ends.
rt::Routine Level3N::Waitt(ObjectRef obj, ObjectRef) {
    co_await rt::WaitSeconds{0.3f};
    slide(*obj, {0, 0, 0}, 0.3f);
    rt::tweenScale(*obj, {0.57f, 0.57f, 0.57f}, 0.3f);
    ++counter;
    if (counter < kPiecesDoneAt) co_return;
    trace("Waitt done");
    completion();
    slide(*Milk, {0.74f, -0.66f, 0}, 0.3f);
    setHitBox(*Milk, true);
    jiggle(*Milk, true);
    counter = 0;
    statusSlider->setValue(0);
}

// One physics step of the milk over the jug: its milk layer fades in with the bar.
void Level3N::MilkCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    milkStep(obj, collision, "MilkCollider");
}

// One physics step of the milk over a machine: its milk layer fades in with the bar. At the end
// the milk leaves and the colours come; true then.
bool Level3N::milkStep(rt::SceneObject& obj, rt::SceneObject& collision, const char* handler) {
    const bool done = addStep(*statusSlider, kMilkRate, kCutAt);
    playChildEffect(obj, 0);
    rt::SpriteView& layer = collision.child(4).requirePart<rt::SpriteView>();
    setAlpha(layer, statusSlider->value());
    playUnlessSounding(*waterSound);
    if (!done) return false;

    trace(std::string(handler) + " done");
    waterSound->stop();
    layer.setColor({1, 1, 1, 1});
    lockItem(*Milk);
    slide(*Milk, {0, -10, 0});
    completion();
    statusSlider->setValue(0);
    slide(*colors, {0, 0, 0});
    return true;
}

// A colour item over the jug fills the bar; each fill chooses its colour again, the last one
// before the tick counts. An item whose name indexes no pillar or no colour layer does nothing.
void Level3N::colorCollider(rt::SceneObject& obj) {
    const int layers = GranderMachine->child(0).child(5).childCount();
    const auto index = indexBelow(obj, {pillarsImages.size(), static_cast<size_t>(layers)}, "colour");
    if (!index) return;
    playUnlessSounding(*waterSound);
    const bool chosen = addStep(*statusSlider, kColorRate, kCutAt);
    playChildEffect(obj, 0);
    if (!chosen) return;

    trace("colorCollider done");
    colorNumber = *index;
    waterSound->stop();
    completion();
    statusSlider->setValue(0);
    colorDone->setActive(true);
}

void Level3N::AfterColor() {
    trace("AfterColor done");
    rt::SceneObject& juiceJug = GranderMachine->child(0);
    colorDone->setActive(false);
    machineButton->setActive(true);
    juiceJug.child(1).setActive(true);
    setHitBox(juiceJug, false);
    completion();
    slide(*colors, {10, 0, 0});
    startRoutine(wait2());
    const rt::SpritePtr& pillar = rt::at(pillarsImages, colorNumber);
    for (rt::SceneObject* p : PillarParent->children()) p->requirePart<rt::SpriteView>().setSprite(pillar);
    ExtraPillar->requirePart<rt::SpriteView>().setSprite(pillar);
}

rt::Routine Level3N::wait2() {
    co_await rt::WaitSeconds{2};
    colors->setActive(false);
}

// One physics step of the jug over a bowl: the bowl's juice grows until it is full by its own
// scale; the bar only shows the pour.
void Level3N::RedBowlCollider2(rt::SceneObject& obj, rt::SceneObject& collision) {
    playUnlessSounding(*waterSound);
    showBar(*statusSlider, statusSlider->value() + kJuiceRate);
    rt::SceneObject& juice = collision.child(1);
    juice.setLocalScale(juice.localScale() + rt::Vec3{kJuiceRate, kJuiceRate, kJuiceRate});
    playChildEffect(obj, 3);
    if (juice.localScale().x < kBowlFull) return;
    waterSound->stop();
    setHitBox(collision, false);
    ++counter;
    if (counter < kBowls) return;

    trace("RedBowlCollider2 done");
    waterSound->stop();
    completion();
    lockItem(obj);
    obj.setLocalEulerAngles({0, 0, 0});
    bounce(obj, {0.02f, 1.89f, 0});
    hideBar(*statusSlider);
    counter = 0;
    startRoutine(wait3());
}

rt::Routine Level3N::wait3() {
    co_await rt::WaitSeconds{0.5f};
    bounce(*GranderMachine, {0, -10, 0});
    startFridgeWorking();
}

} // namespace game
