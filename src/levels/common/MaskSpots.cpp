#include "levels/common/MaskSpots.h"

#include "platform/core/SceneObject.h"
#include "platform/draw/MaskShape.h"
#include "platform/physics/HitCircle.h"

namespace game {

void setSpots(const std::vector<rt::Ref<rt::SceneObject>>& spots, SpotState state) {
    for (const auto& ref : spots) {
        rt::SceneObject& spot = *ref;
        spot.setActive(state.active);
        spot.requirePart<rt::MaskShape>().setEnabled(state.mask);
        spot.requirePart<rt::HitCircle>().setEnabled(state.hit);
    }
}

void markSpot(rt::SceneObject& spot, bool maskOn) {
    spot.requirePart<rt::MaskShape>().setEnabled(maskOn);
    spot.requirePart<rt::HitCircle>().setEnabled(false);
}

} // namespace game
