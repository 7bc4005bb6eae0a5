#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A sine bob about where the object stood when it began, on game time: vertical, or else
// horizontal. Moving the object later does not move the centre on the floating axis.
class Floating : public rt::SceneScript {
public:
    float floatSpeed = 2;
    float floatDistance = 0.5f;
    bool isFloating = true;
    bool Vertical = true;
    bool Horizontal = false;

    float posX = 0, posY = 0;

    void onBegin() override;
    void onFrame() override;
    static void describe(rt::Schema& s);
};

} // namespace game
