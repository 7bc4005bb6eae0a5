#include "platform/core/Parse.h"

#include "platform/core/Fault.h"

#include <charconv>
#include <string>

namespace rt {

std::optional<int32_t> tryParseInt32(std::string_view text) {
    // from_chars takes exactly this form: an optional '-', digits, no '+', no whitespace, no base prefix;
    // it reports overflow, and the whole text must be used.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

int32_t parseInt32(std::string_view text) {
    if (auto value = tryParseInt32(text)) return *value;
    fault("name \"" + std::string(text) + "\" is not a number");
}

} // namespace rt
