#pragma once
// The second braid salon, the scene "level3": the first braid salon with one braid per style,
// other places and the bar kept on show after the braid step. It has no closing timeline; its
// next button asks for "Level4Part1".
#include "levels/hair/BraidSalon.h"

namespace game {

struct level3Traits {
    static constexpr BraidTraits values{
        .className = "level3",
        .braids = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        .workingPlace = {-0.08f, 3.27f, 0},
        .pressedLayerScale = {0.54f, 0.54f, 0.54f},
        .fadesOldHair = false,
        .styleOneExtra = false,
        .barStaysAfterBraid = true,
        .tipOffAtLayerPick = true,
        .sortsCommittedColour = false,
    };
};

class level3 : public BraidSalon<level3, level3Traits> {
public:
    void GoTolevel4();

    static void describe(rt::Schema& s);
};

} // namespace game
