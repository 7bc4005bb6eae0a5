// The face chain: soap and shower on the foam, towel, three dark circles, two heads, lotion and
// perfume. Each step's end locks its tool, sends it to its slot and starts the next arming.
#include <optional>
#include <string>

#include "levels/common/HintHand.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/IndexName.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

using rt::EaseCurve;

// Tray slots, local in each tool's parent.
constexpr rt::Vec3 kSoap2Slot{-2.13f, -5.07f, 0};
constexpr rt::Vec3 kShower2Slot{-0.06f, -5.24f, 0};
constexpr rt::Vec3 kTowel2Slot{2.2f, -5.28f, 0};
constexpr rt::Vec3 kCRemoverSlot{-1.64f, -5.18f, 0};
constexpr rt::Vec3 kHRemoverSlot{1.41f, -5.18f, 0};
constexpr rt::Vec3 kLotionSlot{-1.6f, -4.92f, 0};
constexpr rt::Vec3 kPerfumeSlot{1.61f, -5.03f, 0};
// Off the scene, left of the tray; the hand chain sends the bottles to the first two.
constexpr rt::Vec3 kAway1{-11, -5.07f, 0};
// The rows run left to right in x, -11, -9 and -7, so three tools cleared together come to rest
// two units apart instead of on one spot.
constexpr rt::Vec3 kAway2{-9, -5.24f, 0};
constexpr rt::Vec3 kAway3{-7, -5.28f, 0};

// Moves: arriving tools spring in, finished ones go back linearly, cleared ones bounce away.
constexpr float kComeTime = 1.0f;
constexpr float kAwayTime = 1.5f;
constexpr float kBackTime = 0.5f;
constexpr float kSoapBackTime = 0.3f;

constexpr float kTowelRub = 0.02f;
constexpr float kHeadRub = 0.02f;
constexpr float kLotionRub = 0.01f;
constexpr float kPerfumeRub = 0.008f;
// circleCount is measured against this and then against kHeads, so it has to be back at 0 between
// the two steps; removeCircle sees to that after the third circle.
constexpr int kDarkCircles = 3;
constexpr int kHeads = 2;

// Foam spots: as the soap finds them (unmasked, touchable), as the shower finds them (masked,
// touchable), all foam showing, washed away.
constexpr SpotState kFoamToSoap{true, false, true};
constexpr SpotState kFoamToWash{true, true, true};
constexpr SpotState kFoamShown{true, true, false};
constexpr SpotState kFoamGone{false, false, false};

void springIn(rt::SceneObject& tool, rt::Vec3 slot) {
    moveLocal(tool, slot, kComeTime, EaseCurve::spring);
}
void bounceAway(rt::SceneObject& tool, rt::Vec3 to) {
    moveLocal(tool, to, kAwayTime, EaseCurve::outBounce);
}
void backToSlot(rt::SceneObject& tool, rt::Vec3 slot, float time = kBackTime) {
    moveLocal(tool, slot, time, EaseCurve::linear);
}

// Works on whatever hangs under the parent, so a child added to the drops joins their fade and
// needs a SpriteView of its own.
void setChildrenAlpha(const rt::SceneObject& parent, float alpha) {
    for (rt::SceneObject* child : parent.children()) setAlpha(child->requirePart<rt::SpriteView>(), alpha);
}

// A bottle is pressed, never dragged: pressable and pulsing, but locked.
void readyBottle(rt::SceneObject& bottle) {
    setHitBox(bottle, true);
    bottle.requirePart<Drag>().isStop = true;
    bottle.requirePart<ScaleHelper2>().setEnabled(true);
}

} // namespace

