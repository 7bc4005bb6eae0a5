/*
 * Answers an oven scene's questions from fixed tables: where a tin parks, which doors move, how
 * the oven shakes, what follows a bake or a failure. Each table is built on the first call and
 * lives as long as the program, so the references and pointers handed out stay valid. The active
 * scene picks the row; slotFor and doorsFor then pick an entry by the bowl count. Callers must be
 * ready for null pointers and empty optionals.
 */
#include "levels/kitchen/CakeMakingManager4/OvenScenes.h"

#include <string>

#include "platform/runtime/Runtime.h"

namespace game {

namespace {

// A door opens by being flattened: zero scale on y here, on x in kOpenSide, the other axes at full
// size.
constexpr rt::Vec3 kOpenDown{1, 0, 1};
constexpr rt::Vec3 kOpenSide{0, 1, 1};

// The first match wins, so the null row must stand last: it matches every scene and would hide any
// row after it. With that row present the loop always returns, and rows.back() is never reached.
template <class Row> const Row& lookup(std::span<const Row> rows) {
    const std::string& scene = rt::runtime().activeSceneName();
    for (const Row& row : rows)
        if (!row.scene || scene == row.scene) return row;
    return rows.back();
}

const std::vector<SlotRow>& slotRows() {
    static const std::vector<SlotRow> rows{
        {"CakeMaking",
         {{.count = -1,
           .position = rt::Vec3{0, -0.23f, 0},
           .scale = rt::Vec3{0.85f, 0.85f, 0.85f},
           .closeDoor = true,
           .startTimer = true}}},
        {"CakeMaking4",
         {{.count = 0,
           .position = rt::Vec3{0, 0, 0},
           .scale = rt::Vec3{0.32f, 0.32f, 0.7f},
           .pingpongAway = true},
          {.count = 1,
           .position = rt::Vec3{2.77f, 0, 0},
           .scale = rt::Vec3{0.32f, 0.32f, 0.6f},
           .closeDoor = true}}},
        {"CakeMaking55",
         {{.count = 0, .position = rt::Vec3{0, 0, 0}, .scale = rt::Vec3{1, 1, 1}, .pingpongAway = true},
          {.count = 1, .position = rt::Vec3{4.78f, 0, 0}, .scale = rt::Vec3{1, 1, 1}},
          {.count = 2,
           .position = rt::Vec3{9.7f, 0, 0},
           .scale = rt::Vec3{1, 1, 1},
           .closeDoor = true,
           .startTimer = true}}},
        {"CakeMaking56",
         {{.count = 0, .position = rt::Vec3{-0.43f, 0, 0}, .scale = rt::Vec3{1, 1, 1}, .logCount = true},
          {.count = 1, .position = rt::Vec3{4.33f, 0, 0}, .scale = rt::Vec3{1, 1, 1}, .logCount = true},
          {.count = 2, .position = rt::Vec3{9.31f, 0, 0}, .scale = rt::Vec3{1, 1, 1}, .logCount = true},
          {.count = 3,
           .position = rt::Vec3{14.23f, 0, 0},
           .scale = rt::Vec3{1, 1, 1},
           .closeDoor = true,
           .startTimer = true,
           .logName = true,
           .holdInSlot = true}}},
        {"CakeMaking2",
         {{.count = -1, .position = rt::Vec3{0.4f, -0.3f, 0}, .scale = rt::Vec3{0.5f, 0.5f, 0.5f}}}},
        {"CakeMaking3",
         {{.count = -1, .position = rt::Vec3{-0.1f, -0.5f, 0}, .scale = rt::Vec3{0.6f, 0.6f, 0.6f}}}},
        {nullptr, {}},
    };
    return rows;
}

} // namespace

bool inScene(const char* name) {
    return rt::runtime().activeSceneName() == name;
}

bool tinsArrive() {
    return inScene("CakeMaking4") || inScene("CakeMaking55") || inScene("CakeMaking56");
}

// In "CakeMaking4" a count of 1 gives the slot at x 2.77, while 2 matches neither entry and gives
// null. In "CakeMaking" the -1 entry takes any count.
const Slot* slotFor(int bowlCount) {
    const SlotRow& row = lookup<SlotRow>(slotRows());
    for (const Slot& slot : row.slots)
        if (slot.count == -1 || slot.count == bowlCount) return &slot;
    return nullptr;
}

// Entry order matters: in "CakeMaking4" counts 1 and 3 open child 1 alone, and other counts fall
// through to the -1 entry with children 0 and 1. Put first, that entry would hide the exact ones.
const DoorRow& doorRow() {
    static const std::vector<DoorRow> rows{
        {"CakeMaking", {{-1, {0}, kOpenDown}}, {0, 1}},
        {"CakeMaking2", {{-1, {0}, kOpenSide}}, {0, 1}},
        {"Level6Oven", {{-1, {0}, kOpenDown}}, {0, 1}},
        {"CakeMakingL3", {{-1, {0, 1}, kOpenDown}}, {0, 1}},
        {"CakeMaking4", {{1, {1}, kOpenDown}, {3, {1}, kOpenDown}, {-1, {0, 1}, kOpenDown}}, {0, 1}, true},
        {"CakeMakingL2", {{0, {1}, kOpenSide}}, {0, 1}},
        {"CakeMaking55", {}, {0, 1, 2}},
        {"CakeMaking56", {}, {0, 1, 2, 3}},
        {nullptr, {}, {0, 1}},
    };
    return lookup<DoorRow>(rows);
}

const DoorOpening* doorsFor(const DoorRow& row, int bowlCount) {
    for (const DoorOpening& d : row.open)
        if (d.count == -1 || d.count == bowlCount) return &d;
    return nullptr;
}

const ShakeRow& shakeRow() {
    static const std::vector<ShakeRow> rows{
        {"CakeMaking", 3.0f},   {"CakeMaking4", 3.0f}, {"CakeMaking55", 3.0f},
        {"CakeMaking56", 1.0f}, {nullptr, {}},
    };
    return lookup<ShakeRow>(rows);
}

// Key and next scene pair up with Level3N::onBegin, which picks the second phase by a stored key:
// "level4" tests "Level2Cake", "level3" wants "Level3Cake" to be exactly 1. Renaming a key on one
// side breaks that link. The fallback row leaves key and next null.
const BakeRow& bakeRow() {
    static const std::vector<BakeRow> rows{
        {.scene = "CakeMaking4",
         .revealChild3 = true,
         .reveal = {4},
         .moves = {{3, {5.27f, 0.76f, 0}}, {4, {5.26f, -0.63f, 0}}},
         .key = "cakeBaked",
         .next = "level1"},
        {.scene = "CakeMaking",
         .revealChild3 = true,
         .moves = {{3, {5.27f, 0.76f, 0}}},
         .key = "Level2Cake",
         .next = "level4"},
        {.scene = "CakeMaking55",
         .revealChild3 = false,
         .reveal = {5, 6, 7},
         .moves = {{5, {-0.3f, -3.8f, 0}}, {6, {4.71f, -3.8f, 0}}, {7, {9.72f, -3.8f, 0}}},
         .key = "Level3Cake",
         .next = "level3"},
        // Its scaling and skip stand; the key and the way back to "level5" are ours.
        {.scene = "CakeMaking56",
         .revealChild3 = false,
         .reveal = {7, 8, 9, 10},
         .moves =
             {{7, {-0.3f, -4.12f, 0}}, {8, {4.45f, -4.12f, 0}}, {9, {9, -4.12f, 0}}, {10, {14, -4.12f, 0}}},
         .scaleTo = 1.6f,
         .skipFirst = true,
         .key = "Level5Cake",
         .next = "level5"},
        // The oven of the cake level: back to "level5", whose finishing pass reads the key.
        {.scene = "CakeMaking5", .revealChild3 = true, .key = "cakeBaked", .next = "level5"},
        {.scene = nullptr, .revealChild3 = true},
    };
    return lookup<BakeRow>(rows);
}

// The outcomes are filled in separately: "CakeMaking3" has a position for unbaked but none for
// burnt, and the fallback row has neither.
const FailRow& failRow() {
    static const std::vector<FailRow> rows{
        {"CakeMaking", rt::Vec3{-0.5f, 0.4f, 0}, rt::Vec3{1.57f, -7, 0}},
        {"CakeMaking2", rt::Vec3{1.57f, -5.88f, 0}, rt::Vec3{1.57f, -5.88f, 0}},
        {"CakeMaking3", rt::Vec3{1.57f, -6, 0}, {}},
        {nullptr, {}, {}},
    };
    return lookup<FailRow>(rows);
}

} // namespace game
