/*
 * Decides whether a link may be opened: nullopt lets it through, a string is the reason for
 * refusal. Checks on the whole text come first, then the scheme before the first colon picks the
 * rule for the rest.
 */
#include "platform/device/LinkFilter.h"

#include <cctype>

namespace rt {

namespace {
std::string lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The host of "//[user@]host[:port]..." after an http scheme; empty when there is none.
std::string_view hostOf(std::string_view rest) {
    if (!rest.starts_with("//")) return {};
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Without a closing bracket, npos + 1 wraps to 0, so the host is empty and the link is
    // refused.
    if (authority.starts_with("[")) return authority.substr(0, authority.find(']') + 1); // IPv6
    return authority.substr(0, authority.find(':'));
}
} // namespace

std::optional<std::string> linkRefusal(std::string_view url) {
    if (url.empty()) return "an empty link";
    if (url.size() > kMaxLinkBytes) return "longer than " + std::to_string(kMaxLinkBytes) + " bytes";
    // The cast keeps bytes from 0x80 up from reading as negative, so UTF-8 text passes.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return "a space or control character in it";
    const size_t colon = url.find(':');
    const std::string scheme = colon == std::string_view::npos ? "" : lower(url.substr(0, colon));
    const std::string_view rest = colon == std::string_view::npos ? "" : url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        std::string_view host = hostOf(rest);
        if (host.empty() || host == "[]") return "no host";
        return std::nullopt;
    }
    if (scheme == "market")
        return rest.empty() ? std::optional<std::string>("nothing after the scheme") : std::nullopt;
    return "only http, https and market links open";
}

} // namespace rt
