// The colour stage: a colour group shows its three layer buttons, a layer pick arms that layer's
// spots for brush 3, and a commit replaces only that layer of the committed colour.
#include <string>

#include "levels/common/DecorationGrid.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/BraidSalonCore.h"
#include "levels/hair/BraidShared.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {

constexpr rt::Vec3 kShineAtGroup{2.37f, -0.67f, 0};
constexpr rt::Vec3 kGroupSiblingScale{1, 1, 0};
constexpr rt::Vec3 kPressedGroupScale{1.1f, 1.1f, 0};
constexpr rt::Vec3 kLayerSiblingScale{0.5f, 0.5f, 0};
constexpr int kLayers = 3;
// Children of a style's colour overlay: layers 1 and 2, then the spot groups of layers 0..2.
constexpr int kFirstSpotGroup = 2;
constexpr int kStyleOne = 1;

rt::SpriteView& spriteOf(const rt::SceneObject& object) {
    return object.requirePart<rt::SpriteView>();
}

void showSprite(const rt::SceneObject& object, bool on) {
    spriteOf(object).setEnabled(on);
}

// Layer 0 is the object's own sprite, layers 1 and 2 its children 0 and 1.
rt::SceneObject& layerOf(rt::SceneObject& colour, int layer) {
    return layer == 0 ? colour : colour.child(layer - 1);
}

} // namespace

// Clears the overlays of every style, not just the current one. Each overlay and its two child
// layers lose both the active flag and the sprite, so showing a layer again takes both switches,
// and the spot groups at children 2 to 4 are disarmed.
void BraidSalonCore::clearColourOverlays() {
    for (const auto& ref : upperStyle2) {
        rt::SceneObject& colour = *ref;
        colour.setActive(false);
        showSprite(colour, false);
        for (int k = 0; k < 2; ++k) {
            colour.child(k).setActive(false);
            showSprite(colour.child(k), false);
        }
        for (int k = 0; k < kLayers; ++k) setSpots(colour.child(kFirstSpotGroup + k), kSpotsDisarmed);
    }
}

void BraidSalonCore::colorBtnsGridCome() {
    // Group a shows entries 3a..3a + 2 of the layer buttons.
    std::optional<int> group =
        pressedIndex(std::string(traits().className) + ".colorBtnsGridCome", {Colorbutton2.size() / kLayers});
    if (!group) return;
    clickSound->play();
    index = kLayers * *group;
    magicShine->object().setLocalPosition(kShineAtGroup);
    magicShine->play();
    markPressed(*rt::selectedUiObject(), kGroupSiblingScale, kPressedGroupScale);
    // All layer buttons are hidden first, so those of the group picked before do not stay beside
    // the new three.
    for (const auto& button : Colorbutton2) button->setActive(false);
    const rt::SceneObject* anchors[] = {&*pos1, &*pos2, &*pos3};
    for (int k = 0; k < kLayers; ++k) {
        rt::SceneObject& button = *rt::at(Colorbutton2, index + k);
        // The three buttons of a group share the same anchors, whichever group is open: for group
        // 2, entries 6, 7 and 8 go to pos1, pos2 and pos3.
        button.setPosition(anchors[k]->position());
        button.setActive(true);
    }
    moveWorld(*colorBtnsGrid, gridPos2->position(), 0.4f, rt::EaseCurve::linear);
}

