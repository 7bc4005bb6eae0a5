#pragma once
// The drag component of the oven's bowl and tins: the press set-ups, following the finger, the
// glide home on game time, and three contact rows: the forbidden strip, the pour and the drop
// into the oven.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneScript.h"

namespace game {

class CakeMakingManager4;

class CakeMakingDrag4 : public rt::SceneScript, public LevelDragToolState {
public:
    // Sent home by the strip; unlocked when the finger lifts.
    bool done2 = false;

    void onBegin() override;
    void onPress() override;
    void onDragMove() override;
    void onRelease() override;
    void onFrame() override;
    void onOverlapBegin(rt::SceneObject& other) override;

    void ReActive();

    static void describe(rt::Schema& s);

private:
    // The controller, or null with one log line.
    CakeMakingManager4* controller() const;
    void setHand(bool on);
};

} // namespace game
