#include "platform/physics/OverlapFinder.h"

#include <algorithm>
#include <climits>

#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/physics/PhysicsBody2D.h"

namespace rt {

namespace {
// An area over more cells than this is tested against every other instead.
constexpr int64_t kMaxCellsPerArea = 16;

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
        if (p->info().isScript)
            if (auto& s = static_cast<const SceneScript&>(*p); s.live() && !s.begun()) return false;
    return true;
}

// floor(v * inverse) within the int range, by hand: the library call costs more than the rest.
int32_t cellOf(float v, float inverse) {
    float x = std::clamp(v * inverse, -1e9f, 1e9f);
    auto i = static_cast<int32_t>(x);
    return i - (x < static_cast<float>(i));
}

} // namespace

const std::vector<AreaPair>& OverlapFinder::find(std::vector<AreaEntry>& entries) {
    pairs_.clear();
    if (entries.size() < 2) return pairs_;
    fillGrid(entries);
    pairWithinCells(entries);
    pairLarge(entries);
    std::sort(pairs_.begin(), pairs_.end(),
              [](const AreaPair& x, const AreaPair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
    return pairs_;
}

void OverlapFinder::fillGrid(const std::vector<AreaEntry>& entries) {
    // Cells twice as wide as the median area: an odd huge area does not coarsen the grid.
    extents_.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Bounds2D& b = entries[i].bounds;
        extents_[i] = std::max(b.maxX - b.minX, b.maxY - b.minY);
    }
    auto middle = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
    std::nth_element(extents_.begin(), middle, extents_.end());
    inverseCell_ = 1.f / std::max(2.f * *middle, 1e-4f);

    staged_.clear();
    large_.clear();
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (uint32_t i = 0; i < entries.size(); ++i) {
        const Bounds2D& b = entries[i].bounds;
        int32_t x0 = cellOf(b.minX, inverseCell_), x1 = cellOf(b.maxX, inverseCell_);
        int32_t y0 = cellOf(b.minY, inverseCell_), y1 = cellOf(b.maxY, inverseCell_);
        if ((int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1) > kMaxCellsPerArea) {
            large_.push_back(i);
            continue;
        }
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) staged_.push_back({x, y, i});
        minX = std::min(minX, x0), maxX = std::max(maxX, x1);
        minY = std::min(minY, y0), maxY = std::max(maxY, y1);
    }
    if (staged_.empty()) {
        bucketEnd_.clear();
        return;
    }

    // Group the cells by bucket with a counting sort; within a bucket they stay in entry order.
    // Cells over a compact region get a bucket each; a scattered layout shares hashed buckets.
    int64_t width = int64_t{maxX} - minX + 1, height = int64_t{maxY} - minY + 1;
    bool dense = width * height <= 4 * int64_t(staged_.size()) + 64;
    uint32_t buckets = 1;
    if (dense)
        buckets = static_cast<uint32_t>(width * height);
    else
        while (buckets < staged_.size()) buckets <<= 1;
    auto bucket = [&, mask = buckets - 1, w = static_cast<uint32_t>(width)](const Cell& c) {
        if (dense) return static_cast<uint32_t>(c.x - minX) + static_cast<uint32_t>(c.y - minY) * w;
        return (static_cast<uint32_t>(c.x) * 73856093u ^ static_cast<uint32_t>(c.y) * 19349663u) & mask;
    };
    bucketEnd_.assign(buckets, 0);
    for (const Cell& c : staged_) ++bucketEnd_[bucket(c)];
    for (uint32_t k = 1; k < buckets; ++k) bucketEnd_[k] += bucketEnd_[k - 1];
    cells_.resize(staged_.size());
    // Filled from the back, so each bucket's end ends up as its start; then shifted back.
    for (size_t k = staged_.size(); k-- > 0;) cells_[--bucketEnd_[bucket(staged_[k])]] = staged_[k];
    for (uint32_t k = 0; k + 1 < buckets; ++k) bucketEnd_[k] = bucketEnd_[k + 1];
    bucketEnd_[buckets - 1] = static_cast<uint32_t>(staged_.size());
}

void OverlapFinder::pairWithinCells(std::vector<AreaEntry>& entries) {
    uint32_t begin = 0;
    for (uint32_t end : bucketEnd_) {
        for (uint32_t p = begin; p + 1 < end; ++p) {
            const Cell& a = cells_[p];
            const Bounds2D& ba = entries[a.entry].bounds;
            for (uint32_t q = p + 1; q < end; ++q) {
                const Cell& b = cells_[q];
                if (a.x != b.x || a.y != b.y) continue; // another cell in the same bucket
                const Bounds2D& bb = entries[b.entry].bounds;
                if (!ba.overlaps(bb)) continue;
                // A pair that shares several cells counts only in the one holding the corner
                // where both bounds begin.
                if (cellOf(std::max(ba.minX, bb.minX), inverseCell_) != a.x ||
                    cellOf(std::max(ba.minY, bb.minY), inverseCell_) != a.y)
                    continue;
                consider(entries, a.entry, b.entry);
            }
        }
        begin = end;
    }
}

void OverlapFinder::pairLarge(std::vector<AreaEntry>& entries) {
    for (uint32_t big : large_) {
        const Bounds2D& bb = entries[big].bounds;
        for (uint32_t j = 0; j < entries.size(); ++j) {
            if (j == big || !bb.overlaps(entries[j].bounds)) continue;
            // Two large areas meet once, from the later one.
            if (j > big && std::binary_search(large_.begin(), large_.end(), j)) continue;
            consider(entries, std::min(big, j), std::max(big, j));
        }
    }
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
