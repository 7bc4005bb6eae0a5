#pragma once
// The frame sets and set markers of the face overlays (eyelids, mouths): five sets of three
// frames, chosen by a set number, and a marker per set where the overlay sits.
#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/draw/SpriteAsset.h"

namespace rt {
class SceneObject;
class ScenePart;
} // namespace rt

namespace game {

using FaceFrames = std::vector<rt::SpritePtr>;
using FaceSets = std::array<const FaceFrames*, 5>;

// Set n's frames. Null for n outside 0..4 (the caller keeps the frames it has), and null with one
// line for a set that lacks its three frames.
const FaceFrames* frameSet(const FaceSets& sets, int n, const rt::ScenePart& owner);

// The owner's object takes marker n's world position and local scale. False, with one line, when
// there is no marker n.
bool placeAtMarker(const std::vector<rt::Ref<rt::SceneObject>>& markers, int n, rt::ScenePart& owner);

} // namespace game
