/*
 * Holds the constant table behind picking, entering and finishing, with one lookup by row number
 * and one by brush name. Entries are positional in the order of MakeUpRow's fields, so a field
 * added to or moved in the struct has to move in every row; neighbouring bools swapped by mistake
 * would still compile. Brushes and looks are pointers to members, so a row owns no scene object
 * and is applied to the controller at hand.
 */
#include "levels/makeup/level4/level4Rows.h"

#include "platform/core/Index.h"

namespace game {

namespace {

using L = level4;
constexpr auto button = RaysAt::button;
constexpr auto firstChild = RaysAt::firstChild;
constexpr auto keep = EyesAtPick::keep;
constexpr auto glide = Arrival::glide;
// The two rows that arrive placed also read their looks by girl, leave placed and hidden, and pay
// coins.
constexpr auto placed = Arrival::placed;

// name, brush, looks by girl, by girl, punch, rays, eyes, masked front, wait, arrival, tip, counter, leave,
// back layer, burst, eyes open at the finish, palette reset, particles to the spot.
const MakeUpRow kRows[kBrushRows] = {
    {"brushBlush",
     &L::brushBlush,
     {&L::decSprites1, &L::decSprites1},
     false,
     true,
     button,
     keep,
     false,
     0.1f,
     glide,
     true,
     true,
     Leave::glideAway,
     BackLook::frontSprite,
     Burst::none,
     false,
     false,
     true},
    {"brushShadow",
     &L::brushShadow,
     {&L::decSprites2, &L::decSprites2},
     false,
     true,
     button,
     EyesAtPick::open,
     true,
     0.1f,
     glide,
     false,
     false,
     Leave::glideHidden,
     BackLook::frontSprite,
     Burst::moved,
     true,
     true,
     true},
    {"brushLip",
     &L::brushLip,
     {&L::decSprites3, &L::decSprites3},
     false,
     false,
     button,
     keep,
     false,
     0.1f,
     glide,
     true,
     true,
     Leave::glideHidden,
     BackLook::frontSprite,
     Burst::moved,
     false,
     false,
     true},
    {"brushEyeBrow",
     &L::brushEyeBrow,
     {&L::decSprites4, &L::decSprites4},
     false,
     false,
     button,
     keep,
     false,
     0.5f,
     glide,
     true,
     true,
     Leave::glideHidden,
     BackLook::frontSprite,
     Burst::moved,
     false,
     false,
     true},
    {"brushLiner",
     &L::brushLiner,
     {&L::decSprites5, &L::decSprites5},
     false,
     false,
     button,
     EyesAtPick::close,
     false,
     0.1f,
     glide,
     true,
     true,
     Leave::glideHidden,
     BackLook::linerLook,
     Burst::moved,
     true,
     false,
     true},
    {"brushLash",
     &L::brushLash,
     {&L::decSprites6, &L::decSprites14},
     true,
     false,
     firstChild,
     EyesAtPick::close,
     false,
     0.1f,
     placed,
     true,
     true,
     Leave::placedHidden,
     BackLook::lashesLook,
     Burst::paid,
     true,
     false,
     false},
    {"brushLip2",
     &L::brushLip2,
     {&L::decSprites7, &L::decSprites15},
     true,
     false,
     firstChild,
     keep,
     false,
     0.1f,
     placed,
     true,
     true,
     Leave::placedHidden,
     BackLook::frontSprite,
     Burst::paid,
     false,
     false,
     false},
};

} // namespace

const MakeUpRow& makeUpRow(int k) {
    // Rows 0 to 6 exist. The lens uses layer 7 but has no row, so asking for 7 faults here instead
    // of reading past the table.
    if (k < 0 || k >= kBrushRows) rt::fault("no make-up row " + std::to_string(k));
    return kRows[k];
}

// Compares whole names, so "brushLip" and "brushLip2" stay distinct. A brush object with another
// name would no longer have its tip and ScaleHelper2 switched by the drag tool.
bool isBrushName(std::string_view name) {
    for (const MakeUpRow& row : kRows)
        if (row.brushName == name) return true;
    return false;
}

} // namespace game
