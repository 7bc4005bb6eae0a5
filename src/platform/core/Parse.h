#pragma once
// Numbers written as text in scene data and settings.
#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

// The whole text must be an optional '-' and one or more ASCII digits, within int32 (leading zeros
// are fine). A '+', whitespace anywhere, any other character, an empty text and overflow all fail.
std::optional<int32_t> tryParseInt32(std::string_view text);

// As tryParseInt32, but a text that is not a number is a scene fault: name "abc" is not a number.
int32_t parseInt32(std::string_view text);

} // namespace rt
