// Applying an item: the pick puts its look on the category's front layer, the brush enters,
// each spot its tip touches reveals the look there, and at all spots but one the look moves to
// the back layer. One table of rows says what each category does differently.
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "levels/makeup/level4/level4.h"
#include "levels/makeup/level4/level4DragTool.h"
#include "levels/makeup/level4/level4Rows.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitCircle.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr rt::Vec3 kBrushPlace{0, -3.6f, 0};
constexpr rt::Vec3 kBrushAway{0, -10, 0};
constexpr rt::Vec3 kBrushReady{-2.16f, 0.79f, 0};
constexpr rt::Vec3 kRaysScale{9.3f, 9.3f, 0};
// Armed and off differ in the first and third flags; the second is false in both.
constexpr SpotState kSpotsArmed{true, false, true};
constexpr SpotState kSpotsOff{false, false, false};

// The looks the pick reads, or none when the row reads them by girl and no girl 0 or 1 is chosen.
const level4::Sprites* looksFor(const level4& c, const MakeUpRow& row) {
    // A row that does not read by girl lists the same array twice, so entry 0 serves every girl.
    if (!row.byGirl) return &(c.*row.looks[0]);
    // GirlSelected can hold an index above 1, because girlBtnPresss stores whatever index the
    // button carries; the test keeps it from reading past the two entries.
    if (c.GirlSelected == 0 || c.GirlSelected == 1) return &(c.*row.looks[c.GirlSelected]);
    return nullptr;
}

// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
bool inRange(const level4::Sprites& looks, int i) {
    return i >= 0 && static_cast<size_t>(i) < looks.size();
}

} // namespace

// The number in a handler's name is one above its row: changeDec1 works on row 0 and changeDec7 on
// row 6.
void level4::changeDec1() {
    applyItem(0);
}
void level4::changeDec2() {
    applyItem(1);
}
void level4::changeDec3() {
    applyItem(2);
}
void level4::changeDec4() {
    applyItem(3);
}
void level4::changeDec5() {
    applyItem(4);
}
void level4::changeDec6() {
    applyItem(5);
}
void level4::changeDec7() {
    applyItem(6);
}

rt::Routine level4::brushBlushBlink() {
    return entrance(0);
}
rt::Routine level4::brushShadowBlink() {
    return entrance(1);
}
rt::Routine level4::brushLipBlink() {
    return entrance(2);
}
rt::Routine level4::brushEyeBrowBlink() {
    return entrance(3);
}
rt::Routine level4::brushLinerBlink() {
    return entrance(4);
}
rt::Routine level4::brushLashBlink() {
    return entrance(5);
}
rt::Routine level4::brushLipBlink2() {
    return entrance(6);
}

// The contact table pairs the tip "brushCollider1" with this handler, so tip numbers also run one
// above the row.
void level4::BlushOnApply(rt::SceneObject& collision) {
    spotHandler(0, collision);
}
void level4::shadowApply(rt::SceneObject& collision) {
    spotHandler(1, collision);
}
void level4::LipsTickApply(rt::SceneObject& collision) {
    spotHandler(2, collision);
}
void level4::eyeBrowApply(rt::SceneObject& collision) {
    spotHandler(3, collision);
}
void level4::linerApply(rt::SceneObject& collision) {
    spotHandler(4, collision);
}
void level4::lashApply(rt::SceneObject& collision) {
    spotHandler(5, collision);
}
void level4::LipsTickApply2(rt::SceneObject& collision) {
    spotHandler(6, collision);
}

// Only the first-child branch writes a scale; the other centres the rays on the button and leaves
// their scale alone.
void level4::showRaysAt(rt::SceneObject& button, bool atFirstChild) {
    rays->setActive(true);
    rays->attachTo(&button);
    if (atFirstChild) {
        rays->setPosition(button.child(0).position());
        rays->setLocalScale(kRaysScale);
    } else {
        rays->setLocalPosition({});
    }
}

// A rejected press returns before anything is touched. An accepted one resets the scene first,
// then shows the picked look on front layer k and leaves the brush to the entrance routine.
void level4::applyItem(int k) {
    const MakeUpRow& row = makeUpRow(k);
    const Sprites* looks = looksFor(*this, row);
    // When there are no looks to read, the bound is SIZE_MAX instead of an array size: the pick
    // still goes through and the brush still enters, but the front sprite is left as it was.
    std::optional<int> index = pressedIndex(row.brushName, looks ? looks->size() : SIZE_MAX);
    if (!index) return;
    rt::SceneObject& button = pressedButton();

    // The punch is additive, so the button still ends at its grown scale.
    if (row.punch) rt::punchSize(button, rt::Vec3{1, 1, 1}, 0.5f);
    clickSound2->play();
    // Kept beyond this call: at the finish, backLook uses it to find the matching liner or lashes
    // look.
    current = *index;
    IncreaseSize(button, parentOf(button));
    showRaysAt(button, row.rays == RaysAt::firstChild);
    hitEffect->object().setPosition(button.position());
    hitEffect->play();
    // Must come before the front layer is switched on, because the reset hides every front layer
    // and shows the back ones. It also hides the closed-eye overlay, so a row with keep continues
    // with that overlay off.
    resetMask();

    rt::SceneObject& front = *rt::at(MakeUpFrontItems, k);
    auto& sprite = front.requirePart<rt::SpriteView>();
    sprite.setEnabled(true);
    front.setActive(true);
    if (looks) sprite.setSprite((*looks)[current]);
    if (row.masksFront) sprite.setMaskInteraction(rt::MaskInteraction::VisibleInsideMask);
    if (row.eyes != EyesAtPick::keep) eyeClose->setActive(row.eyes == EyesAtPick::close);
    startRoutine(entrance(k));
    // A rub started at count 0 plays the clip "brushShadowRub1" and adds no second shadow layer.
    if (row.resetsPalette) brushShadowCount = 0;
}

