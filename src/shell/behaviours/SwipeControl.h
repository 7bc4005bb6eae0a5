#pragma once
#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"

namespace rt {
class Schema;
}

namespace game {

// Tells a swipe from the press to the release and fires the bound reaction of its direction: a
// swipe within 30 degrees of an axis; diagonals and taps fire nothing.
class SwipeControl : public rt::SceneScript {
public:
    // The directions that react.
    bool Left = false;
    bool Right = false;
    bool Up = false;
    bool Down = false;
    bool isDetecting = true;
    rt::BoundEvent SwipeLeft;
    rt::BoundEvent SwipeRight;
    rt::BoundEvent SwipeUp;
    rt::BoundEvent SwipeDown;
    // Screen pixels at the press and the release; the swipe normalised.
    rt::Vec2 firstPressPos;
    rt::Vec2 secondPressPos;
    rt::Vec2 currentSwipe;

    void onFrame() override;

    static void describe(rt::Schema& s);
};

} // namespace game
