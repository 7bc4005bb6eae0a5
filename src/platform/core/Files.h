#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace rt {
// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
// As readFile, but a file over maxBytes is refused before it is read; `why` says which failed.
std::optional<std::string> readFileUpTo(const std::string& path, uintmax_t maxBytes, std::string& why);
} // namespace rt
