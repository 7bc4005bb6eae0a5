#include "platform/input/TreeOrder.h"

#include <vector>

#include "platform/core/World.h"

namespace rt {

namespace {
// Sibling indexes from the root down; the first entry is the root's place among the roots.
std::vector<int> placeOf(const SceneObject& o) {
    std::vector<int> path;
    for (const SceneObject* p = &o; p; p = p->parent()) path.push_back(p->siblingIndex());
    return {path.rbegin(), path.rend()};
}
} // namespace

bool laterInTree(const SceneObject& a, const SceneObject& b) {
    if (&a == &b) return false;
    World& rt = World::current();
    bool aPersistent = rt.isPersistent(a), bPersistent = rt.isPersistent(b);
    if (aPersistent != bPersistent) return aPersistent;
    std::vector<int> pa = placeOf(a), pb = placeOf(b);
    for (size_t i = 0; i < pa.size() && i < pb.size(); ++i)
        if (pa[i] != pb[i]) return pa[i] > pb[i];
    // One is an ancestor of the other: the deeper one comes later.
    return pa.size() > pb.size();
}

} // namespace rt
