#pragma once
#include <vector>

#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"

namespace rt {
class Schema;
}

namespace game {

// Targets of animation events: a sound on the settings hub, or the next step.
class ObjAnimControl : public rt::SceneScript {
public:
    // Only the first is used.
    std::vector<rt::BoundEvent> NextStep;

    void PlaySound(int n);
    void GotoNextStep();

    static void describe(rt::Schema& s);
};

} // namespace game
