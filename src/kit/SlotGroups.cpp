/*
 * Splits piece names into id and group for the drag templates, and logs what a step refuses.
 */
#include "kit/SlotGroups.h"

namespace game::SlotGroups {

std::optional<PieceName> splitPiece(const std::string& name) {
    // The first dash splits: "3-7" gives id 3 and group 7, while "3-12" is refused because groups
    // end at 9.
    size_t dash = name.find('-');
    if (dash == std::string::npos) return std::nullopt;
    std::optional<int> id = parseIndex(std::string_view(name).substr(0, dash));
    std::optional<int> group = parseIndex(std::string_view(name).substr(dash + 1));
    if (!id || !group || *group >= kGroups) return std::nullopt;
    return PieceName{*id, *group};
}

void logRefused(const rt::ScenePart& step, const std::string& what) {
    rt::logLine(step.className() + " on " + step.object().path() + ": " + what);
}

} // namespace game::SlotGroups
