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

} // namespace game
