#pragma once
// What differs between the oven scenes, as rows keyed by the scene's name. Each table ends with
// its "any other scene" row (scene null), so a lookup always finds one. The active scene's name
// is read afresh at each lookup.
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace game {

// Where a dropped tin parks, by the drop count before the drop (-1: any count).
struct Slot {
    int count;
    std::optional<rt::Vec3> position = {}; // local
    std::optional<rt::Vec3> scale = {};
    bool pingpongAway = false;
    bool closeDoor = false;
    bool startTimer = false;
    bool logCount = false; // "helow", then the count
    bool logName = false;
    bool holdInSlot = false; // Wait4
};
struct SlotRow {
    const char* scene;
    std::vector<Slot> slots = {};
};
// The slot of this drop; null when the scene's row has none for the count.
const Slot* slotFor(int bowlCount);

// Which door children open, by the count (-1: any); the first matching entry holds.
struct DoorOpening {
    int count;
    std::vector<int> children = {};
    rt::Vec3 scale;
};
struct DoorRow {
    const char* scene;
    std::vector<DoorOpening> open = {};
    std::vector<int> close = {};
    bool logCount = false;
};
const DoorRow& doorRow();
// The doors that open at this count; null for none.
const DoorOpening* doorsFor(const DoorRow& row, int bowlCount);

// The oven's punch on each held tick; no angle, no shake.
struct ShakeRow {
    const char* scene;
    std::optional<float> angleZ = {};
};
const ShakeRow& shakeRow();

// After a good bake: the cakes revealed, the oven children moved, and the way back.
struct BakeMove {
    int child;
    rt::Vec3 position; // local
};
struct BakeRow {
    const char* scene;
    bool revealChild3;
    std::vector<int> reveal = {};
    std::vector<BakeMove> moves = {};
    std::optional<float> scaleTo = {}; // the moved children, after the moves
    bool skipFirst = false;
    const char* key = nullptr;
    const char* next = nullptr;
};
const BakeRow& bakeRow();

// Where a fail timeline moves the oven's child 2 (local), per outcome.
struct FailRow {
    const char* scene;
    std::optional<rt::Vec3> unbaked = {};
    std::optional<rt::Vec3> burnt = {};
};
const FailRow& failRow();

// The scenes whose tins arrive one by one through bowlShapeCome.
bool tinsArrive();
bool inScene(const char* name);

} // namespace game
