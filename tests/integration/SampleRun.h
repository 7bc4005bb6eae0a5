#pragma once
// Runner options for a sample scene of scenes/ played by its script, with a fresh store file of
// the test's own and links logged, not opened.
#include <filesystem>
#include <string>

#include "Runner.h"
#include "support/TempPath.h"

namespace runner::test {

inline const std::string kSampleScenes = std::string(GAME_SOURCE_DIR) + "/scenes";

inline Options sampleRun(const std::string& open, const std::string& script, double seconds,
                         const std::string& storeName) {
    Options o;
    o.scenes = kSampleScenes;
    o.open = open;
    o.input = kSampleScenes + "/" + script;
    o.seconds = seconds;
    o.store = rt::test::tempPath(storeName);
    std::filesystem::remove(o.store);
    o.openLinks = false;
    return o;
}

} // namespace runner::test
