#pragma once
// Finds the overlapping pairs among this step's hit areas: a uniform grid over their bounds,
// with cells about twice as wide as the median area and filled by a counting sort, so a step
// costs about linear time however the areas are laid out; then the body rule and the exact
// shape test on the few candidates. Areas over many cells are tested against all others.
#include <cstdint>
#include <vector>

#include "platform/physics/Shape2D.h"

namespace rt {

class HitArea;
class PhysicsBody2D;
class SceneObject;

struct AreaEntry {
    HitArea* area;
    SceneObject* object;
    uint64_t id;
    Shape2D shape;
    Bounds2D bounds;
    bool trigger;
    // Looked up only for candidates of the grid.
    const PhysicsBody2D* body = nullptr;
    bool bodyKnown = false;
};

struct AreaPair {
    uint32_t a, b; // entry indexes; a has the smaller creation id
    bool contact;  // two solid areas
};

class OverlapFinder {
public:
    // Entries come in creation-id order. The pairs that may report, ordered by (a, b).
    const std::vector<AreaPair>& find(std::vector<AreaEntry>& entries);

private:
    struct Cell {
        int32_t x, y;
        uint32_t entry;
    };
    void fillGrid(const std::vector<AreaEntry>& entries);
    void pairWithinCells(std::vector<AreaEntry>& entries);
    void pairLarge(std::vector<AreaEntry>& entries);
    void consider(std::vector<AreaEntry>& entries, uint32_t i, uint32_t j);

    float inverseCell_ = 1;
    std::vector<float> extents_;
    std::vector<Cell> staged_;
    std::vector<uint32_t> bucketEnd_;
    std::vector<Cell> cells_; // staged_ grouped by bucket
    std::vector<uint32_t> large_;
    std::vector<AreaPair> pairs_;
};

} // namespace rt
