#pragma once
// Checked indexing into arrays of scene data: out of range is a scene fault, never a stray read.
#include <string>
#include <vector>

#include "platform/core/Fault.h"

namespace rt {

template <class T> T& at(std::vector<T>& v, long long i) {
    if (i < 0 || i >= static_cast<long long>(v.size()))
        fault("index " + std::to_string(i) + " outside an array of " + std::to_string(v.size()));
    return v[static_cast<size_t>(i)];
}
template <class T> const T& at(const std::vector<T>& v, long long i) {
    if (i < 0 || i >= static_cast<long long>(v.size()))
        fault("index " + std::to_string(i) + " outside an array of " + std::to_string(v.size()));
    return v[static_cast<size_t>(i)];
}

// Flags pack their bits: the entry comes back as the vector's proxy.
inline std::vector<bool>::reference at(std::vector<bool>& v, long long i) {
    if (i < 0 || i >= static_cast<long long>(v.size()))
        fault("index " + std::to_string(i) + " outside an array of " + std::to_string(v.size()));
    return v[static_cast<size_t>(i)];
}
inline bool at(const std::vector<bool>& v, long long i) {
    if (i < 0 || i >= static_cast<long long>(v.size()))
        fault("index " + std::to_string(i) + " outside an array of " + std::to_string(v.size()));
    return v[static_cast<size_t>(i)];
}

} // namespace rt
