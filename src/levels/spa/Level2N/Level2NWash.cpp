// The hair wash: shampoo and shower on the foam spots, the towel on the water drops, then the
// hand-over to the path of the scene.
#include "levels/common/LevelTweens.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2N/Level2Drag.h"
#include "levels/spa/Level2N/Level2N.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/MoveHelperGen.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr rt::Vec3 kShampooPark{-1.82f, -4, 0};
constexpr rt::Vec3 kShowerPark{0, -4, 0};
constexpr rt::Vec3 kTowelPark{1.92f, -4.36f, 0};
constexpr rt::Vec3 kTrayLeft{-10, 0, 0};
constexpr rt::Vec3 kTrayIn{0, 0, 0};

// The wash covers every foam spot but the last: scene data may put a non-spot there.
void setFoam(const rt::SceneObject& parent, bool foam, bool touchable) {
    // Stops one short of the last child: with ten children it touches 0 to 8.
    for (int i = 0; i <= parent.childCount() - 2; ++i) {
        rt::SceneObject& spot = parent.child(i);
        // The spot itself stays active even without foam; the sprite alone decides what is seen
        // and the hit box what can be touched.
        spot.setActive(true);
        spot.requirePart<rt::SpriteView>().setEnabled(foam);
        setHitBox(spot, touchable);
    }
}

} // namespace

// Runs once per foam spot: shows its foam and turns off its hit box, so that the same spot can't
// be counted twice. The lines after the early return run only for the touch that completes the
// step.
void Level2N::ShampoCollider(rt::SceneObject& collision) {
    touchAt(collision.position());
    playUnlessSounding(sound(&SoundsManagerr::DropSound));
    playChildEffect(*ShamptoTool, 0);
    collision.requirePart<rt::SpriteView>().setEnabled(true);
    setHitBox(collision, false);
    const int n = ShampDropParent->childCount();
    addToBar(n);
    if (!spotsDone(MaskCounter, n, SpotsNeeded::allButTwo)) return;

    stepDone("ShampoCollider");
    raysAt({0.22f, -3.13f, 0});
    // Fills in the spots the player left out and keeps all of them untouchable until shampoWait
    // has unlocked the shower.
    setFoam(*ShampDropParent, true, false);
    ShamptoTool->setLocalEulerAngles({0, 0, 0});
    park(*ShamptoTool, 1, kShampooPark);
    finishStep(Burst::random);
    startRoutine(shampoWait());
}

// The pause before the shower step. The spots become touchable again here, since ShowerCollider
// works on the same children as ShampoCollider.
rt::Routine Level2N::shampoWait() {
    co_await rt::WaitSeconds{0.4f};
    showerTool->requirePart<MoveHelperGen>().setEnabled(true);
    setHitBox(*showerTool, true);
    setFoam(*ShampDropParent, true, true);
    waterDropParent->setActive(true);
}

// The reverse of ShampoCollider on the same spots: each touch hides the foam. The bar and the goal
// again follow from the child count, so both steps take equally many touches.
void Level2N::ShowerCollider(rt::SceneObject& collision) {
    touchAt(collision.position());
    playChildEffect(*showerTool, 0);
    collision.requirePart<rt::SpriteView>().setEnabled(false);
    setHitBox(collision, false);
    const int n = ShampDropParent->childCount();
    addToBar(n);
    if (!spotsDone(MaskCounter, n, SpotsNeeded::allButTwo)) return;

    stepDone("ShowerCollider");
    raysAt({2, -3.13f, 0});
    park(*showerTool, 1, kShowerPark);
    finishStep(Burst::random);
    // Unlike setFoam, this loop includes the last child, because towelCollider needs every drop.
    for (rt::SceneObject* drop : waterDropParent->children())
        drop->requirePart<rt::SpriteView>().setEnabled(true);
    towel->requirePart<ScaleHelper2>().setEnabled(true);
    setHitBox(*towel, true);
    shampoLayer->setActive(false);
}

// A wiped drop is deactivated as a whole, which also ends its touches, so no hit box has to be
// switched off.
void Level2N::towelCollider(rt::SceneObject& collision) {
    Dryer->child(0).setActive(true);
    touchAt(collision.position());
    playUnlessSounding(sound(&SoundsManagerr::GuggleSound));
    collision.setActive(false);
    const int m = waterDropParent->childCount();
    addToBar(m);
    if (!spotsDone(MaskCounter, m, SpotsNeeded::all)) return;

    stepDone("towelCollider");
    raysAt({-1.7f, -3.13f, 0});
    waterDropParent->setActive(false);
    park(*towel, 0, kTowelPark);
    finishStep(Burst::random);
    startRoutine(TowelWait());
}

rt::Routine Level2N::TowelWait() {
    co_await rt::WaitSeconds{0.5f};
    // The slides are not awaited: both trays move at once while the next step is being set up
    // below.
    slide(*set1, kTrayLeft, 0.5f);
    slide(*set2, kTrayIn, 0.5f);
    // Level 1 goes on with the face and the dryer, other levels with the mask.
    if (inLevel1()) {
        faceCollider->setActive(true);
        setHitBox(*faceCollider, true);
        arm<RotateHelper>(*Dryer);
        StatusSlider->setValue(0);
    } else {
        arm<ScaleHelper2>(*MaskTool);
        dryerHair->setActive(false);
        faceCollider->setActive(false);
        maskLayer->setActive(true);
        // The wash handlers count in this same field, so the mask step must start again from zero.
        MaskCounter = 0;
    }
}

} // namespace game
