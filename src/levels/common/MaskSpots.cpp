/*
 * Sets the active flag, mask and hit area of spots, for a list, for a group's children or for one
 * touched spot, and tells whether a spot can still be touched.
 */
#include "levels/common/MaskSpots.h"

#include "platform/core/SceneObject.h"
#include "platform/draw/MaskShape.h"
#include "platform/physics/HitArea.h"

namespace game {

namespace {

void setSpot(rt::SceneObject& spot, SpotState state) {
    spot.setActive(state.active);
    spot.requirePart<rt::MaskShape>().setEnabled(state.mask);
    spot.requirePart<rt::HitArea>().setEnabled(state.hit);
}

} // namespace

void setSpots(const std::vector<rt::Ref<rt::SceneObject>>& spots, SpotState state) {
    for (const auto& ref : spots) setSpot(*ref, state);
}

void setSpots(const rt::SceneObject& group, SpotState state) {
    for (int i = 0; i < group.childCount(); ++i) setSpot(group.child(i), state);
}

// The active flag stays as it is, because an inactive spot would not show its mask.
void markSpot(rt::SceneObject& spot, bool maskOn) {
    spot.requirePart<rt::MaskShape>().setEnabled(maskOn);
    spot.requirePart<rt::HitArea>().setEnabled(false);
}

bool spotLive(const rt::SceneObject& spot) {
    // Both tests are needed: markSpot turns off only the hit area, while a hidden parent leaves
    // that flag on.
    return spot.activeInTree() && spot.requirePart<rt::HitArea>().enabled();
}

} // namespace game
