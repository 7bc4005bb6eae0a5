// The three outcomes of the heat game: the good bake with its reveal and the way back to the
// kitchen, and the unbaked and burnt timelines that end with the clock frozen behind their
// panel; then the retry and the skip.
#include "levels/common/LevelTweens.h"
#include "levels/common/ToolParts.h"
#include "levels/kitchen/CakeMakingManager4/CakeMakingManager4.h"
#include "levels/kitchen/CakeMakingManager4/OvenScenes.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr float kRevealMoveTime = 0.3f;

rt::KeyStore& keys() {
    return rt::runtime().keyStore();
}

} // namespace

// The baked cake of an oven child is its grandchild at 0, 0; it keeps its colour.
void CakeMakingManager4::revealCake(int ovenChild) {
    setAlpha(Oven->child(ovenChild).child(0).child(0).requirePart<rt::SpriteView>(), 1);
}

rt::Routine CakeMakingManager4::goodBake() {
    co_await rt::WaitSeconds{1};
    statusSlider->object().setActive(false);
    OvenHand->setActive(false);
    OvenButton->setActive(false);
    MakingBowl->setActive(true);
    const BakeRow& row = bakeRow();
    if (row.revealChild3) revealCake(3);
    playSound(&SoundManager23::DoorSound);
    OvenDoorOpen();
    co_await rt::WaitSeconds{0.5f};

    for (int child : row.reveal) revealCake(child);
    for (const BakeMove& m : row.moves)
        moveLocal(Oven->child(m.child), m.position, kRevealMoveTime, rt::EaseCurve::linear);
    if (row.scaleTo)
        for (const BakeMove& m : row.moves)
            rt::tweenScale(Oven->child(m.child), {*row.scaleTo, *row.scaleTo, *row.scaleTo}, kRevealMoveTime);
    if (row.skipFirst) {
        co_await rt::WaitSeconds{0.5f};
        skip();
    }
    if (!row.key || keys().readInt(row.key, 0) != 0) co_return;
    keys().writeInt(row.key, 1);
    co_await rt::WaitSeconds{1};
    openSceneLogged(row.next);
}

rt::Routine CakeMakingManager4::TimeScaleZero() {
    return failTimeline(false);
}

rt::Routine CakeMakingManager4::TimeScaleZero2() {
    return failTimeline(true);
}

// Both fail outcomes on game time: the knob goes, the cake comes out, the panel shows, and the
// clock stops 0.6 s after the panel.
rt::Routine CakeMakingManager4::failTimeline(bool burnt) {
    trace(burnt ? "burnt" : "unbaked");
    OvenButton->setActive(false);
    MakingBowl->setActive(true);
    skipBtn->setActive(true);
    if (!burnt) NewBar->object().setActive(false);
    co_await rt::WaitSeconds{0.6f};
    if (burnt) OvenLight->setActive(false);
    co_await rt::WaitSeconds{1.1f};
    const FailRow& row = failRow();
    if (const std::optional<rt::Vec3> to = burnt ? row.burnt : row.unbaked)
        moveLocal(Oven->child(2), *to, kRevealMoveTime, rt::EaseCurve::linear);
    OopsSound->play();
    co_await rt::WaitSeconds{0.4f};
    (burnt ? Burntpanel : UnbakePanel)->setActive(true);
    OvenHand->setActive(false);
    co_await rt::WaitSeconds{0.6f};
    if (burnt) OvenLight->setActive(false);
    stopSound(&SoundManager23::OvenSound);
    rt::gameClock().setTimeScale(0);
}

// The retry: the meters back, the panels gone, the doors shut and the cooling loop again.
void CakeMakingManager4::Replayyyy() {
    burnt_ = false;
    isDone = false;
    AnimatedHand1->setActive(false);
    statusSlider->object().setActive(true);
    NewBar->object().setActive(true);
    NewBar->setValue(0.5f);
    Burntpanel->setActive(false);
    UnbakePanel->setActive(false);
    statusSlider->setValue(0);
    rt::gameClock().setTimeScale(1);
    startRoutine(settimer());
    Oven->child(0).setLocalScale({1, 1, 1});
    Oven->child(1).setLocalScale({1, 1, 1});
    ResetPos();
    startRoutineByName("ActiveOven");
}

// A fail timeline still running when the retry came stops the clock once more; this runs it
// again on real time.
rt::Routine CakeMakingManager4::settimer() {
    for (int i = 0; i < 4; ++i) {
        co_await rt::WaitRealSeconds{0.5f};
        rt::gameClock().setTimeScale(1);
    }
}

void CakeMakingManager4::ResetPos() {
    if (!inScene("CakeMaking4")) return;
    Shape1->setLocalPosition({0, 2.03f, 0});
    Shape2->setLocalPosition({0.34f, -1.54f, 0.7f});
}

void CakeMakingManager4::skip() {
    rt::gameClock().setTimeScale(1);
    if (!inScene("CakeMaking") || keys().readInt("Level2Cake", 0) != 0) return;
    keys().writeInt("Level2Cake", 1);
    openSceneLogged("level4");
}

} // namespace game
