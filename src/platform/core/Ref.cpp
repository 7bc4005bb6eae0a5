#include "platform/core/Ref.h"

namespace rt {

namespace {
struct Slot {
    Handled* target = nullptr;
    uint32_t generation = 1;
};
// A free slot with its generation, so that neither taking nor freeing a slot reads the table: in
// a large scene that read is a cache miss per object and part.
struct FreeSlot {
    uint32_t index, generation;
};
struct Table {
    std::vector<Slot> slots;
    std::vector<FreeSlot> freeList;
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
        generation_ = 1;
        t.slots.push_back({this, generation_});
    } else {
        index_ = t.freeList.back().index;
        generation_ = t.freeList.back().generation;
        t.freeList.pop_back();
        t.slots[index_].target = this;
    }
}

Handled::Handled(const Handled&) : Handled() {}

// The slot's generation is this one's while it lives.
Handled::~Handled() {
    auto& t = table();
    uint32_t next = generation_ + 1;
    if (next == 0) next = 1; // generation 0 is reserved for the empty Ref
    t.slots[index_] = {nullptr, next};
    t.freeList.push_back({index_, next});
}

Handled* handles::lookup(uint32_t index, uint32_t generation) {
    auto& t = table();
    if (index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == generation ? s.target : nullptr;
}

} // namespace rt
