#pragma once
#include <string>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A girl chooser: its buttons, named by girl index, store the girl in "GirlNumber" and open a
// level half a second later. A scene that asked for it through "addd" gets the network
// interstitial when the chooser begins.
class selection : public rt::SceneScript {
public:
    rt::Ref<rt::EffectEmitter> burst;

    void onBegin() override;
    void NextLevel(std::string levelName);
    void home();
    rt::Routine Waitt2(std::string levelName);

    static void describe(rt::Schema& s);
};

} // namespace game
