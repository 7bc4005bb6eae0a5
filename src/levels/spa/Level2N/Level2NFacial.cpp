// The facial path of "Level 1": dryer, cucumber slices, eyebrows, steamer, dark circles, heads,
// then a plain and a paste mask, each rinsed and dried. The dryer, the steamer and the second mask
// with its shower and towel serve the grooming path too, and branch on the scene.
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2N/Level2Drag.h"
#include "levels/spa/Level2N/Level2N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/MoveHelperGen.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

using rt::EaseCurve;

constexpr rt::Vec3 kDryerPark{-1.51f, -4.32f, 0};
constexpr rt::Vec3 kDryerAway{-1.78f, -5.14f, 0};
constexpr rt::Vec3 kCocPark{0.26f, 1.15f, 0};
constexpr rt::Vec3 kBrowPark{-1.99f, -4.65f, 0};
// Added to a dark circle's world position in removeCircle, so the remover stops 0.7 lower in y
// than the circle's centre.
constexpr rt::Vec3 kCircleOffset{0, -0.7f, 0};
constexpr rt::Vec3 kCRemoverRest{-0.13f, -4.51f, 0};
constexpr rt::Vec3 kCRemoverSnap{0, -4.51f, 0};
constexpr rt::Vec3 kHRemoverPark{1.91f, -4.54f, 0};
constexpr rt::Vec3 kMask2Park{0.79f, 2.27f, 0};
constexpr rt::Vec3 kMask4Park{-0.11f, 0.35f, 0};
constexpr rt::Vec3 kShower3Park{0, -4.41f, 0};
constexpr rt::Vec3 kTowel3Park{1.81f, -4.43f, 0};
constexpr rt::Vec3 kOilPark{-1, -2.86f, 0};
constexpr rt::Vec3 kTrayIn{0, 0, 0};
constexpr rt::Vec3 kTrayLeft{-10, 0, 0};

// Added to the bar at each contact step. From an empty bar, 0.98 / 0.002 gives about 490 steps
// before the dryer is done.
constexpr float kDryerFill = 0.002f;
constexpr float kHeadRub = 0.04f;
// These counts are fixed here rather than read from the scene. With fewer slices, brow hairs,
// circles or heads than this to touch, the step would never complete.
constexpr int kSlices = 2;
constexpr int kBrowHairs = 8;
constexpr int kDarkCircles = 3;
constexpr int kHeads = 2;

// Reads the sprite's colour first, so only the alpha changes and the tint is kept. The colour
// passed in is overwritten and ends up holding what was last applied.
void setAlphaVia(rt::Color& cl, rt::SpriteView& sprite, float alpha) {
    cl = sprite.color();
    cl.a = alpha;
    sprite.setColor(cl);
}

} // namespace

// Walks the direct children only. The mask steps use it in two beats: everything off when a mask
// is finished, then the hit areas alone back on half a second later for the shower.
void Level2N::setMaskSpots(const rt::SceneObject& group, bool hit, std::optional<bool> mask) {
    for (rt::SceneObject* spot : group.children()) {
        setHitBox(*spot, hit);
        // This tests whether a value was passed, not the value itself: false still switches the
        // shape off, and only nullopt leaves it as it is.
        if (mask) spot->requirePart<rt::MaskShape>().setEnabled(*mask);
    }
}

// Progress lives in the bar's value alone, not in MaskCounter. A bar that did not start at 0 would
// shorten the step.
bool Level2N::faceFill(const rt::SceneObject& tool, float amount) {
    rubbingEffect->object().setPosition(tool.position());
    rubbingEffect->play();
    return addStep(*StatusSlider, amount);
}

