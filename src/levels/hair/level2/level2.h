#pragma once
// The braid salon scene "level2": twelve braid styles, each painted with brush 1, braided with
// brush 2 and coloured layer by layer with brush 3, then an accessory, decorations and the
// closing timeline; the scene leads on to the level-up panel.
#include "levels/hair/BraidSalon.h"

namespace game {

struct level2Traits {
    static constexpr BraidTraits values{
        .className = "level2",
        .braids = {2, 1, 1, 1, 1, 1, 1, 3, 3, 2, 1, 1},
        .workingPlace = {1.56f, 3.27f, 0},
        .pressedLayerScale = {0.54f, 0.54f, 0},
        .fadesOldHair = true,
        .styleOneExtra = true,
        .barStaysAfterBraid = false,
        .tipOffAtLayerPick = false,
        .sortsCommittedColour = true,
    };
};

class level2 : public BraidSalon<level2, level2Traits> {
public:
    // The decoration's tick: starts the closing timeline and locks nothing.
    void tickPress1();
    // The stage closes; it ends without the level-up panel.
    rt::Routine tickBtnPress1();
    void GoTolevel2();

    static void describe(rt::Schema& s);
};

} // namespace game
