// The settings file: any text loads or is refused with one line; the getters give values of
// their type for every key the game reads (numbers finite, ints whole).
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::clearLog();
    rt::Settings s;
    s.loadText({reinterpret_cast<const char*>(data), size});
    FUZZ_CHECK(rt::logLines().size() <= 1, "more than one line for a load");
    for (const char* key : {"firstScene", "fixedDeltaTime", "screenWidth", "screenHeight", "appIdentifier",
                            "developerPage", "storePage", "storeDetailsPrefix", "feedHost", "testDevices"}) {
        (void)s.getString(key, "d");
        (void)s.getInt(key, 7);
        FUZZ_CHECK(std::isfinite(s.getFloat(key, 0.5f)), "a float that is not finite");
        FUZZ_CHECK(std::isfinite(s.getDouble(key, 0.5)), "a double that is not finite");
        (void)s.getBool(key, false);
        (void)s.getStrings(key);
    }
    for (const auto& line : rt::logLines()) FUZZ_CHECK(line.size() < 1024, "an unbounded log line");
    return 0;
}
