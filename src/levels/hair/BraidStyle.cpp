// The style grid and the first two brush steps: brush 1 paints the picked style onto the head,
// brush 2 its braids; the braid step's end brings in the style's colour grid.
#include <string>

#include "levels/common/DecorationGrid.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/BraidSalonCore.h"
#include "levels/hair/BraidShared.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiEventSystem.h"

namespace game {

namespace {

constexpr rt::Vec3 kStyleSiblingScale{0.4f, 0.4f, 0};
constexpr rt::Vec3 kPressedStyleScale{0.5f, 0.5f, 0};
// Style indices count from 0, so this is the second style.
constexpr int kStyleOne = 1;
// A child index in lowerStyle, also counted from 0; the braids fill the children from 0 up.
constexpr int kExtraPiece = 3;
constexpr float kGridMoveTime = 0.4f;

rt::SpriteView& spriteOf(const rt::SceneObject& object) {
    return object.requirePart<rt::SpriteView>();
}

void disarmAll(const std::vector<rt::Ref<rt::SceneObject>>& groups) {
    for (const auto& group : groups) setSpots(*group, kSpotsDisarmed);
}

} // namespace

// Starts the brush steps over for the pressed style, whatever step was running: it clears the
// spots, overlays, counters and bar of the abandoned one, then sends brush 1 to work.
void BraidSalonCore::styleSelect() {
    // The index has to fit all five per-style arrays, so the lookups below cannot miss. A rejected
    // press returns before anything has changed.
    std::optional<int> style = pressedIndex(
        std::string(traits().className) + ".styleSelect",
        {upperStyle.size(), styleMasks.size(), braidMasks.size(), upperStyle2.size(), hairGrids.size()});
    if (!style) return;
    rt::SceneObject& pressed = *rt::selectedUiObject();

    spriteOf(*hairDec).setEnabled(false);
    current = *style;
    // The braids array holds kBraidStyles entries, so only indices 0 to 11 are looked up; a higher
    // one leaves braidCounter as it was.
    if (current < kBraidStyles) braidCounter = traits().braids[static_cast<size_t>(current)];
    markPressed(pressed, kStyleSiblingScale, kPressedStyleScale);
    disarmAll(styleMasks);
    for (const auto& overlay : upperStyle) overlay->setActive(false);
    rt::SceneObject& overlay = *rt::at(upperStyle, current);
    overlay.setActive(true);
    // brushRubbing1 switches this view off when a style is committed, so picking the same style
    // again needs it back on.
    spriteOf(overlay).setEnabled(true);
    setSpots(*rt::at(styleMasks, current), kSpotsArmed);
    // Undoes a fade left behind by a style step that was abandoned halfway.
    setAlpha(spriteOf(*lowerStyle), 1);
    // Uses the count of the last committed braids, because braidCounter already belongs to the new
    // style. With 3 committed and 2 in the new style, children 0 to 2 are all restored.
    for (int k = 0; k < braidBackCounter; ++k) setAlpha(spriteOf(lowerStyle->child(k)), 1);
    armBrush(*brush1);
    moveBrush(*brush1, traits().workingPlace);
    maskCounter = 0;
    resetBar(*statusSlider, fillValue);
    // The overlay's braids stay hidden until brushBraidCome shows them for the second step.
    for (int k = 0; k < braidCounter; ++k) overlay.child(k).setActive(false);
    // Every braid group, not only the new style's: an abandoned style's armed spots would count.
    disarmAll(braidMasks);
    // An earlier round may have locked brush 2 and sent it away, so both later brushes are brought
    // back and armed again.
    for (rt::SceneObject* brush : {&*brush2, &*brush3}) {
        moveBrush(*brush, kBrushWaitingPlace);
        armBrush(*brush);
    }
    isBraidDone = false;
    sendColourGridsOut();
    tickBtn->setActive(false);
    for (const auto& colour : upperStyle2) colour->setActive(false);
    trace("style " + rt::toText(current) + " picked");
}

// Parks the colour buttons 20 units left of gridPos2 and the style grids 20 units right of it.
void BraidSalonCore::sendColourGridsOut() {
    rt::Vec3 anchor = gridPos2->position();
    moveWorld(*colorBtnsGrid, anchor + rt::Vec3{-20, 0, 0}, kGridMoveTime, rt::EaseCurve::linear);
    for (const auto& grid : hairGrids)
        moveWorld(*grid, anchor + rt::Vec3{20, 0, 0}, kGridMoveTime, rt::EaseCurve::linear);
}

// Shared by the brush steps; n is the number of spots in the group. With n = 10 each call adds a
// tenth to the bar, and the ninth already returns true, so one spot may stay untouched.
bool BraidSalonCore::spotTouched(rt::SoundSource& sound, rt::SceneObject& spot, int n) {
    ++maskCounter;
    playUnlessSounding(sound);
    markSpot(spot, true);
    handIndi->setActive(false);
    addSpotToBar(*statusSlider, fillValue, n);
    return spotsDone(maskCounter, n, SpotsNeeded::allButOne);
}

// Alpha on the committed hair, the braids the running style has, and the committed colour.
void BraidSalonCore::fadeOldHair(float alpha) {
    setAlpha(spriteOf(*lowerStyle), alpha);
    for (int k = 0; k < braidCounter; ++k) setAlpha(spriteOf(lowerStyle->child(k)), alpha);
    setAlpha(spriteOf(*lowerStyle2), alpha);
    for (int k = 0; k < 2; ++k) setAlpha(spriteOf(lowerStyle2->child(k)), alpha);
}

// Handles one spot contact, and on the last one needed commits the overlay to lowerStyle and
// starts the braid step.
void BraidSalonCore::brushRubbing1(rt::SceneObject& collision) {
    if (!currentWithin("brushRubbing1", {upperStyle.size(), styleMasks.size()})) return;
    rt::SceneObject& group = *rt::at(styleMasks, current);
    bool done = spotTouched(*combSound, collision, group.childCount());
    // fillValue is the share of spots done, so after 4 of 10 the old hair stands at alpha 0.6.
    if (traits().fadesOldHair) fadeOldHair(1 - fillValue);
    if (!done) return;

    trace("style done");
    lockBrush(*brush1);
    setSpots(group, kSpotsDisarmed);
    rt::SceneObject& style = *rt::at(upperStyle, current);
    lowerStyle->setActive(true);
    lowerStyle->setPosition(style.position());
    spriteOf(*lowerStyle).setSprite(spriteOf(style).sprite());
    // Hides the braids of the previous style. The extra piece is one of these children, so it can
    // only be shown after this loop.
    for (rt::SceneObject* child : lowerStyle->children()) child->setActive(false);
    if (traits().styleOneExtra && current == kStyleOne) lowerStyle->child(kExtraPiece).setActive(true);
    // Only the view is switched off. The object stays active because its children are the braids
    // that the next step paints.
    spriteOf(style).setEnabled(false);
    moveBrush(*brush1, kBrushAwayPlace);
    // lowerStyle now carries the new style and must be opaque again; the old colour in lowerStyle2
    // is disabled below instead.
    fadeOldHair(1);
    spriteOf(*lowerStyle2).setEnabled(false);
    for (int k = 0; k < 2; ++k) spriteOf(lowerStyle2->child(k)).setEnabled(false);
    resetBar(*statusSlider, fillValue);
    stepPaid(*combSound);
    brushBraidCome();
    startRoutine(stopToolSound());
}

void BraidSalonCore::brushBraidCome() {
    if (!currentWithin("brushBraidCome", {upperStyle.size(), braidMasks.size()})) return;
    spriteOf(*hairDec).setEnabled(false);
    rt::SceneObject& style = *rt::at(upperStyle, current);
    for (int k = 0; k < braidCounter; ++k) style.child(k).setActive(true);
    setSpots(*rt::at(braidMasks, current), kSpotsArmed);
    armBrush(*brush2);
    moveBrush(*brush2, traits().workingPlace);
    maskCounter = 0;
    resetBar(*statusSlider, fillValue);
}

// Works as brushRubbing1 does, but on the braid group, and its last contact brings in the colour
// grid.
void BraidSalonCore::brushRubbing2(rt::SceneObject& collision) {
    if (!currentWithin("brushRubbing2", {upperStyle.size(), braidMasks.size()})) return;
    rt::SceneObject& group = *rt::at(braidMasks, current);
    if (!spotTouched(*combSound, collision, group.childCount())) return;

    trace("braid done");
    lockBrush(*brush2);
    setSpots(group, kSpotsDisarmed);
    rt::SceneObject& style = *rt::at(upperStyle, current);
    // Each braid's picture moves to the lowerStyle child with the same index, and the overlay's
    // copy is hidden.
    for (int k = 0; k < braidCounter; ++k) {
        rt::SceneObject& braid = lowerStyle->child(k);
        braid.setActive(true);
        spriteOf(braid).setSprite(spriteOf(style.child(k)).sprite());
        style.child(k).setActive(false);
    }
    if (traits().styleOneExtra && current != kStyleOne) lowerStyle->child(kExtraPiece).setActive(false);
    style.setActive(false);
    moveBrush(*brush2, kBrushAwayPlace);
    if (traits().barStaysAfterBraid) {
        fillValue = 0;
        showBar(*statusSlider, 0);
    } else {
        resetBar(*statusSlider, fillValue);
    }
    stepPaid(*combSound);
    isBraidDone = true;
    // Remembers how many braids lowerStyle now shows, since the next styleSelect overwrites
    // braidCounter.
    braidBackCounter = braidCounter;
    startRoutine(stopToolSound());
    startRoutine(hairGridCome());
}

rt::Routine BraidSalonCore::hairGridCome() {
    co_await rt::WaitSeconds{0.1f};
    // Checked after the wait, because a button press during it can change current.
    if (!currentWithin("hairGridCome", {hairGrids.size()})) co_return;
    for (const auto& grid : hairGrids)
        moveWorld(*grid, gridPos2->position() + rt::Vec3{20, 0, 0}, kGridMoveTime, rt::EaseCurve::linear);
    moveWorld(*rt::at(hairGrids, current), gridPos1->position(), kGridMoveTime, rt::EaseCurve::linear);
}

} // namespace game
