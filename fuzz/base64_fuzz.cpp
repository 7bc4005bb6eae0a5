// Base64: decoding never crashes; an accepted text is exactly what encoding its bytes gives, and
// any bytes encode to a text that decodes back to them.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/codec/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto bytes = rt::base64Decode(text)) FUZZ_CHECK(rt::base64Encode(*bytes) == text, "not canonical");
    const std::string encoded = rt::base64Encode({data, size});
    auto back = rt::base64Decode(encoded);
    FUZZ_CHECK(back && back->size() == size && std::equal(back->begin(), back->end(), data), "no round trip");
    return 0;
}
