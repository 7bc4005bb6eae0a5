/*
 * Finds the UI button behind a press and turns its name into a checked list index. pressedIndex
 * builds on pressedButton, and each failure logs one line and comes back empty, so a caller only
 * has to stop.
 */
#include "levels/common/PressedButton.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {
void say(std::string_view owner, std::string_view what, const std::string& line) {
    rt::logLine(std::string(owner) + ": " + std::string(what) + ": " + line);
}
} // namespace

rt::SceneObject* pressedButton(std::string_view owner, std::string_view what) {
    rt::SceneObject* button = rt::selectedUiObject().get();
    if (!button) say(owner, what, "no button pressed");
    return button;
}

std::optional<PressedIndex> pressedIndex(std::string_view owner, std::string_view what,
                                         std::initializer_list<std::size_t> sizes) {
    rt::SceneObject* button = pressedButton(owner, what);
    if (!button) return std::nullopt;
    std::optional<int> index = parseIndex(button->name);
    if (!index) {
        say(owner, what, "button \"" + button->name + "\" is not an index");
        return std::nullopt;
    }
    // The index must fit every list the caller will read with it: with sizes 9 and 6, button "6"
    // passes the first and fails the second. A negative number would become a huge unsigned one
    // and fail as well.
    for (std::size_t n : sizes)
        if (static_cast<std::size_t>(*index) >= n) {
            say(owner, what, "button \"" + button->name + "\" is past the " + std::to_string(n) + " entries");
            return std::nullopt;
        }
    return PressedIndex{button, *index};
}

} // namespace game
