/*
 * Range checks that turn a set number into a frame list or a marker placement, answering null or
 * false where indexing would leave the array.
 */
#include "shell/helpers/FaceFrames.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {
constexpr std::size_t kFrames = 3;
}

const FaceFrames* frameSet(const FaceSets& sets, int n, const rt::ScenePart& owner) {
    // Tested before n is cast: -1 would become a huge size_t.
    if (n < 0 || n >= static_cast<int>(sets.size())) return nullptr;
    const FaceFrames* set = sets[static_cast<std::size_t>(n)];
    // A set of four frames passes too; one of two is refused.
    if (set->size() >= kFrames) return set;
    rt::logLine(owner.describeForFault() + ": set " + std::to_string(n) + " lacks its three frames");
    return nullptr;
}

bool placeAtMarker(const std::vector<rt::Ref<rt::SceneObject>>& markers, int n, rt::ScenePart& owner) {
    if (!hasEntries(owner, "set", n, {{"myPos", markers.size()}})) return false;
    const rt::SceneObject& marker = *markers[static_cast<std::size_t>(n)];
    owner.object().setPosition(marker.position());
    owner.object().setLocalScale(marker.localScale());
    return true;
}

} // namespace game
