#pragma once
// The game's plain-text log: one line per call, no levels. Safe from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

void logLine(std::string_view text);

// Every line written so far (tests read it), and an optional echo (the runner prints it).
std::vector<std::string> logLines();
void clearLog();
void setLogEcho(std::function<void(const std::string&)> echo);

// The game's text forms of values: "True"/"False", decimal ints, shortest round-trip floats.
std::string toText(bool v);
std::string toText(int v);
std::string toText(double v);
std::string toText(float v);
inline std::string toText(const std::string& v) {
    return v;
}
inline std::string toText(const char* v) {
    return v;
}

} // namespace rt
