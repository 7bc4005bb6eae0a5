/*
 * Keeps one lookup for the process and asks it about an object, then each parent in turn, stopping
 * at the first order found.
 */
#include "platform/input/SortingOrderSource.h"

#include "platform/core/SceneObject.h"

namespace rt {

namespace {
SortingOrderLookup g_lookup = nullptr;
}

void setSortingOrderLookup(SortingOrderLookup lookup) {
    g_lookup = lookup;
}

std::optional<int> frontOrderOf(const SceneObject& object) {
    if (!g_lookup) return std::nullopt;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (std::optional<int> order = g_lookup(*o)) return order;
    return std::nullopt;
}

} // namespace rt
