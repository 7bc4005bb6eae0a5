#pragma once
// The make-up scene's contact table, on each brush's tip: a tip that starts to overlap a spot
// tagged "mask" calls its category's spot handler.
#include "platform/core/SceneScript.h"

namespace game {

class level4Collider : public rt::SceneScript {
public:
    void onOverlapBegin(rt::SceneObject& other) override;
};

} // namespace game
