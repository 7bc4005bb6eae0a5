#pragma once
// Objects that carry an index as their name ("0", "12"): read strictly, never guessed.
#include <optional>
#include <string_view>

namespace game {

// A non-negative decimal int32 and nothing else; anything else gives nothing.
std::optional<int> parseIndex(std::string_view name);

} // namespace game
