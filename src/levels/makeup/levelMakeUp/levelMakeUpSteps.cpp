// Choosing a girl, opening a category, the brush step from its item to its last spot, the tap
// items and the reset between them.
#include <cstdint>

#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/makeup/levelMakeUp/levelMakeUp.h"
#include "levels/makeup/levelMakeUp/makeUpDrag.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/helpers/GrowSelected.h"
#include "shell/helpers/HolderSound.h"
#include "shell/helpers/PressedButton.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

// The two places share x and differ by 10 units in y, so a girl leaves straight down and returns
// straight up.
constexpr rt::Vec3 kGirlHere{-0.2f, -8.32f, 0};
constexpr rt::Vec3 kGirlAway{-0.2f, -18.32f, 0};
// Added to the local position of pos, so a parked grid sits 300 units to the right of the place
// where an open one is shown.
constexpr rt::Vec3 kGridsOut{300, 0, 0};
// Ready and done are local positions for moveLocal, while parked is a world position for placeNow.
// They cannot be swapped without changing the call as well.
constexpr rt::Vec3 kBrushReady{-1.74f, -1.91f, 0};
constexpr rt::Vec3 kBrushParked{-12, 0, 0};
constexpr rt::Vec3 kBrushDone{-12, 0.66f, 0};
constexpr rt::Vec3 kCategoryRing{0.12f, 0.12f, 0};
constexpr rt::Vec3 kItemRing{0.07f, 0.07f, 0};
constexpr rt::Vec3 kCategoryBurst{0.3f, 0.3f, 0};
// Category numbers count from 0, as GridNumber does. This one has a second set of looks for open
// eyes and closes the eyes while the brush works.
constexpr int kEyeShadow = 1;
constexpr int kTapLooks4 = 3;
constexpr SpotState kSpotsArmed{true, false, true};
constexpr SpotState kSpotsOff{false, false, false};

// Pointers to members, so one constant table serves the controller. The index is one less than the
// number in the name: category 3 gives decoSprites4.
constexpr levelMakeUp::Sprites levelMakeUp::*kLooks[] = {
    &levelMakeUp::decoSprites1, &levelMakeUp::decoSprites2, &levelMakeUp::decoSprites3,
    &levelMakeUp::decoSprites4, &levelMakeUp::decoSprites5, &levelMakeUp::decoSprites6,
    &levelMakeUp::decoSprites7,
};
// Has to equal the number of entries in kLooks, since looksOf checks against it before indexing.
constexpr int kCategoriesWithLooks = 7;

// Placed on the button at its world position, at a scale of its own.
void ringOn(rt::SceneObject& ring, rt::SceneObject& button, rt::Vec3 scale) {
    // Attached first, because a local scale is measured against the parent and has to be set once
    // the button is that parent.
    ring.setActive(true);
    ring.attachTo(&button);
    ring.setPosition(button.position());
    ring.setLocalScale(scale);
}

} // namespace

const levelMakeUp::Sprites* levelMakeUp::looksOf(int category) const {
    // Category 6 gives decoSprites7, while 7 or -1 gives null. Callers treat null as a category
    // that keeps the sprite it has.
    if (category < 0 || category >= kCategoriesWithLooks) return nullptr;
    return &(this->*kLooks[category]);
}

// The applied layer is the front layer's parent; its child 1 holds the category's spots.
rt::SceneObject& levelMakeUp::spotGroup() const {
    // Looked up on each call, so it follows both GridNumber and the girl chosen last, whose layers
    // are in deco.
    return parentOf(*rt::at(deco, GridNumber)).child(1);
}

void levelMakeUp::girlsCome() {
    std::optional<PressedIndex> pressed = pressedIndex("levelMakeUp", "girl", {});
    if (!pressed) return;
    if (girls.size() < 2) {
        trace("girl: the girls array holds " + rt::toText(static_cast<int>(girls.size())) + " of 2");
        return;
    }
    // Runs before the three references below change, so that it clears the open step on the girl
    // who is leaving. After the swap it would act on the new girl's layers.
    resetMask();
    const bool second = pressed->index != 0;
    // The chosen girl's layers are copied into deco, so the later steps work on deco without
    // asking which girl is shown. Index 0 is the first girl and any other index the second.
    deco = second ? deco2 : deco1;
    eyeClose = second ? eyeClos2 : eyeClose1;
    shadowBack = second ? shadowBack2 : shadowBack1;
    moveWorld(*girls[second ? 1 : 0], kGirlHere, 0.4f, rt::EaseCurve::linear);
    moveWorld(*girls[second ? 0 : 1], kGirlAway, 0.4f, rt::EaseCurve::linear);
}

