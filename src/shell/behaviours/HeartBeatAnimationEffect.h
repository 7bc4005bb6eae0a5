#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A heartbeat: a fast smooth grow to intensity times the rest size, a slower relaxation, a
// short pause, and again. Switching off stops the beat and puts the object back at rest, so a
// cut-off beat cannot make it creep bigger; the rest size is read at each switch on.
class HeartBeatAnimationEffect : public rt::SceneScript {
public:
    float intensity = 1.1f;
    float animSpeed = 1;
    float delay = 0;

    bool animationFlag = false;
    float startScaleX = 0, startScaleY = 0;
    float endScaleX = 0, endScaleY = 0;

    void onActivated() override;
    void onDeactivated() override;
    void onBegin() override;
    void onFrame() override;
    static void describe(rt::Schema& s);

private:
    void arm();
    rt::Routine beat();
    void setScale(float x, float y);

    rt::RoutineHandle beatHandle_;
};

} // namespace game
