#pragma once
// The runner: loads a folder of scenes and a settings file, opens a scene, runs frames headless
// at a fixed rate, feeds an input script and prints the log.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rt {
class Runtime;
}

namespace runner {

// A key written to the run's store before the first scene is built.
struct KeyPreset {
    std::string key;
    bool isInt = false;
    int intValue = 0;
    std::string text;
};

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
    bool openLinks = true;          // with the desktop's opener; otherwise logged as "link: <url>"
    bool strict = false;            // a run that logged a fault exits kFaulted
    std::vector<KeyPreset> presets; // in the order given
    bool help = false;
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

// Called after every frame with the frames run so far, and once more at the end (atEnd), with the
// live runtime: integration tests check object state through it.
using RunObserver = std::function<void(rt::Runtime& runtime, int frame, bool atEnd)>;

// Exit statuses.
constexpr double kMaxFps = 1000;
enum Status {
    kOk = 0,
    kLoadError = 2,
    kBadInput = 3,
    kCaptureFailed = 4,
    kSceneNotOpened = 5,
    kFaulted = 6,
    kStoreFailed = 7,
    kBadOption = 64
};

// Runs the game; returns the process exit status.
int run(const Options& options, std::ostream& out, InputFeed& feed, const RunObserver& observer = {});

// The command: options, then the run; usage on out for --help, on err for a bad option.
int runCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err, InputFeed& feed);

} // namespace runner
