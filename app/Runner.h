#pragma once
// The runner: loads a folder of scenes and a settings file, opens a scene, runs frames headless
// at a fixed rate, feeds an input script and prints the log.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/core/Math.h"

namespace runner {

struct Options {
    std::string scenes = "scenes";
    std::string settings; // default: <scenes>/settings.json when it exists
    std::string open;     // default: the setting "firstScene", else "menu"
    std::string input;
    std::string store; // key-store file; in memory when empty
    std::string capture;
    int frames = -1;
    double seconds = -1;
    double fps = 60;
    uint64_t seed = 42;
    bool openLinks = true; // with the desktop's opener; otherwise only logged
};

// Reads the command line; on a bad option returns nothing and sets error.
std::optional<Options> parseArgs(int argc, const char* const* argv, std::string& error);
std::string usage();

// What the input script drives; the real one talks to the pointer and the back key.
class InputFeed {
public:
    virtual ~InputFeed() = default;
    // The screen point of an active object's world position.
    virtual std::optional<rt::Vec2> screenPointOf(const std::string& objectPath) = 0;
    virtual void pointerDown(rt::Vec2 screen) = 0;
    virtual void pointerMove(rt::Vec2 screen) = 0;
    virtual void pointerUp(rt::Vec2 screen) = 0;
    virtual bool clickUi(const std::string& objectPath) = 0;
    virtual void backKey() = 0;
};

// Runs the game; returns the process exit status (0, or 2 on a load error, 3 on a bad input line).
int run(const Options& options, std::ostream& out, InputFeed& feed);

} // namespace runner