void levelMakeUp::ShowGrids() {
    startRoutine(decoGridCome());
}

rt::Routine levelMakeUp::decoGridCome() {
    // Every later handler indexes these three through GridNumber.
    std::optional<PressedIndex> pressed =
        pressedIndex("levelMakeUp", "category", {DecoGrid.size(), deco.size(), brushes.size()});
    if (!pressed) co_return;
    rt::SceneObject& go = *pressed->button;
    // GridNumber still holds the previous category here, so the layer and step being cleared are
    // the ones the player leaves.
    resetMask();
    clickEffect2->object().attachTo(&go);
    clickEffect2->object().setLocalScale(kCategoryBurst);
    clickEffect2->object().setPosition(go.position());
    clickEffect2->play();
    playHolderSound(&SoundsManagerr::TouchSound, this);
    // The item ring marks a choice in the grid that is closing, so it goes off until an item in
    // the new grid is pressed.
    circle2->setActive(false);
    ringOn(*circle, go, kCategoryRing);
    GridNumber = pressed->index;
    const rt::Vec3 place = pos->localPosition();
    // All grids are sent out, the chosen one too, which saves keeping track of the one that was
    // open.
    for (auto& grid : DecoGrid) moveLocal(*grid, place + kGridsOut, 0.3f, rt::EaseCurve::linear);
    // Shorter than the 0.3 s move out, so the two moves overlap. GridNumber is read again after
    // the wait: if a second category is pressed meanwhile, both routines bring in the later one.
    co_await rt::WaitSeconds{0.2f};
    // Replaces the grid's own move out, still running.
    rt::SceneObject& grid = *rt::at(DecoGrid, GridNumber);
    grid.setActive(true);
    moveLocal(grid, place, 0.3f, rt::EaseCurve::linear);
}

void levelMakeUp::markItem(rt::SceneObject& button) {
    // Shared by the brush items and the tap items, so both kinds of choice get the same growth,
    // burst and ring.
    IncreaseSize(button, parentOf(button));
    clickEffect->object().setPosition(button.position());
    clickEffect->play();
    ringOn(*circle2, button, kItemRing);
}

void levelMakeUp::brushCome() {
    // May be null, and then SIZE_MAX below means that no list limits the pressed index.
    const Sprites* looks = looksOf(GridNumber);
    // The eye shadow's completion reads the open-eyes look of the same item.
    std::optional<PressedIndex> pressed = pressedIndex(
        "levelMakeUp", "brush item",
        {looks ? looks->size() : SIZE_MAX, GridNumber == kEyeShadow ? shadowOpenSprites.size() : SIZE_MAX});
    if (!pressed) return;
    // Has to come before the new step is armed, since it switches off all the spots and clears the
    // counter. It also parks the previous brush, because brush is replaced only further down.
    resetMask();
    // Kept for completeStep, which runs many contacts later and needs the same item's open-eyes
    // look.
    shadowCounter = pressed->index;
    markItem(*pressed->button);
    playHolderSound(&SoundsManagerr::TouchSound, this);

    brush = rt::at(brushes, GridNumber);
    moveLocal(*brush, kBrushReady, 0.4f);
    armTool<makeUpDrag>(*brush);
    setSpots(spotGroup(), kSpotsArmed);
    MaskCounter = 0;
    rt::SceneObject& front = *rt::at(deco, GridNumber);
    front.setActive(true);
    // Without looks the brush and spots still work, and the front layer shows the sprite it
    // already had.
    if (!looks) return;
    if (GridNumber == kEyeShadow) eyeClose->setActive(true);
    front.requirePart<rt::SpriteView>().setSprite((*looks)[shadowCounter]);
}

void levelMakeUp::makeUpApply(rt::SceneObject& collision) {
    // One contact counts as one spot. With 5 spots in the group, the fifth contact brings the
    // counter to 5 and ends the step.
    ++MaskCounter;
    if (rt::SoundSource* rub = holderSound(&SoundsManagerr::rubSound, this)) playUnlessSounding(*rub);
    markSpot(collision, true);
    const int n = spotGroup().childCount();
    // Progress between contacts is held by the slider itself, so it is read back here instead of
    // being kept in a field.
    float fill = statusSlider->value();
    addSpotToBar(*statusSlider, fill, n);
    if (spotsDone(MaskCounter, n, SpotsNeeded::all)) completeStep();
}

