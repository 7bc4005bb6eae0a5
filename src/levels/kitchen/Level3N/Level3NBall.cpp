// The sweet ball after the pop machine: the spoon stirs it free, it is set on the cake, and the
// decoration begins.
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/KitchenMoves.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "platform/tween/Tweens.h"
#include "shell/helpers/ObjectParts.h"

namespace game {

namespace {

constexpr float kStirRate = 0.004f;

} // namespace

// One physics step of the spoon on the ball; the ball's punch is dropped while one runs.
void Level3N::ballCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    rt::punchOffset(collision, {1, 1, 1}, 1);
    if (!addStep(*statusSlider, kStirRate)) return;

    trace("ballCollider done");
    hideBar(*statusSlider);
    setHitBox(*BallBowl, false);
    completion();
    parentOf(obj).setActive(false);
    armTool<Drage3>(*ball);
    slide(*BallBowl, {-4.62f, -1.19f, 0});
    slide(*doughcake, {1, -0.75f, 0}, 1);
}

void Level3N::ApplyBall(rt::SceneObject& obj, rt::SceneObject& collision) {
    trace("ApplyBall done");
    setHitBox(obj, false);
    obj.requirePart<Drage3>().isStop = true;
    obj.attachTo(&collision);
    slide(obj, {-0.64f, 2.32f, 0}, 2.5f);
    rt::tweenScale(obj, {0.46f, 0.46f, 0.46f}, 0.5f);
    obj.child(0).setActive(true);
    startRoutine(ballwait());
}

rt::Routine Level3N::ballwait() {
    co_await rt::WaitSeconds{1};
    slide(*BallBowl, {-10, -1.19f, 0});
    slide(*doughcake, {-2.77f, -0.76f, 0}, 1);
    trace("ballwait done");
    startDecoration();
}

} // namespace game
