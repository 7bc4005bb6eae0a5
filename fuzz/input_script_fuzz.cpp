// The runner's input script: parsing never crashes; a parsed script has finite, non-negative
// times in order within each section and finite points; a refusal names its line, bounded.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Relative includes resolve in an empty folder of our own (not by changing the working
    // folder, which libFuzzer's own paths are relative to).
    static const std::string path = [] {
        auto dir = std::filesystem::temp_directory_path() / "input-script-fuzz";
        std::filesystem::create_directories(dir);
        return (dir / "fuzz.input").string();
    }();
    std::string error;
    auto script =
        runner::parseInputScript(std::string(reinterpret_cast<const char*>(data), size), error, path);
    if (!script) {
        FUZZ_CHECK(error.find(": line ") != std::string::npos, error.substr(0, 80));
        FUZZ_CHECK(error.size() < 1024, "an unbounded message");
        return 0;
    }
    FUZZ_CHECK(!script->sections.empty(), "no section");
    for (const auto& section : script->sections) {
        double last = 0;
        for (const auto& e : section.events) {
            FUZZ_CHECK(std::isfinite(e.time) && e.time >= last, "times");
            FUZZ_CHECK(std::isfinite(e.duration) && e.duration >= 0, "duration");
            for (const auto* p : {&e.from, &e.to})
                FUZZ_CHECK(std::isfinite(p->x) && std::isfinite(p->y), "a point");
            last = e.time;
        }
    }
    return 0;
}
