// The decoration stage and the level's finish: categories slide their grid in, items go on the
// girl's slots, and the tick leads to the level-up panel.
#include "levels/common/DecorationGrid.h"
#include "levels/common/ToolArm.h"
#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/core/Log.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"

namespace game {

namespace {

// Shared by the arrival, the category change and the close, so all three work from the same
// layout.
const DecorationLayout kLayout{};

using Slot = DecorationSlot<level1>;
constexpr bool kTick = true, kNoTick = false;
// A row's index is its slot number less one. changeDecN relies on this, so moving a row would tie
// a button to another slot.
const Slot kSlots[] = {
    {&level1::dec1, &level1::decSprites1, SlotKind::sprite, kTick},
    {&level1::dec2, &level1::decSprites2, SlotKind::sprite, kNoTick},
    {&level1::dec3, &level1::decSprites3, SlotKind::sprite, kTick},
    {&level1::dec4, &level1::decSprites4, SlotKind::sprite, kTick},
    {&level1::dec5, &level1::decSprites5, SlotKind::sprite, kNoTick},
    {&level1::dec6, &level1::decSprites6, SlotKind::sprite, kTick},
    {&level1::dec7, &level1::decSprites7, SlotKind::sprite, kTick},
    {&level1::dec8, &level1::decSprites8, SlotKind::sprite, kNoTick},
    {&level1::dec9, &level1::decSprites9, SlotKind::sprite, kTick},
};

} // namespace

rt::Routine level1::decGridCome() {
    return decorationArrives(this, kLayout);
}

// The click sounds before the index is checked: a press that yields no index is still heard, but
// leaves current and the grids alone.
void level1::decgridIn1() {
    clickSound->play();
    std::optional<int> index = pressedIndex("level1.decgridIn1", {decGrids.size()});
    if (!index) return;
    current = *index;
    decorationOf(*this, kLayout).bringIn(current);
}

// Expects member from 1 to 9 and does not check it. changeDec4 passes 4, which picks kSlots[3],
// the row of dec4 and decSprites4, and gives the label level1.changeDec4.
void level1::changeDecN(int member) {
    chooseItem(*this, kSlots[member - 1], "level1.changeDec" + rt::toText(member));
}

void level1::changeDec1() {
    changeDecN(1);
}
void level1::changeDec2() {
    changeDecN(2);
}
void level1::changeDec3() {
    changeDecN(3);
}
void level1::changeDec4() {
    changeDecN(4);
}
void level1::changeDec5() {
    changeDecN(5);
}
void level1::changeDec6() {
    changeDecN(6);
}
void level1::changeDec7() {
    changeDecN(7);
}
void level1::changeDec8() {
    changeDecN(8);
}
void level1::changeDec9() {
    changeDecN(9);
}

// The accessory button shows the accessory itself.
void level1::changeHairAccessory() {
    putAccessory("level1", *hairDec, *explosion, *decApplySound, *completion);
    tickBtnDec->setActive(true);
}

// Locks these four tools before levelUpCal starts, so that none of them can be picked up while it
// runs; Pulse::keep leaves their pulse as it is.
void level1::tickPress1() {
    for (rt::SceneObject* tool : {&*straightner, &*curler, &*grower, &*scissor})
        lockTool<level1DragTool>(*tool, Pulse::keep);
    startRoutine(levelUpCal());
}

// Hands back the closing routine without starting it.
rt::Routine level1::tickBtnPress1() {
    return decorationCloses(this, kLayout, StageEnd::levelUp);
}

} // namespace game
