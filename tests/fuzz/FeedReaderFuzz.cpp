// libFuzzer target for the promotion feeds' reader: any body, either entry path, 1 to 5 fields.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/promo/FeedReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    int fields = 1 + data[0] % 5;
    std::string_view path = data[0] & 0x80 ? "//data/game1" : "//data/game";
    std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    game::FeedRead read = game::readFeed(body, path, fields);
    for (const auto& entry : read.entries)
        if (static_cast<int>(entry.size()) != fields) __builtin_trap();
    return 0;
}
