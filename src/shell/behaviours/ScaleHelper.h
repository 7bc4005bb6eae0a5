#pragma once
#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopMode.h"

namespace rt {
class Schema;
}

namespace game {

// Makes its object jump to FinalScale when it begins and scale back to its own size (again and
// again when it loops). Disabling pauses the object's tweens, enabling resumes them.
class ScaleHelper : public rt::SceneScript {
public:
    rt::Vec3 FinalScale; // the local scale to start from
    rt::EaseCurve easeType = rt::EaseCurve::linear;
    rt::LoopMode loopType = rt::LoopMode::none;
    float time = 1;

    void onBegin() override;
    void onActivated() override;
    void onDeactivated() override;
    static void describe(rt::Schema& s);
};

} // namespace game
