#pragma once
#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopMode.h"

namespace rt {
class Schema;
}

namespace game {

// Moves its object back and forth in local space while enabled. The move is always linear:
// easeType is kept for scene data only.
class MoveHelperGen : public rt::SceneScript {
public:
    rt::Vec3 FinalScale; // the local position to move to
    rt::EaseCurve easeType = rt::EaseCurve::linear;
    rt::LoopMode loopType = rt::LoopMode::none;
    float time = 1;

    void onActivated() override;
    void onDeactivated() override;
    static void describe(rt::Schema& s);
};

} // namespace game
