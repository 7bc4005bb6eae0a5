#pragma once
// Runner options for a sample scene of scenes/ played by its script, with a fresh store file of
// the test's own, links logged, not opened, and faults failing the run; and such a run played
// through the runner's own feed.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformFeed.h"
#include "Runner.h"
#include "platform/store/KeyStore.h"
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
    o.strict = true; // a sample that faults fails its test
    return o;
}

struct Played {
    int status = -1;
    std::string log;
    std::unique_ptr<rt::KeyStore> store;
};

// The run, its log and its store afterwards; `look` sees the runtime after every frame.
inline Played playRun(const Options& o, const RunObserver& look = {}) {
    PlatformFeed feed;
    std::ostringstream out;
    Played r;
    r.status = run(o, out, feed, look);
    r.log = out.str();
    r.store = rt::KeyStore::open(o.store);
    return r;
}

inline Played playSample(const std::string& open, const std::string& script, double seconds,
                         const std::string& storeName, const RunObserver& look = {}) {
    return playRun(sampleRun(open, script, seconds, storeName), look);
}

// True when the log holds these lines in this order (others may come between).
inline bool inOrder(const std::string& log, const std::vector<std::string>& wanted) {
    std::istringstream in(log);
    size_t next = 0;
    for (std::string line; next < wanted.size() && std::getline(in, line);)
        if (line == wanted[next]) ++next;
    return next == wanted.size();
}

} // namespace runner::test
