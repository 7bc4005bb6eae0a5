#pragma once
// A move between animator states, taken when all its conditions hold:
//   {"from": "Idle", "to": "In", "triggers": ["In"], "bools": {"GameOverBack": true},
//    "exitAtEnd": false}
// "from" "*" (or absent) means any state. A transition needs at least one condition.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/reflect/FieldCodec.h"

namespace rt {

struct AnimTransition {
    std::string from; // empty: any state
    std::string to;
    std::vector<std::string> triggers;
    std::vector<std::pair<std::string, bool>> bools;
    bool exitAtEnd = false; // the state's clip ran to its end
};

template <> struct FieldCodec<AnimTransition> {
    static constexpr bool holdsRefs = false;
    static void read(AnimTransition& v, const nlohmann::json& j, LoadContext& ctx);
};

} // namespace rt
