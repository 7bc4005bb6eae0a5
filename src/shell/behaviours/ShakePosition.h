#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// Punches its object half a unit upward every 2 s of game time while enabled. Disabling pauses
// every tween of the object (a punch under way freezes) and ends the chain of punches.
class ShakePosition : public rt::SceneScript {
public:
    bool isRunning = false;

    ShakePosition() = default;
    // A copy starts with no chain of its own; it must never stop the original's.
    ShakePosition(const ShakePosition& other) : SceneScript(other), isRunning(other.isRunning) {}

    void onActivated() override;
    void onDeactivated() override;
    rt::Routine Waitt();
    static void describe(rt::Schema& s);

private:
    // The chain's latest link. Each link starts the next one directly, so stopping "Waitt" by
    // name reaches only the first; without this a re-enable inside the wait ran two chains.
    rt::RoutineHandle link_;
};

} // namespace game
