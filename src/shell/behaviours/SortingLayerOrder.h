#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// Draws the effect on its object in the sorting layer "Particle".
class SortingLayerOrder : public rt::SceneScript {
public:
    void onBegin() override;

    static void describe(rt::Schema&) {}
};

} // namespace game