// Runs again for each contact step and returns early until the bar is full. The finishing part
// then opens the cucumber step in "Level 1" or the steamer step in any other scene.
void Level2N::DryerCollider(rt::SceneObject& /*collision*/) {
    handIndi->setActive(false);
    if (!faceFill(*Dryer, kDryerFill)) return;

    stepDone("DryerCollider");
    sound(&SoundsManagerr::DryerSound).stop();
    raysAt({0.17f, -3.13f, 0});
    waterDropParent->setActive(false);
    park(*Dryer, 0, kDryerPark);
    finishStep(Burst::random);
    if (inLevel1()) {
        arm<ScaleHelper2>(*CocTool);
        dryerHair->setActive(false);
        faceCollider->setActive(false);
    } else {
        slide(*Dryer, kDryerAway, 0.3f);
        arm<ScaleHelper2>(*steamerTool);
        HandIndi2->setActive(false);
    }
}

// The spot that was touched shows its own slice sprite, while obj is the tool that gets locked and
// put away. The count is kept in counter, not MaskCounter: the first contact gives 1 and returns,
// the second gives 2 and brings the next tray.
void Level2N::ShowCoc(rt::SceneObject& obj, rt::SceneObject& collision) {
    // Off before counting, so one spot cannot supply both contacts.
    setHitBox(collision, false);
    collision.requirePart<rt::SpriteView>().setEnabled(true);
    // Started before the count is checked, so each slice leaves on its own clock, 4 seconds after
    // it was placed, even when the tray has already changed.
    startRoutine(HideCoc(&collision));
    if (++counter < kSlices) return;

    stepDone("ShowCoc");
    counter = 0;
    fullScreenEffect->play();
    sound(&SoundsManagerr::CompletionSound).play();
    slide(*set5, kTrayIn, 0.3f);
    slide(*set2, kTrayLeft, 0.3f);
    setHitBox(obj, false);
    obj.requirePart<Level2Drag>().isStop = true;
    slide(obj, kCocPark, 0.3f);
    Set5Come();
}

// The target is worked out after the wait, from where the slice is then: 10 units along x in world
// space, over one second. The object stays active.
rt::Routine Level2N::HideCoc(rt::Ref<rt::SceneObject> obj) {
    co_await rt::WaitSeconds{4.0f};
    moveWorld(*obj, obj->position() + rt::Vec3{10, 0, 0}, 1.0f, EaseCurve::linear);
}

// The eyebrow step counts in MaskCounter, so the reset inside finishStep must come before the tool
// is armed.
void Level2N::Set5Come() {
    for (Object* o : {&HairDone, &ShampDropParent, &set1}) (*o)->setActive(false);
    finishStep(Burst::fullScreen);
    slide(*set4, kTrayLeft, 0.3f);
    slide(*set5, kTrayIn, 0.3f);
    arm<RotateHelper>(*EyeBrowTool);
}

// A touched hair loses its hit area so it counts once, gets gravity so it falls, and is destroyed
// 0.3 seconds later. Contacts 1 to 7 return early; the eighth locks the tool and arms the steamer.
void Level2N::EyeBrowCollider(rt::SceneObject& obj, rt::SceneObject& collision) {
    playChildEffect(obj, 0);
    setHitBox(collision, false);
    collision.requirePart<rt::PhysicsBody2D>().setGravityScale(1);
    rt::runtime().destroyAfter(collision, 0.3f);
    if (++MaskCounter < kBrowHairs) return;

    stepDone("EyeBrowCollider");
    finishStep(Burst::fullScreen);
    setHitBox(obj, false);
    setHitBox(*EyeBrowTool, false);
    EyeBrowTool->requirePart<RotateHelper>().setEnabled(false);
    EyeBrowTool->requirePart<Level2Drag>().isStop = true;
    slide(*EyeBrowTool, kBrowPark, 0.3f);
    EyeBrowTool->setLocalScale({0.62f, 0.62f, 0.62f});
    arm<ScaleHelper2>(*steamerTool);
    for (const Object& circle : circles) circle->setActive(true);
}

// The hit area goes off at once, so another press during the steaming cannot start a second
// steamerWait.
void Level2N::steamerClick() {
    steamerTool->requirePart<ScaleHelper2>().setEnabled(false);
    setHitBox(*steamerTool, false);
    steamer->requirePart<rt::ClipPlayer>().play();
    startRoutine(steamerWait());
    HandIndi2->setActive(false);
    sound(&SoundsManagerr::SteamerSound).play();
}

