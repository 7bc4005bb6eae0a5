#pragma once
// The target spots of a MaskPoint step: each a MaskShape that reveals or hides a layer through
// the spot and a hit area (circle or box) that lets a tool tip touch it.
#include <vector>

#include "platform/core/Ref.h"

namespace rt {
class SceneObject;
}

namespace game {

struct SpotState {
    bool active;
    bool mask;
    bool hit;
};

// Every spot of the array to the state.
void setSpots(const std::vector<rt::Ref<rt::SceneObject>>& spots, SpotState state);
// Every child of the group to the state.
void setSpots(const rt::SceneObject& group, SpotState state);
// A touched spot: its mask to the step's target state and its hit area off, so it counts once.
void markSpot(rt::SceneObject& spot, bool maskOn);
// Still touchable. Contacts of one physics step are delivered even after a handler switched the
// spot off, so a spot revealed or disarmed earlier in the step is not live and counts no more.
bool spotLive(const rt::SceneObject& spot);

} // namespace game
