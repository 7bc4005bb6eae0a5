#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A simple eyelid: the closed-eye picture shows for 0.2 s every 1.5 to 2 s of game time.
class EyeClose : public rt::SceneScript {
public:
    rt::Ref<rt::SceneObject> closeEye;

    void onBegin() override;
    rt::Routine CloseEye();

    static void describe(rt::Schema& s);
};

} // namespace game