rt::Routine Level2N::steamerWait() {
    co_await rt::WaitSeconds{4.0f};
    stepDone("steamerWait");
    sound(&SoundsManagerr::SteamerSound).stop();
    raysAt({-1.39f, -3.23f, 0});
    finishStep(Burst::random);
    // "Level 1" goes on to the heads' tool through dRemoverBlink; any other scene goes on to the
    // perfume.
    if (inLevel1())
        startRoutine(dRemoverBlink());
    else
        arm<MoveHelperGen>(*perfumeTool);
    // The pulse stays off whatever switches it on meanwhile.
    for (int i = 0; i < 4; ++i) {
        // The first round does not wait, so the pulse is switched off about 4, 6, 8 and 10 seconds
        // after the click.
        if (i > 0) co_await rt::WaitSeconds{2.0f};
        steamerTool->requirePart<ScaleHelper2>().setEnabled(false);
    }
}

void Level2N::removeCircleFun(rt::SceneObject& currentCircle) {
    currentCircle.child(0).setActive(false);
    startRoutine(removeCircle(&currentCircle));
}

// One circle takes 0.2 + 0.7 + 0.6 + 0.3 = 1.8 seconds up to the count. For the first two circles
// another 0.2 seconds and the 1 second in cRemoverBlink follow, so the remover is usable again
// about 3 seconds after contact.
rt::Routine Level2N::removeCircle(rt::Ref<rt::SceneObject> currentCircle) {
    rt::SceneObject& remover = *cRemover;
    remover.setTag("done");
    // The circle and the remover are both disabled before the first wait; otherwise a second
    // contact could start another run that moves the same remover.
    setHitBox(*currentCircle, false);
    setTip(remover, false);
    setHitBox(remover, false);
    remover.requirePart<Level2Drag>().isStop = true;
    co_await rt::WaitSeconds{0.2f};
    // The circle's world position serves as a place in the remover's parent.
    slide(remover, currentCircle->position() + kCircleOffset, 0.5f);
    // Longer than the 0.5 second slide, so the effect plays once the remover has arrived.
    co_await rt::WaitSeconds{0.7f};
    hitEffect->object().setPosition(currentCircle->position());
    hitEffect->play();
    sound(&SoundsManagerr::CompletionSound).play();
    rt::tweenScale(*currentCircle,
                   {{"scale", rt::Vec3{0, 0, 0}}, {"time", 0.3f}, {"easetype", EaseCurve::linear}});
    co_await rt::WaitSeconds{0.6f};
    slide(remover, kCRemoverRest, 0.5f);
    setRotationZ(remover, 0);
    co_await rt::WaitSeconds{0.3f};
    // Counts 1 and 2 rearm the remover for the next circle. Count 3 leaves it locked, resets the
    // count and hands over to the heads' tool.
    if (++circleCount < kDarkCircles) {
        co_await rt::WaitSeconds{0.2f};
        startRoutine(cRemoverBlink());
        co_return;
    }
    stepDone("removeCircle");
    rays->setActive(false);
    remover.setTag("done");
    // The move home still runs and ends at its own place.
    remover.setLocalPosition(kCRemoverSnap);
    circleCount = 0;
    startRoutine(dRemoverBlink());
}

// Undoes the lock, hit area and tag changes that removeCircle made at its start; without this the
// remover would stay unusable after one circle.
rt::Routine Level2N::cRemoverBlink() {
    co_await rt::WaitSeconds{1.0f};
    setHitBox(*cRemover, true);
    cRemover->requirePart<Level2Drag>().isStop = false;
    cRemover->requirePart<ScaleHelper2>().setEnabled(true);
    cRemover->setTag("Untagged");
}

