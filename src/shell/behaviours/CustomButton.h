#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiGroup.h"

namespace rt {
class Schema;
}

namespace game {

// A UI button that pulses like Pulsate (without its log line) and passes its clicks on to
// the listeners bound in scene data.
class CustomButton : public rt::SceneScript {
public:
    bool Pulsate = true;
    float pulseScale = 0.1f;
    float speed = 4;
    rt::Vec3 startScale{1, 1, 1};
    rt::BoundEvent OnClick;
    bool isClicked = false;

    bool isEnabled = false;
    rt::Ref<rt::UiGroup> canvasGrp;

    void onFrame() override;
    void onUiClick() override;
    static void describe(rt::Schema& s);
};

} // namespace game
