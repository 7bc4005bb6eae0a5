// The beard and grooming path of the scenes other than "Level 1": a mask and its shower, the
// scissors and the comb on the beard, cream and razor, the spray; then the second mask, the
// dryer and the steamer of the facial path, and the perfume that ends the care.
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2N/Level2N.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/MoveHelperGen.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

using rt::EaseCurve;

constexpr rt::Vec3 kMaskPark{0.93f, 2.22f, 0};
constexpr rt::Vec3 kShower2Park{2.19f, -5, 0};
constexpr rt::Vec3 kCreamPark{-1.74f, -4.76f, 0};
constexpr rt::Vec3 kRazorPark{0, -5.14f, 0};
constexpr rt::Vec3 kSprayPark{2.03f, -4.72f, 0};
constexpr rt::Vec3 kPerfumePark{1.96f, -5, 0};
constexpr rt::Vec3 kTrayIn{0, 0, 0};
constexpr rt::Vec3 kTrayLeft{-10, 0, 0};
constexpr rt::Vec3 kTrayFarLeft{-15, 0, 0};

// From an empty bar the spray needs 0.98 / 0.005 = 196 contact steps, the perfume 0.98 / 0.002 =
// 490.
constexpr float kSprayFill = 0.005f;
constexpr float kPerfumeFill = 0.002f;

// The beard's sprite and each of its children's.
void beardMasking(const rt::SceneObject& beard, rt::MaskInteraction m) {
    beard.requirePart<rt::SpriteView>().setMaskInteraction(m);
    for (rt::SceneObject* child : beard.children())
        child->requirePart<rt::SpriteView>().setMaskInteraction(m);
}

// The spray handlers call this at every contact step; without the check the effect would start
// over each time.
void playChildUnlessFlowing(const rt::SceneObject& tool) {
    rt::EffectEmitter& effect = tool.child(0).requirePart<rt::EffectEmitter>();
    if (!effect.isFlowing()) effect.play();
}

} // namespace

// Each touched spot loses its mask shape and hit area. At the end the remaining ones follow, the
// tool is parked and shower2 is armed, but its contacts count only after maskWait reopens the
// spots.
void Level2N::MaskCollider(rt::SceneObject& collision) {
    if (!spotContact(collision, *maskLayer, &SoundsManagerr::rubSound, false, SpotsNeeded::allButOne)) return;

    stepDone("MaskCollider");
    raysAt({2.24f, -3.13f, 0});
    setMaskSpots(*maskLayer, false, false);
    park(*MaskTool, 1, kMaskPark);
    finishStep(Burst::random);
    arm<MoveHelperGen>(*shower2);
    startRoutine(maskWait());
}

// The half second outlasts the 0.3 second parking move. The mask shapes are left alone because
// showerCollider2 switches them on one by one.
rt::Routine Level2N::maskWait() {
    co_await rt::WaitSeconds{0.5f};
    setMaskSpots(*maskLayer, true, std::nullopt);
    shower2->requirePart<MoveHelperGen>().setEnabled(true);
}

// Sweeps the spots of maskLayer a second time, in the opposite direction: mask shapes go on. Then
// the trays change and the scene decides between the steamer and the beard tools.
void Level2N::showerCollider2(rt::SceneObject& collision) {
    if (!spotContact(collision, *maskLayer, nullptr, true, SpotsNeeded::allButOne)) return;

    stepDone("showerCollider2");
    raysAt({-1.1f, -3.13f, 0});
    maskLayer->setActive(false);
    park(*shower2, 1, kShower2Park);
    finishStep(Burst::random);
    slide(*set4, kTrayIn, 0.3f);
    slide(*set2, kTrayLeft, 0.3f);
    OilDropParent->setActive(false);
    if (inLevel1()) {
        arm<ScaleHelper2>(*steamerTool);
        return;
    }
    arm<RotateHelper>(*scessorTool);
    cutMaskParent->setActive(true);
    // From now on the beard is hidden wherever a mask shape is on. The scissors switch the shapes
    // on, so hair disappears under them; the comb switches them off, so it shows again.
    beardMasking(*Beard, rt::MaskInteraction::VisibleOutsideMask);
}

// Ends with hideBar instead of finishStep, so there is no burst or completion sound between
// scissors and comb, and the count has to be cleared here for the next tool.
bool Level2N::beardContact(rt::SceneObject& spot, SoundField sound, bool maskOn) {
    touchAt(spot.position());
    // The parameter hides the member function of the same name, so this-> is needed to reach it.
    playUnlessSounding(this->sound(sound));
    // The spot stays touchable: every new contact counts.
    spot.requirePart<rt::MaskShape>().setEnabled(maskOn);
    const int n = cutMaskParent->childCount();
    addToBar(n);
    if (!spotsDone(MaskCounter, n, SpotsNeeded::all)) return false;
    hideBar(*StatusSlider);
    this->sound(&SoundsManagerr::rubSound).stop();
    MaskCounter = 0;
    return true;
}