// Step 1: soap on the foam.
rt::Routine Level1Manager::toolsCome() {
    co_await rt::WaitSeconds{0.5f};
    springIn(*SoapTool2, kSoap2Slot);
    springIn(*ShowerTool2, kShower2Slot);
    springIn(*Towel2, kTowel2Slot);
    // As long as kComeTime, so the soap has reached its slot before it is armed and gets the rays;
    // change one and the other has to follow.
    co_await rt::WaitSeconds{1.0f};
    arm(*SoapTool2);
    raysAt(*SoapTool2);
    setSpots(*foam, kFoamToSoap);
    // soapRub2 and showerRub2 count in this same counter, so it is zeroed here and again in
    // showerBlink2. A leftover count would end the shower step before its spots were all washed.
    MaskCounter = 0;
    drawEffect();
}

// Runs once per contact, with the foam spot that was touched. Each call marks and counts that
// spot; the call that completes the foam goes on past the return, locks the soap and starts the
// shower's arming.
void Level1Manager::soapRub2(rt::SceneObject& collision) {
    hintHide(*handIndi);
    // sounds() can give null. The marks, counts and effects then go on without sound, so no step
    // of the game may depend on a sound having played.
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    bubbleParticle->play();
    markSpot(collision, true);
    if (!countSpot(MaskCounter, *foam, SpotsNeeded::all)) return;

    trace("soap2 done");
    SoapTool2->setTag("done");
    lockTool<Drag>(*SoapTool2, Pulse::keep);
    // Keeps the foam visible but untouchable through the one-second pause; showerBlink2 opens the
    // spots again once the shower is armed.
    setSpots(*foam, kFoamShown);
    backToSlot(*SoapTool2, kSoap2Slot, kSoapBackTime);
    hideBar(*StatusSlider);
    ApplyEffect->play();
    bubbleParticle->stop();
    rays->setActive(false);
    if (s) {
        s->CompletionSound->play();
        s->rubSound->stop();
        s->speakingSound();
    }
    startRoutine(showerBlink2());
}

// Step 2: shower on the foam; the drops on the face follow the bar.
rt::Routine Level1Manager::showerBlink2() {
    co_await rt::WaitSeconds{1.0f};
    // Repeats the move soapRub2 began. That one took 0.3 s and is over by now, so this only
    // matters if the soap has left its slot in between.
    backToSlot(*SoapTool2, kSoap2Slot);
    arm(*ShowerTool2);
    raysAt(*ShowerTool2);
    setSpots(*foam, kFoamToWash);
    drawEffect();
    MaskCounter = 0;
}

void Level1Manager::showerRub2(rt::SceneObject& collision) {
    hintHide(*handIndi);
    SoundsManagerr* s = sounds();
    // Child 1 is switched on in the same branch that starts the sound, so contacts made while the
    // sound plays restart neither; the end of the step turns both off.
    if (s && !s->ShowerSound->isPlaying()) {
        s->ShowerSound->play();
        ShowerTool2->child(1).setActive(true);
    }
    markSpot(collision, false);
    // The result is kept until the drops have their new alpha, so the last contact updates them
    // too before the step ends.
    bool done = countSpot(MaskCounter, *foam, SpotsNeeded::all);
    setChildrenAlpha(*waterDrops2, StatusSlider->value());
    if (!done) return;

    trace("shower2 done");
    ShowerTool2->setTag("done");
    // Child 0 of the shower has a Drag of its own, apart from the one lockTool is given on the
    // next line, so it is stopped separately.
    ShowerTool2->child(0).requirePart<Drag>().isStop = true;
    lockTool<Drag>(*ShowerTool2, Pulse::keep);
    backToSlot(*ShowerTool2, kShower2Slot);
    foam->setActive(false);
    setSpots(*foam, kFoamGone);
    // Leaves the drops fully visible whatever the bar read, which is where the towel's fade of 1 -
    // value begins on an empty bar.
    setChildrenAlpha(*waterDrops2, 1);
    hideBar(*StatusSlider);
    ApplyEffect->play();
    ShowerTool2->child(1).setActive(false);
    if (s) {
        s->CompletionSound->play();
        s->ShowerSound->stop();
        s->speakingSound();
    }
    eyeClose1->setActive(false);
    startRoutine(towelcome2());
}

