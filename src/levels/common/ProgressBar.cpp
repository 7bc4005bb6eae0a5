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

void resetBar(rt::UiSlider& bar, float& fill) {
    bar.setValue(0);
    fill = 0;
    bar.object().setActive(false);
}

} // namespace game
