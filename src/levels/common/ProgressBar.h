#pragma once
// The progress bar of a step: shown while the step makes progress, hidden between steps.

namespace rt {
class UiSlider;
}

namespace game {

// Shows the bar at the value.
void showBar(rt::UiSlider& bar, float value);
// Value 0, hidden.
void hideBar(rt::UiSlider& bar);
// As hideBar, and the step's fill back to 0.
void resetBar(rt::UiSlider& bar, float& fill);

// The two stars under a bar (child 0 of its children 3 and 4) light at 0.38 and 0.72 and go out
// only while the bar's object is not active in the scene. Once a frame.
void lightStars(rt::UiSlider& bar);

} // namespace game