// Arms hRemover and frees its lock, because hRemoverRub locks it after each head. The 1.2 second
// delay outlasts the 0.5 second slide to its park, so the rays are placed where the tool has come
// to rest.
rt::Routine Level2N::dRemoverBlink() {
    co_await rt::WaitSeconds{1.2f};
    arm<RotateHelper>(*hRemover, true);
    rays->setActive(true);
    raysAt(hRemover->position());
}

// The head fades as the bar fills: its alpha is 1 minus the bar, so a bar at 0.4 leaves it at 0.6.
// Once rubStep reports it cleared, the tool is locked and parked, then rearmed for the second head
// or replaced by the mask tray.
void Level2N::hRemoverRub(rt::SceneObject& curremtHead) {
    playUnlessSounding(sound(&SoundsManagerr::rubSound));
    float fill = StatusSlider->value();
    bool cleared = rubStep(*StatusSlider, fill, kHeadRub);
    rt::SpriteView& head = curremtHead.requirePart<rt::SpriteView>();
    setAlphaVia(cl, head, 1 - StatusSlider->value());
    if (!cleared) return;

    stepDone("hRemoverRub");
    setHitBox(curremtHead, false);
    setHitBox(*hRemover, false);
    setTip(*hRemover, false);
    hRemover->requirePart<RotateHelper>().setEnabled(false);
    hRemover->requirePart<Level2Drag>().isStop = true;
    slide(*hRemover, kHRemoverPark, 0.5f);
    setRotationZ(*hRemover, 0);
    hideBar(*StatusSlider);
    // Set outright, so the head vanishes completely whatever bar value counted as cleared.
    setAlphaVia(cl, head, 0);
    sound(&SoundsManagerr::CompletionSound).play();
    sound(&SoundsManagerr::rubSound).stop();
    if (++headCount < kHeads) {
        startRoutine(dRemoverBlink());
        return;
    }
    rays->setActive(false);
    hRemover->setTag("done");
    set6->setActive(true);
    slide(*set5, kTrayLeft, 0.5f);
    slide(*set6, kTrayIn, 0.5f);
    arm<ScaleHelper2>(*MaskTool2);
    FaceMask->setActive(true);
    // This handler does not call finishStep, so the count is cleared by hand before MaskCollider2
    // starts counting spots.
    MaskCounter = 0;
    // The hair must ignore mask shapes from here on, since the face mask's spots switch theirs on
    // and off.
    hairs->requirePart<rt::SpriteView>().setMaskInteraction(rt::MaskInteraction::None);
}

void Level2N::MaskCollider2(rt::SceneObject& collision) {
    if (!spotContact(collision, *FaceMask, &SoundsManagerr::rubSound, false, SpotsNeeded::allButOne)) return;

    stepDone("MaskCollider2");
    raysAt({2.24f, -3.13f, 0});
    // The step may end with a spot untouched; this brings it to the same state as the rest and
    // closes the hit areas until maskWait2 opens them for the shower.
    setMaskSpots(*FaceMask, false, false);
    if (isSecond)
        park(*maskTool4, 1, kMask4Park);
    else
        park(*MaskTool2, 1, kMask2Park);
    finishStep(Burst::fullScreen);
    arm<ScaleHelper2>(*shower3, true);
    shower3->child(1).setActive(true);
    startRoutine(maskWait2());
}

rt::Routine Level2N::maskWait2() {
    co_await rt::WaitSeconds{0.5f};
    setMaskSpots(*FaceMask, true, std::nullopt);
    WaterParent3->setActive(true);
}

// A second sweep over the same spots, now switching their mask shapes back on. When it ends, the
// mask object goes off and the water drops become visible and touchable for the towel.
void Level2N::showerCollider3(rt::SceneObject& collision) {
    if (!spotContact(collision, *FaceMask, nullptr, true, SpotsNeeded::allButOne)) return;

    stepDone("showerCollider3");
    raysAt({-1.1f, -3.13f, 0});
    FaceMask->setActive(false);
    shower3->child(1).setActive(false);
    setHitBox(*shower3, false);
    shower3->requirePart<ScaleHelper2>().setEnabled(false);
    shower3->requirePart<Level2Drag>().isStop = true;
    slide(*shower3, kShower3Park, 0.3f);
    finishStep(Burst::fullScreen);
    for (rt::SceneObject* drop : WaterParent3->children()) {
        setHitBox(*drop, true);
        drop->requirePart<rt::SpriteView>().setEnabled(true);
    }
    arm<ScaleHelper2>(*Towel3, true);
    startRoutine(wait34());
}

