#pragma once
// Objects that carry an index as their name ("0", "12"): read strictly, never guessed. And plain
// indexes checked against the arrays they will index.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rt {
class SceneObject;
class ScenePart;
} // namespace rt

namespace game {

// A non-negative decimal int32 and nothing else; anything else gives nothing.
std::optional<int> parseIndex(std::string_view name);

// The index the name carries when it is one and lies inside every one of the sizes (the arrays a
// handler will index with it); otherwise nothing.
std::optional<int> indexWithin(std::string_view name, std::initializer_list<std::size_t> sizes);

// As indexWithin on the object's name; on failure one log line, which calls `what` the kind of
// index the name should have been.
std::optional<int> indexBelow(const rt::SceneObject& object, std::initializer_list<std::size_t> bounds,
                              std::string_view what);

// True when index i (any int) has an entry in every array named; otherwise one log line for the
// reader, "<what> <i> has no entry in <array>", naming the first array that lacks it.
bool hasEntries(const rt::ScenePart& reader, std::string_view what, long long i,
                std::initializer_list<std::pair<std::string_view, std::size_t>> arrays);

// A number kept in the key store (default 0) that indexes arrays of scene data: when it lies
// outside any of the sizes it counts as 0, with one line for the reader.
int storedIndex(const std::string& key, std::initializer_list<std::size_t> sizes,
                const rt::ScenePart& reader);

} // namespace game
