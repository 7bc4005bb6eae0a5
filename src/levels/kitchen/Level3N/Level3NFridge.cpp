// From the juice bowls to the dough: the bowls chilled in the fridge, set on the base as
// pillars, the extra pillar, and the roller over the dough. In "level4" the fridge and the
// roller hand over to the second controller.
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/KitchenParts.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

constexpr float kRollRate = 0.002f;
constexpr float kRolledAt = 0.97f;
constexpr rt::Vec3 kInFridge{0.43f, 0.43f, 0.43f};
constexpr rt::Vec3 kPillar{0.75f, 0.75f, 0.75f};

} // namespace

void Level3N::startFridgeWorking() {
    slide(*redBowl2, {-4.26f, 0.22f, 0}, 2);
    slide(*redBowl3, {-3.26f, -1, 0}, 2);
    armTool<Drage3>(*redBowl2);
    armTool<Drage3>(*redBowl3);
    slide(*NewFridge, {0.88f, -1.14f, 0}, 0.3f);
    counter = 0;
}

// A bowl on the fridge: the first goes to the left shelf, the second to the right one and
// shows the fridge's button.
void Level3N::FridgeCollider(rt::SceneObject& obj, rt::SceneObject&) {
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    rt::logLine(rt::toText(counter));
    if (counter == 0) {
        slide(obj, {2, -0.5f, 0}, 0.3f);
        rt::tweenScale(obj, kInFridge, 0.5f);
    }
    if (counter == 1) {
        slide(obj, {1.16f, -0.5f, 0}, 0.3f);
        rt::tweenScale(obj, kInFridge, 0.5f);
        NewFridgeButton->setActive(true);
        showBar(*statusSlider, 0);
        counter = 0;
    }
    trace("FridgeCollider done");
    completion();
    counter = counter + 1;
}

rt::Routine Level3N::fridgeWait() {
    co_await rt::WaitSeconds{0.5f};
    NewFridgeButton->setActive(false);
    co_await rt::WaitSeconds{0.5f};
    slide(*NewFridge, {3.42f, -20, 0});
    if (inScene("level4")) {
        rt::Ref<Level4N> second = instanceFor(Level4N::instance, *this, "Level4N");
        if (!second) co_return;
        trace("fridgeWait done");
        if (second->isSecond) {
            slide(*second->fridgeBowl2, {-1.6f, -1.42f, 0});
            second->startLipstick();
            co_return;
        }
        slide(*second->FridgeBowl, {-2.66f, -1.55f, 0});
        co_await rt::WaitSeconds{0.5f};
        slide(*second->FridgeBowl, {-2.66f, -15, 0});
        showDogh();
        co_return;
    }
    slide(*doughcake, {-4, -0.87f, 0});
    slide(*redBowl2, {-6.2f, -0.96f, 0});
    slide(*redBowl3, {-1.71f, -0.96f, 0});
    shakeButton->setActive(true);
    co_await rt::WaitSeconds{2};
    redBowl2->attachTo(doughcake.get());
    redBowl3->attachTo(doughcake.get());
    slide(*doughcake, {-2.58f, -0.8f, 0});
    slide(*redBowl2, {-2.34f, -0.35f, 0});
    slide(*redBowl3, {2.34f, -0.11f, 0});
    rt::tweenScale(*redBowl2, kPillar, 0.3f);
    rt::tweenScale(*redBowl3, kPillar, 0.3f);
    trace("fridgeWait done");
    startRoutine(pillarwait());
}

// "level4" with its palette mixed: the cake takes the base and leaves with the fridge.
void Level3N::AfterPallet2() {
    Level4N* second = instanceFor(Level4N::instance, *this, "Level4N");
    if (!second) return;
    trace("AfterPallet2 done");
    rt::SceneObject& cake = *second->cake;
    cake.child(0).requirePart<rt::SpriteView>().setSprite(baseImage);
    slide(cake.child(1), {-2.15f, -1, 0}, 0.3f);
    rt::tweenScale(cake.child(1), {0.92f, 0.92f, 0.92f}, 0.2f);
    setHitBox(*pallet, false);
    completion();
    slide(*NewFridge, {3.7f, -17, 0}, 0.3f);
    slide(*pallet, {-2.46f, -2, 0}, 0.3f);
    slide(cake, {5.16f, 0, 0}, 2);
    startRoutine(wwait());
}

rt::Routine Level3N::pillarwait() {
    co_await rt::WaitSeconds{0.6f};
    PillarParent->child(0).setActive(true);
    PillarParent->child(1).setActive(true);
}

// The extra pillar goes at its first touch, so the dough comes once.
void Level3N::ExtraPillarCollider(rt::SceneObject& obj, rt::SceneObject&) {
    trace("ExtraPillarCollider done");
    obj.setActive(false);
    for (rt::SceneObject* pillar : PillarParent->children()) pillar->setActive(true);
    startRoutine(doughwaitt());
}

rt::Routine Level3N::doughwaitt() {
    co_await rt::WaitSeconds{2};
    trace("doughwaitt done");
    completion();
    slide(*doughcake, {-10, -0.87f, 0});
    showDogh();
}

// One physics step of the roller on the dough.
void Level3N::shapedoughCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    playUnlessSounding(*rubSound);
    playChildEffect(collision, 0);
    collision.requirePart<rt::ClipPlayer>().play();
    if (!addStep(*statusSlider, kRollRate, kRolledAt)) return;

    trace("shapedoughCollider done");
    completion();
    hideBar(*statusSlider);
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    setHitBox(collision, false);
    slide(obj, {0, -16, 0});
    counter = 0;
    if (inScene("level4")) {
        Level4N* second = instanceFor(Level4N::instance, *this, "Level4N");
        if (!second) return;
        setHitBox(collision, true);
        collision.requirePart<Drage3>().isStop = false;
        second->startCakeCutting();
        return;
    }
    slide(*cutter, {3.23f, -1.5f, 0});
    setHitBox(*cutter, true);
    pulse(*cutter, true);
    collision.child(3).setActive(true);
}

} // namespace game
