/*
 * Turns bytes into base64 text and back, three bytes to four digits, through a 24-bit number per
 * group. The decoder uses a reverse table built from the encoder's alphabet, so the two cannot
 * drift apart.
 */
#include "platform/codec/Base64.h"

#include <array>

namespace rt {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kBad = -1;

constexpr std::array<int8_t, 256> makeValues() {
    std::array<int8_t, 256> v{};
    v.fill(kBad);
    // The cast matters where char is signed: an index must not be negative.
    for (int i = 0; i < 64; ++i) v[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return v;
}
constexpr auto kValues = makeValues();
} // namespace

std::string base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Bytes 1, 2, 3 make 0x010203, whose 6-bit parts are 0, 16, 8, 3: "AQID".
        uint32_t n = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    // The text is not empty and a multiple of 4 long, so the second last character exists.
    if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t digits = last ? 4 - pad : 4;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Padding counts as zero bits. In "A===" only two places are padding, so the first "="
            // is looked up and refused.
            int8_t v = k < digits ? kValues[static_cast<uint8_t>(text[i + k])] : 0;
            if (v == kBad) return std::nullopt; // a bad character, or "=" before the end
            n = n << 6 | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (digits >= 3) out.push_back(static_cast<uint8_t>(n >> 8));
        if (digits == 4) out.push_back(static_cast<uint8_t>(n));
        // Bits that the padding leaves unused must be zero (one spelling per byte string).
        if (digits == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        // Three digits hold 18 bits for 16 bits of data. "AAE=" gives the bytes 0 and 1, while
        // "AAB=" leaves 64 in the low byte and is refused.
        if (digits == 3 && (n & 0xFF) != 0) return std::nullopt;
    }
    return out;
}

} // namespace rt
