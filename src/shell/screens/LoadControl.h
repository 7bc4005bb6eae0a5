#pragma once
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// The splash: opens the title "menu" after its delay of game time.
class LoadControl : public rt::SceneScript {
public:
    float delay = 0;

    void onBegin() override;
    void loadHome();

    static void describe(rt::Schema& s);
};

} // namespace game
