#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// Fits the camera on its object to the screen's shape: screens at least twice as tall as wide
// get the wider view.
class AutoResolution : public rt::SceneScript {
public:
    // Screen height over width, rounded down; 0 for a width of 0.
    float ratio = 0;

    void onBegin() override;

    static void describe(rt::Schema& s);
};

} // namespace game
