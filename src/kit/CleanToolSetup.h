#pragma once
// CleanToolControl's twin: it turns its own touch off at the start, tilts the tool while it is
// dragged, shows an arrow and extra objects with the tool, and can show an end picture.
#include "kit/CleanToolControl.h"

namespace game {

class CleanToolSetup : public CleanToolControl {
public:
    float rotZ = 0;
    rt::SpritePtr endSpr;
    Objects enableObjs;
    float startRotZ = 0;

    void onBegin() override;

    static void describe(rt::Schema& s);
};

} // namespace game
