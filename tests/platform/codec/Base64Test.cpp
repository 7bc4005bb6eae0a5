/*
 * Checks Base64 in both directions: known pairs, a round trip over all byte values, and input the
 * decoder must refuse. Decoding returns an empty optional for malformed text, so success is tested
 * before the bytes are used.
 */
#include "platform/codec/Base64.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {
// A view, not a copy: the characters behind s must outlive the span.
std::span<const uint8_t> bytesOf(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
std::string textOf(const std::vector<uint8_t>& v) {
    return {v.begin(), v.end()};
}
} // namespace

TEST(Base64, Rfc4648Vectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(base64Encode(bytesOf(plain)), encoded);
        auto decoded = base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(textOf(*decoded), plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<uint8_t> all(256);
    // Counts down from 255 to 0, so each byte value occurs once. 256 bytes are 85 groups of three
    // and one left over, so the text also ends in padding.
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(255 - i);
    std::string text = base64Encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(base64Decode(text), all);
}

TEST(Base64, RejectsBadLengthCharactersAndPadding) {
    // For the last row: "f" encodes as "Zg==", where g is 100000 and its low four bits are unused.
    // In "Zh==" h is 100001, which sets one of them, so the same byte would have two spellings.
    const std::string_view bad[] = {
        "Zg",     "Zg=",   "Zm9vY",                        // not a multiple of 4
        "Zm9v\n", "Zm 9v", "Zm9-",  "Zm9_",     "Zm9\x80", // outside the alphabet
        "====",   "Z===",  "Zg=a",  "Zg==Zm8=", "=Zm8",    // padding in the wrong place
        "Zh==",   "Zm9=",                                  // unused bits set
    };
    for (auto text : bad) EXPECT_FALSE(base64Decode(text)) << text;
    // The length is given because a plain literal would end at the NUL, leaving three characters
    // that fail for their length and not for the NUL.
    std::string withNul("Zm9\0", 4);
    EXPECT_FALSE(base64Decode(withNul));
}
