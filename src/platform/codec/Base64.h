#pragma once
// Base64 with the standard alphabet of RFC 4648: "=" padding, no line breaks.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

std::string base64Encode(std::span<const uint8_t> bytes);

// Strict: the length must be a multiple of 4, padding only at the end, no whitespace, and the
// unused bits of the last group must be zero, so every accepted text is what encode would write.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

} // namespace rt
