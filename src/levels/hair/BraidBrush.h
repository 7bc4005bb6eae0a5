#pragma once
// A braid salon brush ("brush1".."brush3"): press feedback and set-up, following the finger, the
// undo on release, and the glide home of 0.3 units a frame. The salon's drag tool finds its
// controller and passes it in; without one the brush moves, and tells the controller nothing.
#include "levels/common/LevelDragToolState.h"
#include "platform/core/SceneScript.h"

namespace game {

class BraidSalonCore;

class BraidBrush : public rt::SceneScript, public LevelDragToolState {
protected:
    void begin();
    void press(BraidSalonCore* c);
    void dragMove(BraidSalonCore* c);
    void release(BraidSalonCore* c);
    void frame();
};

} // namespace game
