#pragma once
#include <optional>
#include <string>

namespace rt {
// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
} // namespace rt
