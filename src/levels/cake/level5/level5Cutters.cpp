// One item dropped on its shadow, in each pass: a cutter on the rolled dough (then the cut and the
// glitter) or a tray item on the creamed cake (then the stand and the decoration). The item snaps
// into its shadow, which shows untinted; the first drop completes the step.
#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/ToolParts.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game {

namespace {

constexpr auto kLinear = rt::EaseCurve::linear;

constexpr rt::Vec3 kSheetForCutters{1.45f, -4.12f, 0};
constexpr rt::Vec3 kTrayIn{1.84f, -4.11f, 0};
constexpr rt::Vec3 kTrayOut{2.02f, -11.23f, 0};
constexpr rt::Vec3 kCakeOnStand{0.18f, -3, 0};
// z 0, as the stand has always had it.
constexpr rt::Vec3 kCakeOnStandScale{1, 1, 0};

constexpr float kSnapTime = 0.6f;
// The cut: the cutters lift off the dough, then drop out of view.
constexpr rt::Vec3 kLift{0, 2, 0};
constexpr rt::Vec3 kDrop{0, -12, 0};

struct ItemSet {
    level5::Objects level5::*items;
    level5::Objects level5::*shadows;
    const char* name;
};
const ItemSet kCutters{&level5::itemP, &level5::itemsShadow, "cutter"};
const ItemSet kTrayItems{&level5::itemP2, &level5::itemsShadow2, "tray"};

const ItemSet& setOf(bool tray) {
    return tray ? kTrayItems : kCutters;
}

// Shown untinted: red, green and blue 255 (drawn as 1), the sprite's own alpha.
void untinted(rt::SceneObject& object) {
    rt::SpriteView& sprite = object.requirePart<rt::SpriteView>();
    rt::Color c = sprite.color();
    sprite.setColor({255, 255, 255, c.a});
}

void itemArmed(rt::SceneObject& item, bool on) {
    setHitBox(item, on);
    item.requirePart<ScaleHelper2>().setEnabled(on);
}

} // namespace

rt::Routine level5::itemsPlaceBlinkCome() {
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*doughcake2, kSheetForCutters, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.5f};
    // The cutter at itemDropCount, the first, comes into view each time; every cutter is armed.
    for (size_t i = 0; i < itemP.size(); ++i) {
        rt::at(itemP, itemDropCount)->setActive(true);
        itemArmed(*itemP[i], true);
        trace("cutter " + rt::toText(static_cast<int>(i)) + " ready");
    }
    itemCount = 0;
    itemDropCount = 0;
}

rt::Routine level5::itemsPlaceBlinkCome2() {
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*tray, kTrayIn, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.5f};
    for (size_t i = 0; i < itemP2.size(); ++i) {
        itemP2[i]->setActive(true);
        itemArmed(*itemP2[i], true);
        trace("tray " + rt::toText(static_cast<int>(i)) + " ready");
    }
    itemCount = 0;
    itemDropCount = 0;
}

// The item in hand is the press's itemCount; one outside either array changes nothing.
bool level5::itemInHand(bool tray) {
    const ItemSet& set = setOf(tray);
    const Objects& items = this->*set.items;
    const Objects& shadows = this->*set.shadows;
    if (itemCount >= 0 && itemCount < static_cast<int>(items.size()) &&
        itemCount < static_cast<int>(shadows.size()))
        return true;
    trace(std::string(set.name) + " " + rt::toText(itemCount) + " is not an item with a shadow");
    return false;
}

void level5::itemPlaceFun() {
    if (!itemInHand(false)) return;
    startRoutine(itemPlace());
    for (size_t i = 0; i < itemP.size(); ++i)
        if (static_cast<int>(i) != itemCount) setHitBox(*itemP[i], false);
}

void level5::itemPlaceFun2() {
    if (!itemInHand(true)) return;
    startRoutine(itemPlace2());
    for (size_t i = 0; i < itemP2.size(); ++i)
        if (static_cast<int>(i) != itemCount) setHitBox(*itemP2[i], false);
}

rt::Routine level5::itemPlace() {
    return snapItem(false);
}

rt::Routine level5::itemPlace2() {
    return snapItem(true);
}

rt::Routine level5::snapItem(bool tray) {
    const ItemSet& set = setOf(tray);
    Objects& items = this->*set.items;
    const int i = itemCount;
    rt::Ref<rt::SceneObject> item = rt::at(items, i);
    rt::Ref<rt::SceneObject> shadow = rt::at(this->*set.shadows, i);
    trace(std::string(set.name) + " " + rt::toText(i) + " done");
    setHitBox(*shadow, false);
    setHitBox(*item, false);
    item->requirePart<level5DragTool>().isStop = true;
    item->requirePart<rt::SpriteView>().setEnabled(true);
    moveWorld(*item, shadow->position(), kSnapTime, rt::EaseCurve::inCubic);
    rt::tweenRotate(*item, {{"rotation", rt::Vec3{0, 0, 0}},
                            {"easetype", rt::EaseCurve::inCubic},
                            {"looptype", rt::LoopMode::none},
                            {"time", kSnapTime}});
    co_await rt::WaitSeconds{kSnapTime};

    item->setActive(false);
    shadow->setActive(true);
    untinted(*shadow);
    if (tray)
        for (rt::SceneObject* child : shadow->children()) untinted(*child);
    explosion->play();
    itemDropSound2->play();
    ++itemDropCount;
    for (size_t k = 0; k < items.size(); ++k)
        if (static_cast<int>(k) != i) setHitBox(*items[k], true);
    if (itemDropCount != 1) co_return;
    for (const ObjectRef& other : items) setHitBox(*other, false);
    itemCount = 0;
    itemDropCount = 0;
    CoinMove();
    startRoutine(tray ? tryGo() : cutShape());
}

rt::Routine level5::cutShape() {
    co_await rt::WaitSeconds{1.5f};
    rt::shakeSize(*doughcake2, {{"x", 0.2f},
                                {"y", 0.2f},
                                {"easetype", rt::EaseCurve::outElastic},
                                {"looptype", rt::LoopMode::loop},
                                {"time", 0.4f},
                                {"delay", 0.0f}});
    co_await rt::WaitSeconds{2.5f};
    rt::stopTweens(*doughcake2);
    doughcake2->requirePart<rt::SpriteView>().setEnabled(false);
    for (size_t i = 0; i < shapes.size(); ++i) {
        shapes[i]->setActive(true);
        shapes[i]->requirePart<rt::SpriteView>().setEnabled(true);
        // The cutters' world positions, applied in their parent.
        rt::SceneObject& cutter = *rt::at(itemsShadow, static_cast<long long>(i));
        moveLocal(cutter, cutter.position() + kLift, 0.4f, kLinear);
        co_await rt::WaitSeconds{0.4f};
        moveLocal(cutter, cutter.position() + kDrop, 0.5f, kLinear);
        itemDropSound2->play();
        co_await rt::WaitSeconds{0.4f};
    }
    completionEffect();
    co_await rt::WaitSeconds{0.4f};
    startRoutine(glitterBlink1());
}

rt::Routine level5::tryGo() {
    co_await rt::WaitSeconds{0.5f};
    moveLocal(*tray, kTrayOut, 0.5f, kLinear);
    moveLocal(*dollCake, kCakeOnStand, 0.5f, kLinear);
    stand->setActive(true);
    scaleTo(*dollCake, kCakeOnStandScale, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.5f};
    bgDeco->setActive(true);
    startRoutine(decGridCome());
}

} // namespace game
