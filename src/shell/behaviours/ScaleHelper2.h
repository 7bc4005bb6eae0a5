#pragma once
#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopMode.h"

namespace rt {
class Schema;
}

namespace game {

// The looping scale pulse that tells the player a tool is ready. Switched by its enabled flag:
// on resumes the object's paused tweens and asks for the pulse again (an identical pulse still
// attached keeps running, so it goes on from its phase); off pauses every tween of the object.
class ScaleHelper2 : public rt::SceneScript {
public:
    rt::Vec3 FinalScale;
    rt::EaseCurve easeType = rt::EaseCurve::linear;
    rt::LoopMode loopType = rt::LoopMode::none;
    float time = 1;

    void onActivated() override;
    void onDeactivated() override;
    static void describe(rt::Schema& s);
};

} // namespace game
