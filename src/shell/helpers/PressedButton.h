#pragma once
// The grid and bar buttons carry their index as their name ("0", "1", ...), read from the UI
// object pressed last.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace rt {
class SceneObject;
}

namespace game {

struct PressedIndex {
    rt::SceneObject* button;
    int index;
};

// The button pressed last, or null with the log line "<owner>: <what>: no button pressed".
rt::SceneObject* pressedButton(std::string_view owner, std::string_view what);

// The button and its index when the name is one and lies inside every size (the arrays the
// handler, or a later one through the same index, reads); otherwise one log line (indexBelow's,
// which calls the index `what`) and nothing.
std::optional<PressedIndex> pressedIndex(std::string_view owner, std::string_view what,
                                         std::initializer_list<std::size_t> sizes);

} // namespace game
