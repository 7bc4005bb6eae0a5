#pragma once
// Which links the device opens: a well-formed absolute http or https link with a host, or a
// store ("market:") link with something after the scheme; printable ASCII without spaces, at
// most kMaxLinkBytes. Links come from settings and feeds, so the filter is strict.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

constexpr size_t kMaxLinkBytes = 2048;

// Why the link is refused, or nothing when it may be opened.
std::optional<std::string> linkRefusal(std::string_view url);

} // namespace rt
