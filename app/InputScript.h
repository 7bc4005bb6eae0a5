#pragma once
// The runner's input script: one event a line, at a time in seconds.
//   0.5  press 640 360          pointer down at a screen point (pixels, origin bottom left)
//   0.6  move @Canvas/Knob      pointer to an object's world position
//   0.7  release
//   1.0  drag @shampoo @head 0.5   press, move each frame, release over 0.5 s
//   2.0  click @Canvas/Play     a UI click on the named object
//   3.0  back                   the device back key
//   await-scene level2 10       ends a section: the next one starts when "level2" opens
//   include common/tools.input  the lines of that script, here (relative to this file)
// Paths with spaces are quoted: @"Main Camera". Blank lines and lines from '#' on are ignored.
// Times, durations and coordinates are finite numbers.
//
// Sections: the lines before the first await-scene form the first section, timed from the first
// frame. Once every event of a section has been fed, the runner watches for the next opening of
// the awaited scene; the section after the await-scene then starts, its times counted from the
// start of that scene's first frame. The optional limit is game seconds from the start of the
// watch. Within a section, lines may come in any time order: they are played in time order, and
// lines of the same time in the order written (an included script's lines where it stands).
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct ScriptPoint {
    bool set = false;   // a release may leave it out: where the pointer is
    std::string object; // an object path, or empty for a screen point
    float x = 0, y = 0;
};

struct ScriptEvent {
    enum class Kind { Press, Move, Release, Drag, Click, Back };
    double time = 0;
    Kind kind = Kind::Press;
    ScriptPoint from, to;
    double duration = 0;
    int line = 0;
};

struct ScriptSection {
    // The await-scene line that starts this section; empty for the first section.
    std::string awaitScene;
    double limit = -1; // seconds; negative when the line gives none
    int line = 0;
    std::string file;                // the file of the await-scene line; empty for the script itself
    std::vector<ScriptEvent> events; // in time order
};

struct InputScript {
    std::vector<ScriptSection> sections; // never empty
};

// Parses the whole script; `path` is where it came from (includes are relative to it, errors
// name it). On a bad line returns nothing and sets error to "line N: why", prefixed with the
// file ("dir/a.input: line N: why") when the script has a path or the line is in an include.
std::optional<InputScript> parseInputScript(const std::string& text, std::string& error,
                                            const std::string& path = "");
// Reads and parses the script at path.
std::optional<InputScript> loadInputScript(const std::string& path, std::string& error);

} // namespace runner
