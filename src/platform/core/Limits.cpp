/*
 * Helpers that check outside text and shorten names and values for messages. jsonTooDeep and
 * firstBadUtf8 each make one forward scan and stop at the first offence, while clipped and
 * typeName build a new string. They share no state.
 */
#include "platform/core/Limits.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace rt {

std::string clipped(std::string_view text, size_t max) {
    if (text.size() <= max) return std::string(text);
    // The marker comes on top of max, and the cut counts bytes, not characters.
    return std::string(text.substr(0, max)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::optional<std::string> jsonTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    int line = 1;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, the third bracket of "[[[" is the one reported.
            if (++depth > maxDepth)
                return "nested deeper than " + std::to_string(maxDepth) + " levels (line " +
                       std::to_string(line) + ")";
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only above 0, so stray closing brackets cannot earn extra depth for later
            // ones.
            --depth;
        }
    }
    return std::nullopt;
}

size_t firstBadUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length and the range of the second byte (RFC 3629's table).
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xbf;
        if (b >= 0xc2 && b <= 0xdf) {
            len = 2;
        } else if (b >= 0xe0 && b <= 0xef) {
            len = 3;
            // After e0, a second byte below a0 would be an overlong form; after ed, one above 9f
            // would be a surrogate.
            if (b == 0xe0) lo = 0xa0;
            if (b == 0xed) hi = 0x9f;
        } else if (b >= 0xf0 && b <= 0xf4) {
            len = 4;
            // After f0, a second byte below 90 is overlong; after f4, one above 8f passes
            // U+10FFFF.
            if (b == 0xf0) lo = 0x90;
            if (b == 0xf4) hi = 0x8f;
        } else {
            // A continuation byte on its own, c0, c1, or f5 and above cannot start a sequence.
            return i;
        }
        // The length is tested first, so text cut off inside a sequence is not read past its end.
        if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return i;
        for (size_t k = 2; k < len; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xbf) return i;
        i += len;
    }
    return std::string_view::npos;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangled name comes from malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : type.name();
    // Goes first, as its brackets and space would otherwise be copied out by the loop below; 23 is
    // its length.
    for (size_t at; (at = full.find("(anonymous namespace)::")) != std::string::npos;) full.erase(at, 23);
    // Namespaces off every name in it ("rt::Ref<game::level1>" reads "Ref<level1>").
    std::string out;
    // Start of the name being gathered. A "::" moves it on, which drops the qualifier; other
    // punctuation writes the name out. In the example, rt and game are skipped, while Ref and
    // level1 are kept.
    size_t start = 0;
    // Runs one past the end so that a name at the very end is written too.
    for (size_t i = 0; i <= full.size(); ++i) {
        const bool end = i == full.size();
        if (!end && (std::isalnum(static_cast<unsigned char>(full[i])) || full[i] == '_')) continue;
        if (!end && full.compare(i, 2, "::") == 0) {
            start = i + 2;
            ++i;
            continue;
        }
        out.append(full, start, i - start);
        if (!end) out += full[i];
        start = i + 1;
    }
    return out;
}

} // namespace rt
