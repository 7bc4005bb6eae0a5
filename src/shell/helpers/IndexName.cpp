#include "shell/helpers/IndexName.h"

#include "platform/core/Parse.h"

namespace game {

std::optional<int> parseIndex(std::string_view name) {
    std::optional<int32_t> v = rt::tryParseInt32(name);
    if (!v || *v < 0) return std::nullopt;
    return *v;
}

} // namespace game
