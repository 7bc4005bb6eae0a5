// The accessory, the decoration stage and the level-up panel of the braid salons: slots 1 to 4
// are UI images, 5 to 9 sprites.
#include "levels/common/DecorationGrid.h"
#include "levels/common/LevelUpPanel.h"
#include "levels/hair/BraidSalonCore.h"
#include "platform/core/Log.h"

namespace game {

namespace {

const DecorationLayout kLayout{};

using Slot = DecorationSlot<BraidSalonCore>;
constexpr bool kTick = true, kNoTick = false;
// Row order matters: changeDecN reads row member - 1, so the row for decN has to stand at index N
// - 1. changeDec5, for example, reads kSlots[4], the first sprite slot.
const Slot kSlots[] = {
    {&BraidSalonCore::dec1, &BraidSalonCore::decSprites1, SlotKind::image, kTick},
    {&BraidSalonCore::dec2, &BraidSalonCore::decSprites2, SlotKind::image, kNoTick},
    {&BraidSalonCore::dec3, &BraidSalonCore::decSprites3, SlotKind::image, kTick},
    {&BraidSalonCore::dec4, &BraidSalonCore::decSprites4, SlotKind::image, kTick},
    {&BraidSalonCore::dec5, &BraidSalonCore::decSprites5, SlotKind::sprite, kNoTick},
    {&BraidSalonCore::dec6, &BraidSalonCore::decSprites6, SlotKind::sprite, kTick},
    {&BraidSalonCore::dec7, &BraidSalonCore::decSprites7, SlotKind::sprite, kTick},
    {&BraidSalonCore::dec8, &BraidSalonCore::decSprites8, SlotKind::sprite, kNoTick},
    {&BraidSalonCore::dec9, &BraidSalonCore::decSprites9, SlotKind::sprite, kTick},
};

} // namespace

// Gives code outside this file the same layout that the calls here use, since kLayout itself is
// file-local.
const DecorationLayout& BraidSalonCore::decorationLayout() {
    return kLayout;
}

// Unlike the hair salon's, the braid salons' accessory does not bring up the tick.
void BraidSalonCore::changeHairAccessory() {
    putAccessory(traits().className, *hairDec, *explosion, *decApplySound, *completion);
}

// Not a coroutine itself: it hands back the routine that decorationArrives makes, and the caller
// has to run it.
rt::Routine BraidSalonCore::decGridCome() {
    return decorationArrives(this, kLayout);
}

// The click sounds even when the press gives no valid index; only then does it return, leaving
// current alone. After a valid press current is an index into decGrids and no longer the hair
// style.
void BraidSalonCore::decgridIn1() {
    clickSound->play();
    std::optional<int> grid =
        pressedIndex(std::string(traits().className) + ".decgridIn1", {decGrids.size()});
    if (!grid) return;
    current = *grid;
    decorationOf(*this, kLayout).bringIn(current);
}

// member counts from 1 and is not range-checked here, so callers must stay within 1 to 9.
void BraidSalonCore::changeDecN(int member) {
    chooseItem(*this, kSlots[member - 1],
               std::string(traits().className) + ".changeDec" + rt::toText(member));
}

// The nine wrappers differ only in their number, which must match the method's name: changeDecN
// builds the handler name it passes on from it.
void BraidSalonCore::changeDec1() {
    changeDecN(1);
}
void BraidSalonCore::changeDec2() {
    changeDecN(2);
}
void BraidSalonCore::changeDec3() {
    changeDecN(3);
}
void BraidSalonCore::changeDec4() {
    changeDecN(4);
}
void BraidSalonCore::changeDec5() {
    changeDecN(5);
}
void BraidSalonCore::changeDec6() {
    changeDecN(6);
}
void BraidSalonCore::changeDec7() {
    changeDecN(7);
}
void BraidSalonCore::changeDec8() {
    changeDecN(8);
}
void BraidSalonCore::changeDec9() {
    changeDecN(9);
}

// Delays the panel by 1.5 seconds; levelUpCall shows it at once.
rt::Routine BraidSalonCore::levelUpCal() {
    co_await rt::WaitSeconds{1.5f};
    levelUpCall();
}

void BraidSalonCore::levelUpCall() {
    showLevelUp(*levelUp, *congratzSound, *explosion1, *levelUpSound);
}

} // namespace game
