#pragma once
// Storage for scene objects and parts. Hook walks visit them in creation order, so they are cut
// side by side from large blocks, each rounded up to whole cache lines: a script then sits on one
// line, next to its object, instead of across two wherever the general heap placed it. Freed
// storage is kept for the next of the same size. Main thread only, like the scene itself.
#include <cstddef>

namespace rt::arena {
void* take(std::size_t bytes);
void give(void* p, std::size_t bytes);
} // namespace rt::arena