void levelMakeUp::completeStep() {
    // Locked before it is sent off, so that dragging and releasing no longer steer the brush while
    // it moves away.
    lockTool<makeUpDrag>(*brush, Pulse::keep);
    setTip(*brush, false);
    moveLocal(*brush, kBrushDone, 0.4f);
    setSpots(spotGroup(), kSpotsOff);

    rt::SceneObject& front = *rt::at(deco, GridNumber);
    // The finished look is handed to the applied layer, which is the front layer's parent. The
    // front layer can then be hidden and reused for the next item without losing the result.
    parentOf(front).requirePart<rt::SpriteView>().setSprite(front.requirePart<rt::SpriteView>().sprite());
    front.setActive(false);
    if (GridNumber == kEyeShadow) {
        // shadowCounter is the item pressed in brushCome: item 2 gives shadowOpenSprites[2]. It
        // becomes visible once the closed eyes are switched off below.
        shadowBack->requirePart<rt::SpriteView>().setSprite(rt::at(shadowOpenSprites, shadowCounter));
        shadowBack->setActive(true);
    }
    hideBar(*statusSlider);
    MaskCounter = 0;
    // makeUpApply starts this sound on contact, and no further contact will come to end it.
    if (rt::SoundSource* rub = holderSound(&SoundsManagerr::rubSound, this)) rub->stop();
    burstAtFront();
    eyeClose->setActive(false);
    trace("category " + rt::toText(GridNumber) + " done");
}

// The completion sounds, then a burst drawn at random at the front layer; with no bursts to
// draw from, the last one stays and none plays.
void levelMakeUp::burstAtFront() {
    playHolderSound(&SoundsManagerr::CompletionSound, this);
    if (SoundsManagerr* s = liveInstance(SoundsManagerr::instance)) s->speakingSound();
    const int n = static_cast<int>(explosion.size());
    if (n == 0) return;
    // The index has to stay below n: with 3 bursts the valid ones are 0, 1 and 2.
    ApplyEffect = explosion[rt::randomInt(0, n)];
    ApplyEffect->object().setPosition(rt::at(deco, GridNumber)->position());
    ApplyEffect->play();
}

void levelMakeUp::ApplyDeco() {
    // Category 3 takes decoSprites4 and switches its layer on. Any other category that gets here
    // takes decoSprites6 and leaves the layer's active state alone.
    const bool ownLooks = GridNumber == kTapLooks4;
    std::optional<PressedIndex> pressed =
        pressedIndex("levelMakeUp", "tap item", {ownLooks ? decoSprites4.size() : decoSprites6.size()});
    if (!pressed) return;
    markItem(*pressed->button);
    // There is no brush or spot to work through, so the completion burst follows the press
    // directly.
    burstAtFront();
    rt::SceneObject& front = *rt::at(deco, GridNumber);
    if (ownLooks) front.setActive(true);
    front.requirePart<rt::SpriteView>().setSprite((ownLooks ? decoSprites4 : decoSprites6)[pressed->index]);
}

// Applied layers and the eye-shadow layer stay; the brush keeps its lock state.
void levelMakeUp::resetMask() {
    // Works on whatever eyeClose, deco, GridNumber and brush hold now, so callers run it before
    // they change any of them.
    eyeClose->setActive(false);
    rt::at(deco, GridNumber)->setActive(false);
    // At once, also when its arrival move or its glide home is still running.
    placeNow(*brush, kBrushParked, Space::world);
    // A release sets this flag to let the glide home run. Clearing it keeps the brush at its
    // parking place.
    brush->requirePart<makeUpDrag>().isDone = false;
    setHitBox(*brush, false);
    // Goes through all the groups, not just spotGroup(), so no spot armed earlier can still take
    // contacts.
    for (auto& group : makeUpMask) setSpots(*group, kSpotsOff);
    hideBar(*statusSlider);
    MaskCounter = 0;
}

void levelMakeUp::IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent) {
    growSelected(obj, parent, tempSize, 0.1f);
}

} // namespace game
