#pragma once
// What the two braid salons do differently; everything else they share.
#include <array>

#include "platform/core/Math.h"

namespace game {

inline constexpr int kBraidStyles = 12;

struct BraidTraits {
    // The class name that starts the salon's log lines.
    const char* className;
    // Braids of each style ("0".."11").
    std::array<int, kBraidStyles> braids;
    // Where an armed brush works, in the brushes' parent's space.
    rt::Vec3 workingPlace;
    // The local scale of the pressed layer button.
    rt::Vec3 pressedLayerScale;
    // The committed hair fades by 1/N with each spot of the style step.
    bool fadesOldHair;
    // lowerStyle's child 3 comes with style 1: shown at its style step's end, kept at its braid
    // step's end; hidden at the braid step's end of any other style.
    bool styleOneExtra;
    // After the braid step the bar stays on show at 0 until stopToolSound hides it.
    bool barStaysAfterBraid;
    // A layer pick switches brush 3's tip off after sending it in.
    bool tipOffAtLayerPick;
    // A colour commit draws the committed colour at 20 for style 1, at 17 otherwise.
    bool sortsCommittedColour;
};

} // namespace game