rt::Routine Level2N::wait34() {
    co_await rt::WaitSeconds{2.0f};
    shower3->requirePart<ScaleHelper2>().setEnabled(false);
}

// The drop is only deactivated and stays a child, so n is the same at every call. With 5 drops
// each wipe adds 1/5 and the fifth completes the step, and TowelWait2 can bring the same drops
// back.
bool Level2N::wipe(rt::SceneObject& drop, const rt::SceneObject& parent) {
    touchAt(drop.position());
    playUnlessSounding(sound(&SoundsManagerr::GuggleSound));
    drop.setActive(false);
    const int n = parent.childCount();
    addToBar(n);
    return spotsDone(MaskCounter, n, SpotsNeeded::all);
}

void Level2N::towelCollider3(rt::SceneObject& collision) {
    if (!wipe(collision, *WaterParent3)) return;

    stepDone("towelCollider3");
    raysAt({-1.7f, -3.13f, 0});
    WaterParent3->setActive(false);
    park(*Towel3, 0, kTowel3Park);
    finishStep(Burst::fullScreen);
    rt::logLine("step 1");
    startRoutine(TowelWait2());
}

// Decides what follows a towel. With isSecond set, "Level 1" goes to styling and any other scene
// to the dryer, both without waiting. Otherwise the same mask, shower and towel objects are
// prepared for a second round.
rt::Routine Level2N::TowelWait2() {
    if (isSecond) {
        if (inLevel1()) {
            startStyling();
            co_return;
        }
        slide(*set6, kTrayLeft, 0.5f);
        slide(*set8, kTrayIn, 0.5f);
        set8->setActive(true);
        faceCollider->setActive(true);
        setHitBox(*faceCollider, true);
        arm<RotateHelper>(*Dryer);
        // The dryer measures its progress by the bar, so it has to start from 0.
        StatusSlider->setValue(0);
        co_return;
    }
    co_await rt::WaitSeconds{0.5f};
    StatusSlider->setValue(0);
    maskTool4->setActive(true);
    parentOf(*maskTool4).setActive(true);
    parentOf(*MaskTool2).setActive(false);
    FaceMask->setActive(true);
    FaceMask->requirePart<rt::SpriteView>().setSprite(UbtanLayer);
    // The first round left the mask shapes in mixed states, so all are switched on together with
    // their hit areas.
    setMaskSpots(*FaceMask, true, true);
    for (rt::SceneObject* drop : WaterParent3->children()) {
        drop->setActive(true);
        setHitBox(*drop, true);
        // The drops are active again but stay unseen until showerCollider3 turns their sprites on.
        drop->requirePart<rt::SpriteView>().setEnabled(false);
    }
    isSecond = true;
}

// Works like spotContact, except that a touched spot shows its sprite instead of changing a mask
// shape. One drop may stay untouched, and the steamer is armed next.
void Level2N::oilCollider(rt::SceneObject& collision) {
    touchAt(collision.position());
    sound(&SoundsManagerr::DropSound).play();
    setHitBox(collision, false);
    collision.requirePart<rt::SpriteView>().setEnabled(true);
    const int n = OilDropParent->childCount();
    addToBar(n);
    if (!spotsDone(MaskCounter, n, SpotsNeeded::allButOne)) return;

    stepDone("oilCollider");
    raysAt({1.27f, -3.13f, 0});
    sound(&SoundsManagerr::DropSound).play();
    park(*OilTool, 1, kOilPark);
    finishStep(Burst::random);
    arm<ScaleHelper2>(*steamerTool);
}

} // namespace game
