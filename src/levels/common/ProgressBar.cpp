/*
 * Shows, hides and resets a step's slider and lights its stars from the slider's value. The
 * running fill belongs to the caller, so resetBar clears both, while hideBar clears the slider
 * alone.
 */
#include "levels/common/ProgressBar.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiSlider.h"

namespace game {

void showBar(rt::UiSlider& bar, float value) {
    bar.object().setActive(true);
    bar.setValue(value);
}

void hideBar(rt::UiSlider& bar) {
    bar.setValue(0);
    bar.object().setActive(false);
}

namespace {
constexpr float kFirstStarAt = 0.38f;
constexpr float kSecondStarAt = 0.72f;
} // namespace

void lightStars(rt::UiSlider& bar) {
    rt::SceneObject& holder = bar.object();
    rt::SceneObject& first = holder.child(3).child(0);
    rt::SceneObject& second = holder.child(4).child(0);
    const float v = bar.value();
    // Stars are only switched on here: a value that falls from 0.8 to 0.5 leaves both lit.
    if (v >= kFirstStarAt) first.setActive(true);
    if (v >= kSecondStarAt) second.setActive(true);
    if (!holder.activeInTree()) {
        first.setActive(false);
        second.setActive(false);
    }
}

void resetBar(rt::UiSlider& bar, float& fill) {
    bar.setValue(0);
    fill = 0;
    bar.object().setActive(false);
}

} // namespace game
