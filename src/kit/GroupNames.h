#pragma once
// Sorting pieces carry their group and index in their name, "DragObjects-g-i"; places carry
// their index ("0", "1", ...). Counts of consecutive pieces say which group each piece is in.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace rt {
class SceneObject;
}

namespace game::GroupNames {

using Objects = std::vector<rt::Ref<rt::SceneObject>>;

// The counts as integers. One that is not a strict decimal logs "Item Separator Not Set" and
// counts as 0.
std::vector<int> parseCounts(const std::vector<std::string>& counts);

// The naming walk over the pieces, advancing curStep by at most one per piece (a count of 0 is
// not skipped cleanly). It stops, with one line "Item Separator Not Set", at the first count it
// needs that the list does not have; the pieces after it keep their names.
void namePieces(const Objects& pieces, const std::vector<int>& counts, int& curStep, int& prevStep);
// Each place gets its index as its name.
void namePlaces(const Objects& places);

struct GroupIndex {
    int group = 0;
    int index = 0;
};
// "DragObjects-g-i" into g and i; nothing for any other name.
std::optional<GroupIndex> split(std::string_view name);

} // namespace game::GroupNames