// Step 3: towel on the face; the drops fade as the bar fills.
rt::Routine Level1Manager::towelcome2() {
    co_await rt::WaitSeconds{0.5f};
    backToSlot(*Towel2, kTowel2Slot);
    arm(*Towel2);
    raysAt(*Towel2);
    drawEffect();
}

void Level1Manager::towelRub2() {
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    bool done = rub(kTowelRub);
    // The reverse of the shower step: at a bar value of 0.3 the drops stand at alpha 0.7.
    setChildrenAlpha(*waterDrops2, 1 - StatusSlider->value());
    if (!done) return;

    trace("towel2 done");
    Towel2->setTag("done");
    setHitBox(*faceCollider, false);
    lockTool<Drag>(*Towel2, Pulse::off);
    backToSlot(*Towel2, kTowel2Slot);
    Towel2->requirePart<rt::SpriteView>().setEnabled(true);
    Towel2->child(0).requirePart<rt::SpriteView>().setEnabled(false);
    setRotationZ(*Towel2, 0);
    hideBar(*StatusSlider);
    // Set outright, because steps of 0.02 need not leave the bar at exactly 1 and a faint trace of
    // the drops could remain.
    setChildrenAlpha(*waterDrops2, 0);
    ApplyEffect->play();
    if (s) {
        s->CompletionSound->play();
        s->rubSound->stop();
    }
    eyeClose1->setActive(false);
    rays->setActive(false);
    startRoutine(toolsCome2());
}

// Step 4: the dark circles, one timed removal each.
rt::Routine Level1Manager::toolsCome2() {
    co_await rt::WaitSeconds{1.0f};
    bounceAway(*SoapTool2, kAway1);
    bounceAway(*ShowerTool2, kAway2);
    bounceAway(*Towel2, kAway3);
    springIn(*cRemover, kCRemoverSlot);
    springIn(*hRemover, kHRemoverSlot);
    // cRemoverBlink waits one second, which is kComeTime, so the remover has arrived when it is
    // armed. The cleared tools need 1.5 s and are still on their way out then.
    startRoutine(cRemoverBlink());
}

rt::Routine Level1Manager::cRemoverBlink() {
    co_await rt::WaitSeconds{1.0f};
    arm(*cRemover);
    raysAt(*cRemover);
    // Removed circles too: they sit at zero scale, where nothing overlaps them.
    for (const auto& circle : dCirles) {
        circle->child(0).setActive(true);
        setHitBox(*circle, true);
    }
    // removeCircle tags the remover "done" as soon as a removal begins, so the tag has to be taken
    // back before each new circle.
    cRemover->setTag("Untagged");
    drawEffect();
}

void Level1Manager::removeCircleFun(rt::SceneObject& currentCircle) {
    // The circle's name picks the remover's clip; read it before anything changes.
    std::optional<int> index = parseIndex(currentCircle.name);
    // Leaves before the routine starts: the remover stays armed and circleCount is untouched, so
    // another circle can still be removed.
    if (!index) {
        rt::logLine("Level1Manager.removeCircleFun: " + currentCircle.path() + ": the name \"" +
                    currentCircle.name + "\" is not a circle index");
        return;
    }
    startRoutine(removeCircle(&currentCircle, *index));
}