void BraidSalonCore::colorSelect() {
    rt::Ref<rt::SceneObject> pressed = rt::selectedUiObject();
    std::optional<int> layer = pressed ? parseIndex(pressed->name) : std::nullopt;
    if (!layer) {
        rt::logLine(std::string(traits().className) + ".colorSelect: layer button \"" +
                    (pressed ? pressed->name : std::string()) + "\" is not a layer");
        return;
    }
    // The style index is checked only once the braid step has ended. Before that a valid pick just
    // hides the hairDec sprite and returns, so it needs no style.
    if (isBraidDone && !currentWithin("colorSelect", {upperStyle2.size()})) return;

    showSprite(*hairDec, false);
    if (!isBraidDone) return;
    braidColorCounter = *layer;
    rt::logLine("braidColor=" + rt::toText(braidColorCounter));
    markPressed(*pressed, kLayerSiblingScale, traits().pressedLayerScale);
    clearColourOverlays();
    rt::SceneObject& colour = *rt::at(upperStyle2, current);
    // The overlay has to be active for layers 1 and 2 too, as they are its children. Its own
    // sprite stays off after the clearing above unless layer 0 is picked, so only the chosen layer
    // is drawn.
    colour.setActive(true);
    if (braidColorCounter < kLayers) {
        rt::SceneObject& overlay = layerOf(colour, braidColorCounter);
        overlay.setActive(true);
        showSprite(overlay, true);
        // The colour comes from the image on the pressed button's child 0, so the button art
        // decides what is painted.
        spriteOf(overlay).setSprite(pressed->child(0).requirePart<rt::UiImage>().sprite());
        // Layer 1, for example, arms the spots under child 3; the groups of the other layers stay
        // disarmed from the clearing above.
        setSpots(colour.child(kFirstSpotGroup + braidColorCounter), kSpotsArmed);
    }
    armBrush(*brush3);
    moveBrush(*brush3, traits().workingPlace);
    if (traits().tipOffAtLayerPick) setTip(*brush3, false);
    // The counter and the bar start over with each pick, so progress on a layer left half painted
    // does not count toward the next one.
    maskCounter = 0;
    resetBar(*statusSlider, fillValue);
    moveBrush(*brush2, kBrushWaitingPlace);
    armBrush(*brush2);
    moveBrush(*brush1, kBrushWaitingPlace);
    armBrush(*brush3);
    // The spots of the earlier braid and style steps are disarmed across all styles, so they take
    // no touches during the colour stage.
    for (const auto& group : braidMasks) setSpots(*group, kSpotsDisarmed);
    for (const auto& group : styleMasks) setSpots(*group, kSpotsDisarmed);
    for (const auto& style : upperStyle) style->setActive(false);
}

// Handles brush 3 touching a spot. The spot's parent is its layer's group, whose child count tells
// spotTouched how many spots there are; until that call returns true nothing below runs. Then the
// painted layer is copied to lowerStyle2 and the overlay is put away.
void BraidSalonCore::brushRubbing3(rt::SceneObject& collision) {
    if (!currentWithin("brushRubbing3", {upperStyle2.size()})) return;
    rt::SceneObject& group = parentOf(collision);
    if (!spotTouched(*rubSound, collision, group.childCount())) return;

    trace("colour " + rt::toText(braidColorCounter) + " done");
    lockBrush(*brush3);
    setSpots(group, kSpotsDisarmed);
    rt::SceneObject& colour = *rt::at(upperStyle2, current);
    lowerStyle2->setActive(true);
    lowerStyle2->setPosition(colour.position());
    // Just the painted layer's sprite is replaced, so the other two keep what earlier picks
    // committed. For layer 2 the sprite goes from child 1 of the overlay to child 1 of
    // lowerStyle2.
    if (braidColorCounter >= 0 && braidColorCounter < kLayers) {
        rt::SceneObject& committed = layerOf(*lowerStyle2, braidColorCounter);
        showSprite(committed, true);
        spriteOf(committed).setSprite(spriteOf(layerOf(colour, braidColorCounter)).sprite());
    }
    // The order is set on the object's own sprite, which is layer 0; the two child layers keep
    // theirs.
    if (traits().sortsCommittedColour) spriteOf(*lowerStyle2).setSortingOrder(current == kStyleOne ? 20 : 17);
    colour.setActive(false);
    moveBrush(*brush3, kBrushAwayPlace);
    resetBar(*statusSlider, fillValue);
    stepPaid(*rubSound);
    startRoutine(stopToolSound());
    // The colour stage's tick, once a colour is on.
    tickBtn->setActive(true);
}

// Leaves the colour stage. The tick hides itself first and comes back when brushRubbing3 commits
// another layer.
void BraidSalonCore::tickColorPress() {
    tickBtn->setActive(false);
    sendColourGridsOut();
    moveBrush(*brush3, kBrushAwayPlace);
}

// Clears the overlays after one second of real time. The committed colour stays visible, because
// the clearing touches upperStyle2 and not lowerStyle2.
rt::Routine BraidSalonCore::resetColorMask() {
    co_await rt::WaitRealSeconds{1.0f};
    clearColourOverlays();
}

} // namespace game
