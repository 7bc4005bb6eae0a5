#include "platform/core/Arena.h"

#include <new>

// Under the address checker every object gets its own heap block, so that a use after free is
// still caught rather than landing in storage the arena has handed out again.
#if defined(__SANITIZE_ADDRESS__)
#define RT_ARENA_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RT_ARENA_OFF 1
#endif
#endif

namespace rt::arena {

#ifdef RT_ARENA_OFF

void* take(std::size_t bytes) {
    return ::operator new(bytes);
}

void give(void* p, std::size_t /*bytes*/) {
    ::operator delete(p);
}

#else

namespace {
constexpr std::size_t kLine = 64;
constexpr std::size_t kSizes = 32;        // whole lines up to 2 KB; larger goes to the heap
constexpr std::size_t kBlock = 64 * 1024; // blocks are never returned: freed storage is reused

struct Free {
    Free* next;
};
struct Block {
    Block* previous; // keeps every block reachable
};
struct State {
    Free* free[kSizes] = {};
    Block* blocks = nullptr;
    char* at = nullptr;
    char* end = nullptr;
};
State& state() {
    static State s; // trivially destructible: outlives whatever is freed during exit
    return s;
}
std::size_t lines(std::size_t bytes) {
    return (bytes + kLine - 1) / kLine;
}
} // namespace

void* take(std::size_t bytes) {
    const std::size_t n = lines(bytes);
    if (n >= kSizes) return ::operator new(bytes);
    State& s = state();
    if (Free* f = s.free[n]) {
        // The next one is read when taken: start loading it, as a large scene may have pushed it
        // out of the caches.
        s.free[n] = f->next;
        __builtin_prefetch(f->next);
        return f;
    }
    const std::size_t size = n * kLine;
    if (static_cast<std::size_t>(s.end - s.at) < size) {
        char* block = static_cast<char*>(::operator new (kBlock, std::align_val_t{kLine}));
        s.blocks = new (block) Block{s.blocks};
        s.at = block + kLine;
        s.end = block + kBlock;
    }
    void* p = s.at;
    s.at += size;
    return p;
}

void give(void* p, std::size_t bytes) {
    const std::size_t n = lines(bytes);
    if (n >= kSizes) return ::operator delete(p);
    State& s = state();
    s.free[n] = new (p) Free{s.free[n]};
}

#endif

} // namespace rt::arena
