// The heat game: the timer start, the cooling loop while the knob is up, the hold loop while it
// is down, and the judgement after each hold.
#include "levels/common/ToolParts.h"
#include "levels/kitchen/CakeMakingManager4/CakeMakingManager4.h"
#include "levels/kitchen/CakeMakingManager4/OvenScenes.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/device/Device.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr float kTick = 0.05f;
constexpr float kStartHeat = 0.5f;
constexpr float kCooling = 0.005f;
constexpr float kHeating = 0.02f;
constexpr float kBaking = 0.01f;
constexpr float kColdHintAt = 0.2f;
constexpr float kUnbakedAt = 0.01f;
constexpr float kHotHintAt = 0.7f;
constexpr float kBurntAt = 0.9f;
constexpr float kFirstStarAt = 0.36f;
constexpr float kSecondStarAt = 0.74f;
constexpr float kBakedAt = 0.9f;

// The meter raised by the amount, read back as the slider keeps it.
float raise(rt::UiSlider& meter, float amount) {
    meter.setValue(meter.value() + amount);
    return meter.value();
}

} // namespace

void CakeMakingManager4::timerTouch() {
    startRoutine(timerBtnClick());
}

// Opens a round: the fail outcomes are allowed again and the heat starts at the middle. BowlCount
// rises only after the 0.5 s wait, so code that runs right after the start still sees the old
// count.
rt::Routine CakeMakingManager4::timerBtnClick() {
    FullParti->play();
    co_await rt::WaitSeconds{0.5f};
    isDone = false;
    ++BowlCount;
    AnimatedHand1->setActive(false);
    statusSlider->object().setActive(true);
    NewBar->object().setActive(true);
    NewBar->setValue(kStartHeat);
    startRoutineByName("ActiveOven");
}

rt::Routine CakeMakingManager4::ActiveOven() {
    // A first start gives the player 1 s before the heat falls; after a release the cooling
    // resumes without that pause.
    if (!isRelease) co_await rt::WaitSeconds{1};
    OvenButton->setActive(true);
    MakingBowl->setActive(false);
    OvenHand->setActive(true);
    while (!isBurning) {
        co_await rt::WaitSeconds{kTick};
        const float heat = raise(*NewBar, -kCooling);
        if (heat <= kColdHintAt) {
            rt::SceneObject& coldHint = OvenButton->child(1);
            coldHint.setActive(true);
            startRoutine(HideText(&coldHint));
        }
        if (heat <= kUnbakedAt) {
            NewBar->object().setActive(false);
            // Ends this loop. The outcome itself is skipped when a good bake has already been
            // judged.
            isBurning = true;
            if (!isDone) startRoutine(TimeScaleZero());
        }
    }
}

rt::Routine CakeMakingManager4::HideText(ObjectRef temp) {
    co_await rt::WaitSeconds{2};
    temp->setActive(false);
}

void CakeMakingManager4::TurnOnStove() {
    rt::tweenRotate(*Ovenbtn, {0, 0, -90}, 0.5f);
    OvenButton->child(1).setActive(false);
    OvenLight->setActive(true);
    OvenLight2->setActive(true);
    playSound(&SoundManager23::OvenSound);
    OvenHand->setActive(false);
    // The cooling loop sees this after its current tick and ends by itself, while VibrateOn2 needs
    // it true to enter its loop.
    isBurning = true;
    isRelease = false;
    startRoutine(VibrateOn2());
}

void CakeMakingManager4::TurnOffStove() {
    rt::tweenRotate(*Ovenbtn, {0, 0, 0}, 0.5f);
    OvenButton->child(0).setActive(false);
    OvenLight->setActive(false);
    OvenLight2->setActive(false);
    stopSound(&SoundManager23::OvenSound);
    isBurning = false;
    OvenHand->setActive(true);
    isRelease = true;
    // A quick tap can leave the earlier cooling loop still waiting in its tick; with isBurning
    // false again it would carry on beside the new one and cool twice as fast.
    stopRoutineByName("ActiveOven");
    startRoutineByName("ActiveOven");
    // With isBurning already false the hold loop is skipped, so this start goes straight to the
    // judgement.
    startRoutine(VibrateOn2());
}

rt::Routine CakeMakingManager4::VibrateOn2() {
    while (isBurning) {
        co_await rt::WaitSeconds{kTick};
        // A scene without an angle in its row leaves the oven still; heat and progress rise all
        // the same.
        if (const std::optional<float> angle = shakeRow().angleZ) {
            rt::punchAngle(*Oven, {0, 0, *angle}, 0.4f);
            rt::punchOffset(*Oven, {0, 0.05f, 0}, 1);
        }
        raise(*statusSlider, kBaking);
        const float heat = raise(*NewBar, kHeating);
        if (heat >= kHotHintAt) {
            rt::SceneObject& hotHint = OvenButton->child(0);
            hotHint.setActive(true);
            startRoutine(HideText(&hotHint));
        }
        // burn clears isBurning, so this pass is the last and the judgement follows at once.
        if (heat >= kBurntAt) burn();
        try {
            rt::vibrateOnce();
        } catch (const rt::DeviceError&) {
            // A vibrator that fails costs the player nothing.
        }
    }
    if (judgeBake()) startRoutine(goodBake());
}

void CakeMakingManager4::burn() {
    Smoke->play();
    NewBar->object().setActive(false);
    OvenLight->setActive(false);
    isBurning = false;
    // After a good bake the heat effects still end here, but no fail outcome starts.
    if (isDone) return;
    if (inScene("level1")) {
        rt::SceneObject& cake = Oven->child(3).child(0);
        setAlpha(cake.requirePart<rt::SpriteView>(), 0);
        cake.child(0).setActive(false);
        cake.child(1).setActive(true);
    }
    // Set before the loop reaches judgeBake, so a cake that burns with progress at 0.9 or more is
    // still refused.
    burnt_ = true;
    startRoutine(TimeScaleZero2());
}

// The stars, then a good bake once the progress reaches 0.9, unless the cake has burnt.
bool CakeMakingManager4::judgeBake() {
    const float progress = statusSlider->value();
    // The stars are judged before the burnt test, so a burnt cake keeps those it has earned:
    // progress 0.5 shows the first only, 0.8 both.
    if (progress >= kFirstStarAt) barExplosion->object().setActive(true);
    if (progress >= kSecondStarAt) barExplosion1->object().setActive(true);
    if (progress < kBakedAt || burnt_) return false;

    trace("good bake");
    stopRoutineByName("ActiveOven");
    if (SoundManager23* s = sounds()) {
        s->RandomSpeakingSound();
        s->OvenDoneSpeakSOund->play();
    }
    OvenHand->setActive(false);
    MakingBowl->setActive(true);
    isDone = true;
    OvenButton->setActive(false);
    OvenLight->setActive(false);
    isBurning = false;
    // The release and the ending hold loop can each call for a judgement; with progress back at 0
    // the second finds less than 0.9 and starts no second goodBake.
    statusSlider->setValue(0);
    NewBar->object().setActive(false);
    return true;
}

} // namespace game