// Takes a Ref because the circle is used again after the waits, long after the contact call has
// returned. From contact to the next arming is 3 s: 0.2 + 0.7 + 0.6 + 0.3 here, another 0.2 below,
// and 1.0 in cRemoverBlink.
rt::Routine Level1Manager::removeCircle(rt::Ref<rt::SceneObject> currentCircle, int index) {
    cRemover->setTag("done");
    // Both hit boxes go off before the first wait. A second contact during the animation could
    // otherwise start another removal and count one circle twice.
    setHitBox(*currentCircle, false);
    setTip(*cRemover, false);
    setHitBox(*cRemover, false);
    cRemover->requirePart<Drag>().isStop = true;
    co_await rt::WaitSeconds{0.2f};

    // Clip names count from 1 and circle names from 0, so index 0 plays "cRemoverAni1" and index 2
    // plays "cRemoverAni3".
    cRemover->requirePart<rt::ClipPlayer>().play("cRemoverAni" + std::to_string(index + 1));
    co_await rt::WaitSeconds{0.7f};

    hitEffect->object().setPosition(currentCircle->position());
    hitEffect->play();
    if (SoundsManagerr* s = sounds()) s->CompletionSound->play();
    rt::tweenScale(
        *currentCircle,
        {{"scale", rt::Vec3{0, 0, 0}}, {"easeType", EaseCurve::linear}, {"time", 0.3f}, {"islocal", true}});
    co_await rt::WaitSeconds{0.6f};

    backToSlot(*cRemover, kCRemoverSlot);
    setRotationZ(*cRemover, 0);
    co_await rt::WaitSeconds{0.3f};

    if (++circleCount < kDarkCircles) {
        // Together with the 0.3 s above this makes kBackTime, so the slide home is over before the
        // next arming routine begins.
        co_await rt::WaitSeconds{0.2f};
        startRoutine(cRemoverBlink());
        co_return;
    }
    trace("cRemover done");
    ApplyEffect->play();
    rays->setActive(false);
    cRemover->setTag("done");
    // After the last circle only 0.3 s of the 0.5 s slide has passed, so the remover is put into
    // its slot directly.
    placeNow(*cRemover, kCRemoverSlot, Space::local);
    // hRemoverRub counts the heads in the same field; without this reset the first head would make
    // it 4 and end that step at once.
    circleCount = 0;
    startRoutine(dRemoverBlink());
}

// Step 5: two heads, each rubbed away.
rt::Routine Level1Manager::dRemoverBlink() {
    co_await rt::WaitSeconds{1.2f};
    arm(*hRemover);
    raysAt(*hRemover);
    drawEffect();
}

void Level1Manager::hRemoverRub(rt::SceneObject& curremtHead) {
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    hitEffect2->object().setPosition(curremtHead.position());
    hitEffect2->play();
    bool done = rub(kHeadRub);
    rt::SpriteView& head = curremtHead.requirePart<rt::SpriteView>();
    // Each head fades from the shared bar, so the bar has to start empty for the second head, or
    // that head would turn partly transparent on its first contact.
    setAlpha(head, 1 - StatusSlider->value());
    if (!done) return;

    setHitBox(curremtHead, false);
    setTip(*hRemover, false);
    lockTool<Drag>(*hRemover, Pulse::off);
    backToSlot(*hRemover, kHRemoverSlot);
    setRotationZ(*hRemover, 0);
    hideBar(*StatusSlider);
    setAlpha(head, 0);
    ApplyEffect->play();
    hitEffect2->stop();
    if (s) {
        s->CompletionSound->play();
        s->rubSound->stop();
    }
    ++circleCount;
    eyeClose1->setActive(false);
    // After the first head the count is 1 and the same tool is armed again; after the second it is
    // 2 and the chain moves on to the lotion.
    if (circleCount < kHeads) {
        startRoutine(dRemoverBlink());
        return;
    }
    trace("hRemover done");
    rays->setActive(false);
    hRemover->setTag("done");
    startRoutine(toolsCome3());
}

// Step 6: lotion; a press on the bottle arms the applicator.
rt::Routine Level1Manager::toolsCome3() {
    co_await rt::WaitSeconds{1.0f};
    bounceAway(*cRemover, kAway1);
    bounceAway(*hRemover, kAway2);
    co_await rt::WaitSeconds{0.5f};
    springIn(*lotion, kLotionSlot);
    springIn(*perfume, kPerfumeSlot);
    startRoutine(lotionBlink());
}

