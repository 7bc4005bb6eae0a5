#pragma once
// The three ways a step makes progress. All arithmetic is single precision, so the step counts
// the levels rely on (230 physics steps for k 0.01, 328 for k 0.007, 486 held frames) hold.

namespace rt {
class UiSlider;
}

namespace game {

// RubFill: the fill moves toward 1 by the fraction k of what is left.
float rubFill(float fill, float k);
// One rubbing physics step: the bar shows the new fill; true once it reaches doneAt.
bool rubStep(rt::UiSlider& bar, float& fill, float k, float doneAt = 0.9f);

// HoldFill: one held frame. Past doneAbove the step is done and the bar stays; otherwise the bar
// shows and grows by rate.
enum class HoldResult { grew, done };
HoldResult holdStep(rt::UiSlider& bar, float doneAbove = 0.97f, float rate = 0.002f);

// MaskPoint: a step of n spots ends at n - 3, n - 2 or n - 1 touched spots, or at all n.
enum class SpotsNeeded { allButThree, allButTwo, allButOne, all };
// One touched spot: the bar shows the fill raised by 1/n.
void addSpotToBar(rt::UiSlider& bar, float& fill, int n);
bool spotsDone(int counter, int n, SpotsNeeded needed);

// An additive fill: one overlapping physics step adds amount; the bar shows the new value and the
// call is true once it reaches doneAt.
bool addStep(rt::UiSlider& bar, float amount, float doneAt = 0.98f);

} // namespace game
