// The decoration stage on the stand: categories 0 to 2 are designs piped with the cone over
// MaskPoint spots, 3 to 8 stickers shown at a tap; the tick closes the stage for the eating.
#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/DecorationGrid.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiEventSystem.h"

namespace game {

namespace {

constexpr auto kLinear = rt::EaseCurve::linear;

// Closed grids wait 10 to the right of their anchor; the open one and the bar stand on theirs.
constexpr DecorationLayout kLayout{10, 0, 0, -10};

constexpr rt::Vec3 kConeUp{0.27f, 10.69f, 0};
constexpr rt::Vec3 kConeIn{0.42f, 3.49f, 0};
constexpr rt::Vec3 kChosenScale{1.2f, 1.2f, 1.2f};
constexpr rt::Vec3 kPlainScale{1, 1, 1};

constexpr SpotState kSpotsArmed{true, false, true};
constexpr SpotState kSpotsOff{false, false, false};

// Piping categories 0 to 2 (changeDec1 to changeDec3).
struct Piping {
    level5::ObjectRef level5::*design;
    level5::Sprites level5::*sprites;
    level5::Objects level5::*spots;
};
// Indexed by category, so the row order must match the numbers that changeDec1 to 3, coneCome to
// coneCome3 and coneDecApply1 to 3 pass in.
const Piping kPipings[] = {
    {&level5::dec1, &level5::decSprites1, &level5::maskDec1},
    {&level5::dec2, &level5::decSprites2, &level5::maskdec2},
    {&level5::dec3, &level5::decSprites3, &level5::maskdec3},
};

// Stickers of categories 3 to 8 (changeDec4 to changeDec9).
using Slot = DecorationSlot<level5>;
constexpr bool kTick = true, kNoTick = false;
// Row 0 belongs to changeDec4 and row 5 to changeDec9; chooseSticker subtracts 4 to find the row,
// so a new sticker category goes at the end.
const Slot kStickers[] = {
    {&level5::dec4, &level5::decSprites4, SlotKind::sprite, kTick},
    {&level5::dec5, &level5::decSprites5, SlotKind::sprite, kNoTick},
    {&level5::dec6, &level5::decSprites6, SlotKind::sprite, kTick},
    {&level5::dec7, &level5::decSprites7, SlotKind::sprite, kTick},
    {&level5::dec8, &level5::decSprites8, SlotKind::sprite, kNoTick},
    {&level5::dec9, &level5::decSprites9, SlotKind::sprite, kTick},
};

// Builds the name used in log lines: "changeDec" and 1 give "level5.changeDec1".
std::string handlerName(const char* member, int n) {
    return std::string("level5.") + member + rt::toText(n);
}

} // namespace

rt::Routine level5::decGridCome() {
    return decorationArrives(this, kLayout);
}

// Clears all three pipings and not just the open one, so spots armed for an earlier choice cannot
// stay live beside a new one.
void level5::disarmPipings() {
    for (const Piping& p : kPipings) setSpots(this->*p.spots, kSpotsOff);
    for (const Piping& p : kPipings) (this->*p.design)->setActive(false);
}

// Checked before anything changes: a bad name makes no click either.
void level5::decgridIn1() {
    std::optional<int> index = pressedIndex("level5.decgridIn1", {decGrids.size()});
    if (!index) return;
    disarmPipings();
    moveLocal(*cone, kConeUp, 0.5f, kLinear);
    clickSound->play();
    current = *index;
    // Kept apart from current, which choosePiping overwrites with the chosen design's index;
    // decConeTurn goes on naming the open category until another grid is opened.
    decConeTurn = *index;
    decorationOf(*this, kLayout).bringIn(current);
}

void level5::changeDec1() {
    choosePiping(0);
}
void level5::changeDec2() {
    choosePiping(1);
}
void level5::changeDec3() {
    choosePiping(2);
}

// Two numbers work together here: category, fixed by the handler, selects the design, sprites and
// spots, while decConeTurn, set when the grid was opened, selects the guide and the finished
// piping. Both are checked before the scene changes, so a rejected press leaves it as it was.
void level5::choosePiping(int category) {
    const Piping& p = kPipings[category];
    const Sprites& sprites = this->*p.sprites;
    const std::string handler = handlerName("changeDec", category + 1);
    // The guide and the finished piping of the open category are read by this design too.
    if (decConeTurn < 0 || decConeTurn >= static_cast<int>(shadowDec.size()) ||
        decConeTurn >= static_cast<int>(decback.size())) {
        rt::logLine(handler + ": category " + rt::toText(decConeTurn) + " has no piping guide");
        return;
    }
    std::optional<int> index = pressedIndex(handler, {sprites.size()});
    if (!index) return;
    current = *index;
    rt::SceneObject& button = *rt::selectedUiObject();
    rt::SceneObject& grid = parentOf(button);
    // Every button but the grid's last is reset.
    for (int i = 0; i < grid.childCount() - 1; ++i) grid.child(i).setLocalScale(kPlainScale);
    // Has to follow the loop, which would otherwise set the chosen button back to plain scale.
    button.setLocalScale(kChosenScale);
    rt::SceneObject& design = *(this->*p.design);
    // pipeSpot later copies this sprite from the design onto the finished piping, so the choice is
    // carried by the design object itself and not by an index.
    design.requirePart<rt::SpriteView>().setSprite(sprites[current]);
    shadowDec[decConeTurn]->requirePart<rt::SpriteView>().setSprite(sprites[current]);
    completion->play();
    design.setActive(true);
    disarmPipings();
    // disarmPipings has just hidden all the designs, this one too; armCone shows it again 0.3 s
    // later, together with its armed spots.
    startRoutine(armCone(category));
}

// The three coneCome routines are armCone with a fixed category; choosePiping calls armCone
// directly.
rt::Routine level5::coneCome() {
    return armCone(0);
}
rt::Routine level5::coneCome2() {
    return armCone(1);
}
rt::Routine level5::coneCome3() {
    return armCone(2);
}

// The cone is usable while it finishes its move.
rt::Routine level5::armCone(int category) {
    const Piping& p = kPipings[category];
    cone->setActive(true);
    moveLocal(*cone, kConeIn, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.3f};
    (this->*p.design)->setActive(true);
    setSpots(this->*p.spots, kSpotsArmed);
    arm(*cone);
    // Zeroed on each arming, so choosing another design halfway through a piping starts the count
    // again.
    MaskCounter = 0;
}

void level5::coneDecApply1(rt::SceneObject& collision) {
    pipeSpot(0, collision);
}
void level5::coneDecApply2(rt::SceneObject& collision) {
    pipeSpot(1, collision);
}
void level5::coneDecApply3(rt::SceneObject& collision) {
    pipeSpot(2, collision);
}

// The bar stays hidden while the cone pipes: only its value follows.
void level5::pipeSpot(int category, rt::SceneObject& spot) {
    // A spot that is not live is dropped here, before the sound and the count.
    if (!spotLive(spot)) return;
    const Piping& p = kPipings[category];
    const Objects& spots = this->*p.spots;
    playUnlessSounding(*rubSound);
    // The size of the category's spot list is handed over as the target; until the step is done
    // the call returns false and nothing below runs.
    if (!spotTouched(spot, static_cast<int>(spots.size()), false)) return;

    trace("cone " + rt::toText(category + 1) + " done");
    setTip(*cone, false);
    lockTool<level5DragTool>(*cone, Pulse::keep);
    setSpots(spots, kSpotsOff);
    moveLocal(*cone, kConeUp, 0.5f, kLinear);
    rt::SceneObject& design = *(this->*p.design);
    // The finished piping takes over from the guide and the design: both are hidden, then the
    // decback entry of the open category is shown with the design's sprite.
    rt::at(shadowDec, decConeTurn)->setActive(false);
    design.setActive(false);
    rt::SceneObject& piped = *rt::at(decback, decConeTurn);
    piped.setActive(true);
    piped.requirePart<rt::SpriteView>().setSprite(design.requirePart<rt::SpriteView>().sprite());
    resetBar(*statusSlider, fillValue);
    // Tray item 0's shadow, which snapItem leaves showing on the cake once that item is dropped,
    // goes away when the first piping is finished.
    if (category == 0) rt::at(itemsShadow2, 0)->setActive(false);
    if (category == 2) rt::at(shadowDec, 2)->setActive(false);
    explosion->play();
    CoinMove();
    completion->play();
    rubSound->stop();
    // Among the pipings, the third is the one that brings up the tick button.
    if (category == 2) tickBtnDec->setActive(true);
}

void level5::changeDec4() {
    chooseSticker(4);
}
void level5::changeDec5() {
    chooseSticker(5);
}
void level5::changeDec6() {
    chooseSticker(6);
}
void level5::changeDec7() {
    chooseSticker(7);
}
void level5::changeDec8() {
    chooseSticker(8);
}
void level5::changeDec9() {
    chooseSticker(9);
}

// member is the number in the handler's name, not the category: 4 gives row 0 and 9 gives row 5.
// There is no range check, so callers must stay within 4 to 9.
void level5::chooseSticker(int member) {
    const std::string handler = handlerName("changeDec", member);
    chooseItem(*this, kStickers[member - 4], handler);
}

void level5::tickPress1() {
    startRoutine(tickBtnPress1());
}

rt::Routine level5::tickBtnPress1() {
    trace("tickBtnDec done");
    // Piping is shut off before the first wait, so the cone cannot go on filling spots while the
    // stage closes.
    disarmPipings();
    moveLocal(*cone, kConeUp, 0.5f, kLinear);
    co_await rt::WaitSeconds{0.4f};
    tickBtnDec->setActive(false);
    decorationOf(*this, kLayout).close();
    completionEffect();
    co_await rt::WaitSeconds{0.5f};
    // The cake to eat replaces dollCake in the same step, with no wait between showing one and
    // hiding the other.
    cakeEat->setActive(true);
    dollCake->setActive(false);
    texteat->setActive(true);
    // Makes the cake tappable for the first bite; eatCake then turns this hit box off and on
    // around the bites.
    setHitBox(*cakeEat, true);
}

} // namespace game
