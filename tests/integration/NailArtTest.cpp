/*
 * Plays the NailArt and Photo scenes with their own input scripts and compares the lines their
 * controllers log with an exact list. Because whole lists are compared, a missing, extra or
 * reordered step fails, not just a wrong one.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"

using namespace runner;

namespace {

// GAME_SOURCE_DIR must be a string literal set by the build; wrapping it in std::string makes the
// + a concatenation.
const std::string kScenes = std::string(GAME_SOURCE_DIR) + "/scenes";

// Plays the scene's own input script through the runner; its log.
std::string play(const std::string& scene, double seconds) {
    Options o;
    o.scenes = kScenes;
    o.open = scene;
    o.input = kScenes + "/" + scene + ".input";
    o.seconds = seconds;
    o.openLinks = false;
    // A strict run returns a nonzero status when faults were logged, so the status check below
    // covers them too.
    o.strict = true;
    PlatformFeed feed;
    std::ostringstream out;
    EXPECT_EQ(run(o, out, feed), 0) << out.str();
    return out.str();
}

// The controller's lines, without its prefix.
std::vector<std::string> linesOf(const std::string& log, const std::string& prefix) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
}

} // namespace

TEST(NailArtScene, TheSamplePlaysTheHandItemsTheTattooAndOneFinger) {
    std::string log = play("NailArt", 17);
    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    EXPECT_EQ(linesOf(log, "Level2Manager: "),
              (std::vector<std::string>{"bracelet applied 1", "tattoo pass done", "brush pass done",
                                        "finger 2 done"}))
        << log;
}

TEST(PhotoScene, TheSamplePlaysTwoBackgroundsAndTheCapture) {
    std::string log = play("Photo", 7);
    EXPECT_EQ(log.find("fault:"), std::string::npos) << log;
    // Two backgrounds are chosen, 0 and then 2, before the one capture.
    EXPECT_EQ(linesOf(log, "PictureManager: "),
              (std::vector<std::string>{"background 0", "background 2", "captured"}))
        << log;
}
