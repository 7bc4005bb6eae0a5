#include "platform/core/Ref.h"

namespace rt {

namespace {
struct Slot {
    Handled* target = nullptr;
    uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeList;
};
Table& table() {
    static Table t;
    return t;
}
} // namespace

Handled::Handled() {
    auto& t = table();
    if (t.freeList.empty()) {
        index_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        index_ = t.freeList.back();
        t.freeList.pop_back();
    }
    Slot& s = t.slots[index_];
    s.target = this;
    generation_ = s.generation;
}

Handled::Handled(const Handled&) : Handled() {}

Handled::~Handled() {
    auto& t = table();
    Slot& s = t.slots[index_];
    s.target = nullptr;
    // Generation 0 is reserved for the empty Ref.
    if (++s.generation == 0) s.generation = 1;
    t.freeList.push_back(index_);
}

Handled* handles::lookup(uint32_t index, uint32_t generation) {
    auto& t = table();
    if (index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.target : nullptr;
}

} // namespace rt
