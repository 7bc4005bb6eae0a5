#pragma once
// Finds the overlapping pairs among this step's hit areas: a sweep along x over their bounds
// (kept sorted from step to step, so a step costs about linear time while areas move a little),
// then the body rule and the exact shape test on the few candidates.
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
    // Looked up only for candidates of the sweep.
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
    void reorder(const std::vector<AreaEntry>& entries);
    void consider(std::vector<AreaEntry>& entries, uint32_t i, uint32_t j);

    std::vector<uint64_t> previousIds_;
    std::vector<uint32_t> order_; // entry indexes by bounds.minX
    std::vector<uint32_t> next_;
    std::vector<int32_t> remap_;
    std::vector<uint8_t> placed_;
    std::vector<AreaPair> pairs_;
};

} // namespace rt
