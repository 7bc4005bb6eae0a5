/*
 * Finds the button pressed last through the UI's selected object and turns its name into an index.
 * pressedIndex asks pressedButton first and indexBelow second; each logs its own failure, so a
 * failed press leaves one line.
 */
#include "shell/helpers/PressedButton.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/helpers/IndexName.h"

namespace game {

rt::SceneObject* pressedButton(std::string_view owner, std::string_view what) {
    rt::SceneObject* button = rt::selectedUiObject().get();
    if (!button) rt::logLine(std::string(owner) + ": " + std::string(what) + ": no button pressed");
    return button;
}

std::optional<PressedIndex> pressedIndex(std::string_view owner, std::string_view what,
                                         std::initializer_list<std::size_t> sizes) {
    rt::SceneObject* button = pressedButton(owner, what);
    if (!button) return std::nullopt;
    std::optional<int> index = indexBelow(*button, sizes, what);
    if (!index) return std::nullopt;
    // The button goes back with its index, so a handler can animate it without a second lookup.
    return PressedIndex{button, *index};
}

} // namespace game
