#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/UiGroup.h"

namespace rt {
class Schema;
}

namespace game {

// A UI button that breathes (a cosine pulse around startScale) while it can be pressed.
class Pulsate : public rt::SceneScript {
public:
    bool Pulsating = true;
    float pulseScale = 0.1f;
    float speed = 4;
    rt::Vec3 startScale{1, 1, 1};
    bool isClicked = false;

    bool isEnabled = false;
    rt::Ref<rt::UiGroup> canvasGrp;

    void onFrame() override;
    // Ends the pulse at the rest scale.
    void StopPulsate();
    static void describe(rt::Schema& s);
};

} // namespace game
