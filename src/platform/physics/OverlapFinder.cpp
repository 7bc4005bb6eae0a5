#include "platform/physics/OverlapFinder.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/physics/PhysicsBody2D.h"

namespace rt {

namespace {
const PhysicsBody2D* bodyOf(AreaEntry& e) {
    if (!e.bodyKnown) {
        e.body = PhysicsBody2D::nearest(*e.object);
        e.bodyKnown = true;
    }
    return e.body;
}

// An object whose scripts have not all begun joins no pair yet, so no Begin goes unheard.
bool scriptsBegun(const SceneObject& object) {
    for (const auto& p : object.parts())
        if (auto* s = dynamic_cast<const SceneScript*>(p.get()); s && s->live() && !s->begun()) return false;
    return true;
}
} // namespace

const std::vector<AreaPair>& OverlapFinder::find(std::vector<AreaEntry>& entries) {
    pairs_.clear();
    reorder(entries);
    for (size_t k = 0; k < order_.size(); ++k) {
        uint32_t i = order_[k];
        const Bounds2D& bi = entries[i].bounds;
        for (size_t m = k + 1; m < order_.size(); ++m) {
            uint32_t j = order_[m];
            const Bounds2D& bj = entries[j].bounds;
            if (bj.minX > bi.maxX) break;
            if (bj.minY <= bi.maxY && bi.minY <= bj.maxY) consider(entries, std::min(i, j), std::max(i, j));
        }
    }
    std::sort(pairs_.begin(), pairs_.end(),
              [](const AreaPair& x, const AreaPair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    return pairs_;
}

// Carries last step's order over to this step's entries and re-sorts it by insertion, since areas
// seldom pass one another between two steps; new areas are sorted apart and merged in.
void OverlapFinder::reorder(const std::vector<AreaEntry>& entries) {
    remap_.assign(previousIds_.size(), -1);
    placed_.assign(entries.size(), 0);
    for (size_t i = 0, j = 0; i < previousIds_.size() && j < entries.size();) {
        if (previousIds_[i] == entries[j].id) {
            remap_[i++] = static_cast<int32_t>(j);
            placed_[j++] = 1;
        } else if (previousIds_[i] < entries[j].id) {
            ++i;
        } else {
            ++j;
        }
    }
    auto byMinX = [&](uint32_t x, uint32_t y) { return entries[x].bounds.minX < entries[y].bounds.minX; };
    next_.clear();
    for (uint32_t old : order_)
        if (remap_[old] >= 0) next_.push_back(static_cast<uint32_t>(remap_[old]));
    for (size_t k = 1; k < next_.size(); ++k) {
        uint32_t v = next_[k];
        size_t m = k;
        for (; m > 0 && byMinX(v, next_[m - 1]); --m) next_[m] = next_[m - 1];
        next_[m] = v;
    }
    size_t carried = next_.size();
    for (uint32_t j = 0; j < entries.size(); ++j)
        if (!placed_[j]) next_.push_back(j);
    std::sort(next_.begin() + static_cast<std::ptrdiff_t>(carried), next_.end(), byMinX);
    std::inplace_merge(next_.begin(), next_.begin() + static_cast<std::ptrdiff_t>(carried), next_.end(),
                       byMinX);
    std::swap(order_, next_);
    previousIds_.resize(entries.size());
    for (size_t j = 0; j < entries.size(); ++j) previousIds_[j] = entries[j].id;
}

void OverlapFinder::consider(std::vector<AreaEntry>& entries, uint32_t i, uint32_t j) {
    AreaEntry& a = entries[i];
    AreaEntry& b = entries[j];
    const PhysicsBody2D* ba = bodyOf(a);
    const PhysicsBody2D* bb = bodyOf(b);
    // A body on at least one side, and not the same one: a body's own areas never meet.
    if ((!ba && !bb) || ba == bb) return;
    if (!a.shape.overlaps(b.shape)) return;
    if (!scriptsBegun(*a.object) || !scriptsBegun(*b.object)) return;
    pairs_.push_back({i, j, !a.trigger && !b.trigger});
}

} // namespace rt