rt::Routine Level1Manager::lotionBlink() {
    co_await rt::WaitSeconds{0.4f};
    readyBottle(*lotion);
    trace("lotion ready");
    // With the 0.4 s above this adds up to kComeTime: the bottle can already be pressed while it
    // springs in, but the rays are placed only once it has arrived.
    co_await rt::WaitSeconds{0.6f};
    raysAt(*lotion);
    drawEffect();
}

void Level1Manager::lotion2BlinkFun() {
    arm(*lotion2);
    showHint(*faceCollider, {-0.3f, 1.4f, 0}, 90);
}

void Level1Manager::lotionRub() {
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    playChildEffect(*lotion2, 0);
    bool done = rub(kLotionRub);
    rt::SpriteView& mask = lotionMask->requirePart<rt::SpriteView>();
    setAlpha(mask, StatusSlider->value());
    if (!done) return;

    trace("lotion2 done");
    lotion2->setTag("done");
    lotion->setTag("done");
    setHitBox(*faceCollider, false);
    lockTool<Drag>(*lotion2, Pulse::off);
    lockTool<Drag>(*lotion, Pulse::off);
    // The applicator goes to the coordinates of the bottle's slot, as it has none of its own;
    // perfume2 does the same with kPerfumeSlot.
    backToSlot(*lotion2, kLotionSlot);
    setAlpha(mask, 1);
    lotionMask->requirePart<rt::ClipPlayer>().play();
    hideBar(*StatusSlider);
    stopChildEffect(*lotion2, 0);
    ApplyEffect->play();
    if (s) {
        s->CompletionSound->play();
        s->rubSound->stop();
    }
    rays->setActive(false);
    startRoutine(perfumeBlink());
}

// Step 7: perfume; a press on the bottle arms the spray.
rt::Routine Level1Manager::perfumeBlink() {
    co_await rt::WaitSeconds{0.5f};
    readyBottle(*perfume);
    trace("perfume ready");
    raysAt(*perfume);
    // The lotion's pulse is gone for good; its end has switched it off already.
    rt::runtime().destroyPart(lotion->requirePart<ScaleHelper2>());
    drawEffect();
}

void Level1Manager::perfume2BlinkFun() {
    arm(*perfume2);
    showHint(*neckCollider, {-0.2f, 0, 0}, 90);
}

void Level1Manager::perfumeRub() {
    // The spray sound belongs to the level and does not come from sounds(), hence no null check
    // here or where it is stopped.
    playUnlessSounding(*spraySound);
    flowerParticle->play();
    if (!rub(kPerfumeRub)) return;

    trace("perfume2 done");
    perfume2->setTag("done");
    setHitBox(*neckCollider, false);
    lockTool<Drag>(*perfume2, Pulse::off);
    lockTool<Drag>(*perfume, Pulse::off);
    backToSlot(*perfume2, kPerfumeSlot);
    hideBar(*StatusSlider);
    stopChildEffect(*perfume, 0);
    // ApplyEffect is shared and stays where it is put: here the burst moves to the neck, and
    // faceSpaDone moves it on to the hands.
    ApplyEffect->object().setPosition(neckCollider->position());
    ApplyEffect->play();
    if (SoundsManagerr* s = sounds()) s->CompletionSound->play();
    spraySound->stop();
    flowerParticle->stop();
    rays->setActive(false);
    startRoutine(faceSpaDone());
}

// The face gives way to the hands.
rt::Routine Level1Manager::faceSpaDone() {
    co_await rt::WaitSeconds{0.5f};
    setHitBox(*perfume, false);
    perfume->requirePart<ScaleHelper2>().setEnabled(false);
    co_await rt::WaitSeconds{2.0f};
    Girl->setActive(false);
    bgSpa->setActive(true);
    handsSpa->setActive(true);
    ApplyEffect->object().setPosition(handsSpa->position());
    // Hands control to the hand chain, whose wait1 also clears the lotion and perfume bottles, so
    // both must still exist at this point.
    StartSecondPart();
}

} // namespace game
