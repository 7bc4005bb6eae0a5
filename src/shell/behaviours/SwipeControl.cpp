/*
 * Turns a press and its release into at most one swipe event. onFrame stores the press position,
 * waits for the release, normalises the vector between the two and compares its x and y with
 * kDrift. fireIf then invokes the event only if its direction is switched on and something is
 * bound to it.
 */
#include "shell/behaviours/SwipeControl.h"

#include <cmath>

#include "platform/input/PointerInput.h"
#include "platform/reflect/Schema.h"

namespace game {

namespace {

// Off the swipe's axis by less than this (normalised): within 30 degrees of it.
constexpr float kDrift = 0.5f;

void fireIf(bool on, const rt::BoundEvent& event) {
    if (on && event.boundCount() > 0) event.invoke();
}

} // namespace

void SwipeControl::onFrame() {
    if (!isDetecting) return;
    const rt::PointerInput& pointer = rt::pointerInput();
    if (pointer.pressedThisFrame()) firstPressPos = pointer.position();
    if (!pointer.releasedThisFrame()) return;
    secondPressPos = pointer.position();
    currentSwipe = rt::normalized(rt::Vec3(secondPressPos - firstPressPos)).xy();
    const float x = currentSwipe.x, y = currentSwipe.y;
    // A drag of (30, 100) normalises to about (0.29, 0.96): x is under 0.5, so only Up can fire. A
    // drag of (100, 100) gives 0.71 twice and passes neither test.
    const bool alongY = std::fabs(x) < kDrift, alongX = std::fabs(y) < kDrift;
    if (y > 0 && alongY) fireIf(Up, SwipeUp);
    if (y < 0 && alongY) fireIf(Down, SwipeDown);
    if (x < 0 && alongX) fireIf(Left, SwipeLeft);
    if (x > 0 && alongX) fireIf(Right, SwipeRight);
}

void SwipeControl::describe(rt::Schema& s) {
    using C = SwipeControl;
    s.field("Left", &C::Left)
        .field("Right", &C::Right)
        .field("Up", &C::Up)
        .field("Down", &C::Down)
        .field("isDetecting", &C::isDetecting)
        .field("SwipeLeft", &C::SwipeLeft)
        .field("SwipeRight", &C::SwipeRight)
        .field("SwipeUp", &C::SwipeUp)
        .field("SwipeDown", &C::SwipeDown)
        .field("firstPressPos", &C::firstPressPos)
        .field("secondPressPos", &C::secondPressPos)
        .field("currentSwipe", &C::currentSwipe);
}

} // namespace game
