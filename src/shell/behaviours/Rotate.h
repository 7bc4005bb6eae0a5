#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A constant spin about the object's own z axis, speed degrees each physics step.
class Rotate : public rt::SceneScript {
public:
    float speed = 1;

    void onFixedStep() override;
    static void describe(rt::Schema& s);
};

} // namespace game