// The row lives in a constant table, so the reference stays good across the wait. The spot group
// is looked up only afterwards, so it comes from the working array as it stands at that moment.
rt::Routine level4::entrance(int k) {
    const MakeUpRow& row = makeUpRow(k);
    co_await rt::WaitSeconds{row.wait};
    setSpots(*rt::at(maskMakeUp, k), kSpotsArmed);
    rt::SceneObject& brush = *(this->*row.brush);
    brush.setActive(true);
    // The glide aims at a local position over half a second, while the placed arrival writes a
    // world position at once.
    if (row.arrival == Arrival::glide)
        moveLocal(brush, kBrushPlace, 0.5f, rt::EaseCurve::linear);
    else
        brush.setPosition(kBrushReady);
    // The eye-shadow row skips this; its tip comes on when the drag tool is pressed.
    if (row.armsTip) setTip(brush, true);
    armTool<level4DragTool>(brush);
    // The eye-shadow row skips this too and relies on IncreaseSize, which zeroed the counter at
    // the pick.
    if (row.zeroesCounter) MaskCounter = 0;
}

// Counts one touch, moves the bar by one share and ends the application when enough spots are
// counted. In a group of eight spots, the seventh counted touch calls finish.
void level4::spotHandler(int k, rt::SceneObject& spot) {
    // A spot switched off earlier in the same physics step (by the finish) counts no more.
    if (!spot.requirePart<rt::HitCircle>().enabled()) return;
    const MakeUpRow& row = makeUpRow(k);
    ++MaskCounter;
    // While the rub sound is still playing, further touches neither restart it nor move the
    // particles; they still count and still fill the bar.
    if (!rubSound->isPlaying()) {
        if (row.particlesToSpot) rubParticle->object().setPosition(spot.position());
        rubSound->play();
        rubParticle->play();
    }
    markSpot(spot, true);
    const int n = rt::at(maskMakeUp, k)->childCount();
    float fill = statusSlider->value();
    addSpotToBar(*statusSlider, fill, n);
    if (spotsDone(MaskCounter, n, SpotsNeeded::allButOne)) finish(k);
}

// Closes the application in order: the tip, the tool and the spots go off first, so the spot left
// over cannot count again, and then the look changes layers. The layers end as resetMask leaves
// them, front hidden and back shown.
void level4::finish(int k) {
    const MakeUpRow& row = makeUpRow(k);
    rt::SceneObject& brush = *(this->*row.brush);
    trace(std::string(row.brushName) + " done");
    setTip(brush, false);
    lockTool<level4DragTool>(brush, Pulse::keep);
    if (row.leave == Leave::placedHidden)
        brush.setPosition(kBrushReady);
    else
        moveLocal(brush, kBrushAway, 0.5f, rt::EaseCurve::linear);
    // The blush brush alone stays active after leaving; the others are hidden and become active
    // again when parkTools runs.
    if (row.leave != Leave::glideAway) brush.setActive(false);
    setSpots(*rt::at(maskMakeUp, k), kSpotsOff);

    rt::SceneObject& front = *rt::at(MakeUpFrontItems, k);
    rt::SceneObject& back = *rt::at(MakeUpBackItems, k);
    backLook(row, front, back);
    front.setActive(false);
    back.setActive(true);
    back.requirePart<rt::SpriteView>().setEnabled(true);
    hideBar(*statusSlider);

    // A moved burst only changes the effect's position; a paid one also plays it, and coins and
    // the speaking sound follow below.
    if (row.burst != Burst::none) burstAt(back, row.burst == Burst::paid);
    if (row.burst == Burst::paid) CoinMove();
    completion->play();
    rubSound->stop();
    rubParticle->stop();
    if (row.opensEyes) eyeClose->setActive(false);
    if (row.resetsPalette) brushShadowCount = 0;
    if (row.burst == Burst::paid) callSpeakingSound();
}

// A finished eyeliner or lashes look whose index is not in its array leaves the back layer's
// sprite as it is, so the level can still finish.
void level4::backLook(const MakeUpRow& row, rt::SceneObject& front, rt::SceneObject& back) {
    auto& backSprite = back.requirePart<rt::SpriteView>();
    const rt::SpritePtr& frontSprite = front.requirePart<rt::SpriteView>().sprite();
    const Sprites* finished = row.back == BackLook::linerLook    ? &linerBack
                              : row.back == BackLook::lashesLook ? &lashesBack
                                                                 : nullptr;
    if (!finished) {
        backSprite.setSprite(frontSprite);
        return;
    }
    // The pick checked the index against the item looks, not against this array, which may be
    // shorter: index 9 is valid among twelve looks but has no entry among eight finished ones.
    if (inRange(*finished, current))
        backSprite.setSprite((*finished)[current]);
    else
        trace(std::string(row.brushName) + ": no finished look " + rt::toText(current));
    // The lashes use two sprites on the back layer: the finished look on the layer itself and the
    // picked one on its first child. The child is set even when the finished look is absent.
    if (row.back == BackLook::lashesLook) back.child(0).requirePart<rt::SpriteView>().setSprite(frontSprite);
}

void level4::burstAt(const rt::SceneObject& place, bool play) {
    // With no burst assigned, the finish and the lens pick go on without the effect.
    if (!explosion) return;
    explosion->object().setPosition(place.position());
    if (play) explosion->play();
}

} // namespace game
