/*
 * Works out how a step's progress grows and when it ends, and shows each new value through
 * showBar. Rub and spot steps add up in the caller's fill, while holdStep and addStep keep their
 * progress in the slider itself.
 */
#include "levels/common/ProgressRules.h"

#include "levels/common/ProgressBar.h"
#include "platform/ui/UiSlider.h"

namespace game {

float rubFill(float fill, float k) {
    // With k 0.01 an empty fill goes to 0.01 and then 0.0199, so each step adds a little less.
    return fill + (1.0f - fill) * k;
}

bool rubStep(rt::UiSlider& bar, float& fill, float k, float doneAt) {
    fill = rubFill(fill, k);
    showBar(bar, fill);
    return fill >= doneAt;
}

HoldResult holdStep(rt::UiSlider& bar, float doneAbove, float rate) {
    float v = bar.value();
    // Tests the value from before this frame's growth, so the frame that crosses doneAbove still
    // returns grew.
    if (v > doneAbove) return HoldResult::done;
    showBar(bar, v + rate);
    return HoldResult::grew;
}

void addSpotToBar(rt::UiSlider& bar, float& fill, int n) {
    fill += 1.0f / static_cast<float>(n);
    showBar(bar, fill);
}

bool spotsDone(int counter, int n, SpotsNeeded needed) {
    switch (needed) {
    case SpotsNeeded::allButThree:
        return counter >= n - 3;
    case SpotsNeeded::allButTwo:
        return counter >= n - 2;
    case SpotsNeeded::allButOne:
        return counter >= n - 1;
    case SpotsNeeded::all:
        break;
    }
    return counter >= n;
}

bool addStep(rt::UiSlider& bar, float amount, float doneAt) {
    float v = bar.value() + amount;
    showBar(bar, v);
    return v >= doneAt;
}

} // namespace game
