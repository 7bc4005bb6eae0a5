/*
 * Turns a flat list of pieces into named groups and reads group and index back out of such a name.
 * The text counts are parsed first, the naming walk then uses them to decide where each group
 * ends, and split later recovers the two numbers from the name alone. The name is thus the only
 * place where a piece's group is kept, and its format must stay the same in the walk and in split.
 */
#include "kit/GroupNames.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "shell/helpers/IndexName.h"

namespace game::GroupNames {

namespace {

constexpr const char* kNotSet = "Item Separator Not Set";

} // namespace

std::vector<int> parseCounts(const std::vector<std::string>& counts) {
    std::vector<int> out;
    out.reserve(counts.size());
    for (const std::string& c : counts) {
        std::optional<int> n = parseIndex(c);
        if (!n) rt::logLine(kNotSet);
        // A bad entry still adds a 0, so the later counts keep their positions and group numbers.
        out.push_back(n.value_or(0));
    }
    return out;
}

void namePieces(const Objects& pieces, const std::vector<int>& counts, int& curStep, int& prevStep) {
    const auto known = [&](int step) { return step >= 0 && step < static_cast<int>(counts.size()); };
    for (int index = 0; index < static_cast<int>(pieces.size()); ++index) {
        // From group 1 on, prevStep is rebuilt as the sum of the earlier counts; in group 0 the
        // caller's value is used as it is.
        if (curStep >= 1) {
            prevStep = 0;
            for (int g = 0; g < curStep; ++g) prevStep += known(g) ? counts[g] : 0;
        }
        // Must come before counts[curStep] is read, which would otherwise run past the list.
        if (!known(curStep)) {
            rt::logLine(kNotSet);
            return;
        }
        // The index runs on across groups. With counts 2 and 3 and both steps at 0, five pieces
        // become 0-0, 0-1, 1-2, 1-3 and 1-4: index 2 reaches 2 + 0 and moves on to group 1.
        if (index >= counts[curStep] + prevStep) ++curStep;
        pieces[index]->name = "DragObjects-" + std::to_string(curStep) + "-" + std::to_string(index);
    }
}

void namePlaces(const Objects& places) {
    for (int i = 0; i < static_cast<int>(places.size()); ++i) places[i]->name = std::to_string(i);
}

std::optional<GroupIndex> split(std::string_view name) {
    size_t first = name.find('-');
    if (first == std::string_view::npos) return std::nullopt;
    size_t second = name.find('-', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    // In "DragObjects-1-4" the dashes are at 11 and 13, so the group is the one character at 12
    // and the index is the rest from 14.
    std::optional<int> group = parseIndex(name.substr(first + 1, second - first - 1));
    std::optional<int> index = parseIndex(name.substr(second + 1));
    if (!group || !index) return std::nullopt;
    return GroupIndex{*group, *index};
}

} // namespace game::GroupNames