void Level2N::scessorCollider(rt::SceneObject& collision) {
    if (!beardContact(collision, &SoundsManagerr::SecssorSound, true)) return;
    stepDone("scessorCollider");
    raysAt({1.1f, -3.23f, 0});
    arm<MoveHelperGen>(*combTool);
}

void Level2N::combCollider(rt::SceneObject& collision) {
    if (!beardContact(collision, &SoundsManagerr::CombSound, false)) return;
    stepDone("combCollider");
    rays->setActive(false);
    // The cream tray is brought in by the exact scene name "Level 2"; any other scene gets no
    // further tool from here.
    if (rt::runtime().activeSceneName() == "Level 2") CreameCome();
}

void Level2N::CreameCome() {
    set7->setActive(true);
    slide(*set7, kTrayIn, 0.3f);
    slide(*set4, kTrayLeft, 0.3f);
    arm<MoveHelperGen>(*CreamTool);
    MaskCounter = 0;
    CreamLayer->setActive(true);
    CreamMask->setActive(true);
    // The cream spots bring mask shapes of their own, which would cut holes in the beard if it
    // still reacted to them.
    beardMasking(*Beard, rt::MaskInteraction::None);
}

// Same pattern as MaskCollider, on the cream's spots. The razor is armed with its lock released,
// and maskWait3 makes the spots touchable again for it.
void Level2N::CreamMaskCollider(rt::SceneObject& collision) {
    if (!spotContact(collision, *CreamMask, &SoundsManagerr::rubSound, false, SpotsNeeded::allButOne)) return;

    stepDone("CreamMaskCollider");
    raysAt({2.24f, -3.13f, 0});
    setMaskSpots(*CreamMask, false, false);
    park(*CreamTool, 1, kCreamPark);
    finishStep(Burst::fullScreen);
    arm<RotateHelper>(*RazerTool, true);
    RazerTool->child(1).setActive(true);
    startRoutine(maskWait3());
}

// The beard goes off at the moment the spots open for the razor, so it is already gone when
// shaving starts.
rt::Routine Level2N::maskWait3() {
    co_await rt::WaitSeconds{0.5f};
    setMaskSpots(*CreamMask, true, std::nullopt);
    Beard->setActive(false);
}

// The razor's sweep switches the mask shapes back on and then removes the cream. The face collider
// is activated because the spray that follows is held on the face and fills the bar instead of
// counting spots.
void Level2N::CreamMaskCollider2(rt::SceneObject& collision) {
    if (!spotContact(collision, *CreamMask, &SoundsManagerr::rubSound, true, SpotsNeeded::allButOne)) return;

    stepDone("CreamMaskCollider2");
    raysAt({2.24f, -3.13f, 0});
    CreamMask->setActive(false);
    CreamLayer->setActive(false);
    park(*RazerTool, 1, kRazorPark);
    finishStep(Burst::fullScreen);
    arm<ScaleHelper2>(*SprayTool, true);
    faceCollider->setActive(true);
    Beard->setActive(false);
}

void Level2N::SprayCollider(rt::SceneObject& /*collision*/) {
    playChildUnlessFlowing(*SprayTool);
    handIndi->setActive(false);
    if (!faceFill(*SprayTool, kSprayFill)) return;

    stepDone("SprayCollider");
    sound(&SoundsManagerr::DryerSound).stop();
    raysAt({0.17f, -3.13f, 0});
    waterDropParent->setActive(false);
    park(*SprayTool, 0, kSprayPark);
    finishStep(Burst::random);
    set6->setActive(true);
    slide(*set7, kTrayLeft, 0.5f);
    slide(*set6, kTrayIn, 0.5f);
    arm<ScaleHelper2>(*MaskTool2);
    FaceMask->setActive(true);
    MaskCounter = 0;
    hairs->requirePart<rt::SpriteView>().setMaskInteraction(rt::MaskInteraction::None);
    // The mask on this path is done once: with this set, TowelWait2 goes straight to the dryer
    // instead of preparing another round.
    isSecond = true;
}

// The last care step. It fills the bar like the dryer does, then parks the perfume, sends its tray
// away and opens styling.
void Level2N::SprayCollider2(rt::SceneObject& /*collision*/) {
    playChildUnlessFlowing(*perfumeTool);
    if (!faceFill(*perfumeTool, kPerfumeFill)) return;

    stepDone("SprayCollider2");
    sound(&SoundsManagerr::DryerSound).stop();
    park(*perfumeTool, 0, kPerfumePark);
    finishStep(Burst::random);
    slide(*set8, kTrayFarLeft, 0.3f);
    handIndi->setActive(false);
    startStyling();
}

} // namespace game
