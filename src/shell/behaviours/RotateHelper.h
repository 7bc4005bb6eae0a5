#pragma once
#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopMode.h"

namespace rt {
class Schema;
}

namespace game {

// A looping rotation, switched like ScaleHelper2: on resumes the object's paused tweens and asks
// for the rotation again; off pauses every tween of the object.
class RotateHelper : public rt::SceneScript {
public:
    // The target rotation, Euler degrees in world space (the name is what scene data uses).
    rt::Vec3 FinalScale;
    rt::EaseCurve easeType = rt::EaseCurve::linear;
    rt::LoopMode loopType = rt::LoopMode::none;
    float time = 1;
    float delay = 0;

    void onActivated() override;
    void onDeactivated() override;
    static void describe(rt::Schema& s);
};

} // namespace game
