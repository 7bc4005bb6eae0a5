#pragma once
// How a press finds what is drawn in front. The sprite part registers a lookup that gives the
// sorting order of the SpriteView on one object (none when the object has no enabled sprite);
// the press asks it for the object and then each ancestor, and the first answer counts.
#include <optional>

namespace rt {

class SceneObject;

using SortingOrderLookup = std::optional<int> (*)(const SceneObject& object);

// Process-wide, set once when the parts are registered. Null: nothing is drawn, all ties.
void setSortingOrderLookup(SortingOrderLookup lookup);

// The sorting order of the nearest sprite on the object or an ancestor; none when there is none.
std::optional<int> frontOrderOf(const SceneObject& object);

} // namespace rt
