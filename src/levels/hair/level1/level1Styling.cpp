// Free styling after the comb: the scissor and the grower take turns; three curlers, two
// straighteners and the colour sprays each preview on press and commit once their tip has
// touched enough spots. One counter and one fill serve every styling tool, and every commit pays.
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"

namespace game {

namespace {

constexpr float kHomeTime = 0.2f;
constexpr rt::Vec3 kCutterHome{80, 90, 0};
constexpr rt::Vec3 kSprayHome{10, 130, 0};
const std::string kScissorClip = "scissorAni";
const std::string kCutTag = "band";
const std::string kStyleSpotTag = "Finish";

// The style spots: armed by every style or colour press, cleared by every commit.
constexpr SpotState kStyleSpotsArmed{true, false, true};
constexpr SpotState kStyleSpotsCleared{false, false, false};

// A style's pictures, one entry per colour; by hairType - 1.
struct StylePictures {
    std::vector<rt::SpritePtr> level1::*front;
    std::vector<rt::SpritePtr> level1::*back;
};
constexpr StylePictures kStyles[] = {
    {&level1::hairStraightFront1, &level1::hairStraightBack1},
    {&level1::hairStraightFront2, &level1::hairStraightBack2},
    {&level1::hairCurlFront1, &level1::hairCurlBack1},
    {&level1::hairCurlFront2, &level1::hairCurlBack2},
    {&level1::hairCurlFront3, &level1::hairCurlBack3},
};
constexpr int kStraight1 = 1, kStraight2 = 2, kCurl1 = 3, kCurl2 = 4, kCurl3 = 5;

// Where each press places the preview and its children 0 and 1 (local).
using PreviewPlaces = rt::Vec3[3];
constexpr PreviewPlaces kCurl1Places = {{-0.004f, 0.797f, 0}, {0.013f, -0.014f, 0}, {-0.03f, 0.029f, 0}};
constexpr PreviewPlaces kCurl23Places = {{-0.004f, 0.797f, 0}, {0.013f, -0.014f, 0}, {0.089f, 0.538f, 0}};
constexpr PreviewPlaces kStraight1Places = {{0.08f, 0.519f, 0}, {-0.05f, 0.014f, 0}, {-0.139f, 0.014f, 0}};
constexpr PreviewPlaces kStraight2Places = {{0.08f, 0.32f, 0}, {-0.05f, 0.014f, 0}, {-0.139f, 0.014f, 0}};

// Each style tool's home and the style its commit leaves.
constexpr rt::Vec3 kCurlerHome{74, 75, 0};
constexpr rt::Vec3 kCurler2Home{75, 75, 0};
constexpr rt::Vec3 kCurler3Home{129, 75, 0};
constexpr rt::Vec3 kStraightnerHome{90, 90, 0};

int count(const std::vector<rt::Ref<rt::SceneObject>>& spots) {
    return static_cast<int>(spots.size());
}

rt::SpriteView& spriteOf(rt::SceneObject& object) {
    return object.requirePart<rt::SpriteView>();
}

void setMask(rt::SceneObject& spot, bool on) {
    spot.requirePart<rt::MaskShape>().setEnabled(on);
}

void setMasks(const std::vector<rt::Ref<rt::SceneObject>>& spots, bool on) {
    for (const auto& spot : spots) setMask(*spot, on);
}

void tagAll(const std::vector<rt::Ref<rt::SceneObject>>& objects, const std::string& tag) {
    for (const auto& o : objects) o->setTag(tag);
}

// The hair and its front picture drawn through the cut masks, or whole.
void setHairMasking(rt::SceneObject& hair, rt::MaskInteraction how) {
    spriteOf(hair).setMaskInteraction(how);
    spriteOf(hair.child(0)).setMaskInteraction(how);
}

// A commit's lock: not pressable, not following the finger, the tip off.
void lockStyler(rt::SceneObject& tool) {
    lockTool<level1DragTool>(tool, Pulse::keep);
    setTip(tool, false);
}

// Usable again, its pulse left as it is.
void unlockStyler(rt::SceneObject& tool) {
    setHitBox(tool, true);
    tool.requirePart<level1DragTool>().isStop = false;
}

void stopEffectAndHide(rt::SceneObject& tool, int child) {
    stopChildEffect(tool, child);
    tool.child(child).setActive(false);
}

} // namespace

bool level1::styleSpotTouched(rt::SoundSource& sound, int n) {
    ++maskCounter;
    playUnlessSounding(sound);
    addSpotToBar(*statusSlider, fillValue, n);
    return spotsDone(maskCounter, n, SpotsNeeded::allButOne);
}

void level1::commitPaid(rt::SoundSource& sound) {
    resetBar(*statusSlider, fillValue);
    explosion->play();
    CoinMove();
    completion->play();
    sound.stop();
}

// Cutting: the touched spot's mask cuts the hair away there.
void level1::scissorRub(rt::SceneObject& collision) {
    setHairMasking(*hairScissor, rt::MaskInteraction::VisibleOutsideMask);
    bool done = styleSpotTouched(*scissorSound, count(maskScissor));
    scissor->requirePart<rt::ClipPlayer>().play(kScissorClip);
    setMask(collision, true);
    if (!done) return;

    trace("scissor done");
    isScissorTurn = false;
    maskCounter = 0;
    lockStyler(*scissor);
    unlockStyler(*grower);
    setTip(*grower, false);
    setMasks(maskScissor, true);
    moveLocal(*scissor, kCutterHome, kHomeTime);
    scissor->requirePart<rt::ClipPlayer>().stop();
    commitPaid(*scissorSound);
    tagAll(maskHairCut, kCutTag);
    startRoutine(stopToolSound());
}

// Growing: the touched spot's mask goes off and the hair is back there.
void level1::growerRub(rt::SceneObject& collision) {
    setHairMasking(*hairScissor, rt::MaskInteraction::VisibleOutsideMask);
    hairScissor->setActive(true);
    bool done = styleSpotTouched(*spraySound, count(maskScissor));
    grower->child(1).setActive(true);
    playChildEffect(*grower, 1);
    setMask(collision, false);
    if (!done) return;

    trace("grower done");
    setHairMasking(*hairScissor, rt::MaskInteraction::None);
    isScissorTurn = true;
    maskCounter = 0;
    lockStyler(*grower);
    unlockStyler(*scissor);
    setTip(*scissor, false);
    setMasks(maskScissor, false);
    moveLocal(*grower, kCutterHome, kHomeTime);
    stopEffectAndHide(*grower, 1);
    commitPaid(*spraySound);
    tagAll(maskHairCut, kStyleSpotTag);
    startRoutine(stopToolSound());
}

// The preview shows a style in a colour; an index outside its pictures leaves the pictures as
// they are.
void level1::showPreviewPictures(int style, int colour) {
    hairScissorFront->setActive(true);
    if (style < kStraight1 || style > kCurl3) {
        trace("no pictures for style " + rt::toText(style));
        return;
    }
    const StylePictures& pictures = kStyles[style - 1];
    const auto& front = this->*pictures.front;
    const auto& back = this->*pictures.back;
    if (colour < 0 || colour >= static_cast<int>(front.size()) || colour >= static_cast<int>(back.size())) {
        trace("no pictures for colour " + rt::toText(colour));
        return;
    }
    spriteOf(*hairScissorFront).setSprite(front[colour]);
    spriteOf(hairScissorFront->child(0)).setSprite(front[colour]);
    spriteOf(hairScissorFront->child(1)).setSprite(back[colour]);
}

void level1::previewStyle(int style, const rt::Vec3 (&places)[3]) {
    showPreviewPictures(style, colorCount);
    hairScissorFront->setLocalPosition(places[0]);
    hairScissorFront->child(0).setLocalPosition(places[1]);
    hairScissorFront->child(1).setLocalPosition(places[2]);
    setSpots(maskCurler, kStyleSpotsArmed);
}

void level1::setHairCurlPos() {
    previewStyle(kCurl1, kCurl1Places);
}
void level1::setHairCurlPos2() {
    previewStyle(kCurl2, kCurl23Places);
}
void level1::setHairCurlPos3() {
    previewStyle(kCurl3, kCurl23Places);
}
void level1::setHairStraightPos() {
    previewStyle(kStraight1, kStraight1Places);
}
void level1::setHairStraightPos2() {
    previewStyle(kStraight2, kStraight2Places);
}

// The preview becomes the hair: its pictures and world positions; then it hides.
void level1::keepPreview() {
    rt::SceneObject& from = *hairScissorFront;
    rt::SceneObject& to = *hairScissor;
    spriteOf(to).setSprite(spriteOf(from).sprite());
    spriteOf(to.child(0)).setSprite(spriteOf(from.child(0)).sprite());
    spriteOf(to.child(1)).setSprite(spriteOf(from.child(1)).sprite());
    to.setPosition(from.position());
    to.child(0).setPosition(from.child(0).position());
    to.child(1).setPosition(from.child(1).position());
    from.setActive(false);
}

bool level1::styleRub(rt::SceneObject& tool, rt::Vec3 home, int style, rt::SceneObject& collision) {
    bool done = styleSpotTouched(*curlerSound, count(maskCurler));
    setMask(collision, true);
    if (!done) return false;

    trace(tool.name + " done");
    maskCounter = 0;
    lockStyler(tool);
    setSpots(maskCurler, kStyleSpotsCleared);
    keepPreview();
    moveLocal(tool, home, kHomeTime);
    commitPaid(*curlerSound);
    hairType = style;
    startRoutine(stopToolSound2());
    return true;
}

void level1::curlerRub(rt::SceneObject& obj, rt::SceneObject& collision) {
    // The held curler must not follow the finger again before its next press.
    if (styleRub(*curler, kCurlerHome, kCurl1, collision)) obj.requirePart<level1DragTool>().isDrag = false;
}
void level1::curlerRub2(rt::SceneObject& collision) {
    styleRub(*curler2, kCurler2Home, kCurl2, collision);
}
void level1::curlerRub3(rt::SceneObject& collision) {
    styleRub(*curler3, kCurler3Home, kCurl3, collision);
}
void level1::straightnerRub(rt::SceneObject& collision) {
    styleRub(*straightner, kStraightnerHome, kStraight1, collision);
}
void level1::straightnerRub2(rt::SceneObject& collision) {
    styleRub(*straightner2, kStraightnerHome, kStraight2, collision);
}

// The committed style in the pressed spray's colour, laid exactly over the hair.
void level1::sprayClick() {
    showPreviewPictures(hairType == 0 ? kStraight1 : hairType, colorCount);
    hairScissorFront->setLocalPosition(hairScissor->localPosition());
    hairScissorFront->child(0).setLocalPosition(hairScissor->child(0).localPosition());
    hairScissorFront->child(1).setLocalPosition(hairScissor->child(1).localPosition());
    setSpots(maskCurler, kStyleSpotsArmed);
}

void level1::sprayRub(rt::SceneObject& sprayObj, rt::SceneObject& collision) {
    rt::logLine(sprayObj.name);
    bool done = styleSpotTouched(*spraySound, count(maskCurler));
    playChildEffect(sprayObj, 1);
    setMask(collision, true);
    if (!done) return;

    trace("spray " + sprayObj.name + " done");
    maskCounter = 0;
    lockStyler(sprayObj);
    setSpots(maskCurler, kStyleSpotsCleared);
    keepPreview();
    moveLocal(sprayObj, kSprayHome, kHomeTime);
    commitPaid(*spraySound);
    stopChildEffect(sprayObj, 1);
    startRoutine(stopToolSound3());
}

// The stoppers act 1 s after their commit, on whatever tool is in use by then.
void level1::stopStylingSounds() {
    steamerSound->stop();
    scissorSound->stop();
    curlerSound->stop();
    spraySound->stop();
}

rt::Routine level1::stopToolSound() {
    co_await rt::WaitSeconds{1.0f};
    stopStylingSounds();
    resetBar(*statusSlider, fillValue);
    scissor->requirePart<rt::ClipPlayer>().stop();
    stopChildEffect(*grower, 1);
    tickBtnDec->setActive(true);
    eyeBlink2->setActive(false);
}

rt::Routine level1::stopToolSound2() {
    co_await rt::WaitSeconds{1.0f};
    stopStylingSounds();
    resetBar(*statusSlider, fillValue);
    scissor->requirePart<rt::ClipPlayer>().stop();
    for (rt::SceneObject* tool : {&*straightner, &*straightner2, &*curler, &*curler2, &*curler3})
        unlockStyler(*tool);
    maskCounter = 0;
    tickBtnDec->setActive(true);
    eyeBlink2->setActive(false);
}

rt::Routine level1::stopToolSound3() {
    co_await rt::WaitSeconds{1.0f};
    spraySound->stop();
    resetBar(*statusSlider, fillValue);
    for (const auto& spray : colorSpray) {
        unlockStyler(*spray);
        setTip(*spray, false);
        stopChildEffect(*spray, 1);
    }
    eyeBlink2->setActive(false);
    tickBtnDec->setActive(true);
}

} // namespace game
