/*
 * Adds a UiGroup just where one is lacking, and turns an out-of-range list index into an empty
 * Ref.
 */
#include "kit/SortStep.h"

namespace game::SortStep {

void checkCanvasGroup(SceneObject& obj) {
    if (!obj.getPart<rt::UiGroup>()) obj.addPart<rt::UiGroup>();
}

rt::Ref<SceneObject> entry(const std::vector<rt::Ref<SceneObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
}

} // namespace game::SortStep
