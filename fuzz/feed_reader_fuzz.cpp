// The promotion feeds' reader, as the game calls it: any body, either entry path, 1 to 5 fields
// (chosen by the first byte); every entry it gives has exactly that many fields.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "shell/promo/FeedReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    rt::clearLog();
    const int fields = 1 + data[0] % 5;
    const std::string_view path = data[0] & 0x80 ? "//data/game1" : "//data/game";
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const game::FeedRead read = game::readFeed(body, path, fields);
    for (const auto& entry : read.entries)
        FUZZ_CHECK(static_cast<int>(entry.size()) == fields, "an entry with another number of fields");
    return 0;
}
