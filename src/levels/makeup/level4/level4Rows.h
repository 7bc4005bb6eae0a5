#pragma once
// The seven brush categories of the make-up scene as data: what an item pick, the brush's
// entrance and the completion do differently from one category to the next. Row k is category
// k; its layer and spot group are entry k of the working arrays.
#include <string_view>

#include "levels/makeup/level4/level4.h"

namespace game {

// Where the glow goes under a picked item button.
enum class RaysAt { button, firstChild };
// The closed-eye overlay at the pick.
enum class EyesAtPick { keep, open, close };
enum class Arrival { glide, placed };
enum class Leave { glideAway, glideHidden, placedHidden };
// What the back layer shows at the finish.
enum class BackLook { frontSprite, linerLook, lashesLook };
// The burst at the finish: none, moved to the back layer, or moved there, played and paid.
enum class Burst { none, moved, paid };

struct MakeUpRow {
    // The brush object's name, which its drag tool also reads.
    std::string_view brushName;
    rt::Ref<rt::SceneObject> level4::*brush;
    // The item looks of girl 0 and of girl 1.
    level4::Sprites level4::*looks[2];
    // Only the lashes and the second lipstick read the looks by girl; another girl keeps the sprite.
    bool byGirl;
    bool punch;
    RaysAt rays;
    EyesAtPick eyes;
    // The eye shadow's front layer is drawn only inside masks from its pick on.
    bool masksFront;
    float wait;
    Arrival arrival;
    bool armsTip;
    bool zeroesCounter;
    Leave leave;
    BackLook back;
    Burst burst;
    bool opensEyes;
    // The eye shadow's pick and finish start the palette over.
    bool resetsPalette;
    // Whether the rub particles go to the touched spot.
    bool particlesToSpot;
};

inline constexpr int kBrushRows = 7;
const MakeUpRow& makeUpRow(int k);
// One of the seven brushes, by its object's name.
bool isBrushName(std::string_view name);

} // namespace game
