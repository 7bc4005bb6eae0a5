#pragma once
// The runner's input script: one event a line, at a time in seconds.
//   0.5  press 640 360          pointer down at a screen point (pixels, origin bottom left)
//   0.6  move @Canvas/Knob      pointer to an object's world position
//   0.7  release
//   1.0  drag @shampoo @head 0.5   press, move each frame, release over 0.5 s
//   2.0  click @Canvas/Play     a UI click on the named object
//   3.0  back                   the device back key
// Paths with spaces are quoted: @"Main Camera". Blank lines and lines from '#' on are ignored.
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

// Parses the whole script; on a bad line returns nothing and sets error to "line N: why".
std::optional<std::vector<ScriptEvent>> parseInputScript(const std::string& text, std::string& error);

} // namespace runner
