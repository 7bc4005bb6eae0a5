/*
 * A log held in memory for the whole process behind one mutex, plus the text forms of flags and
 * numbers. A line stays until clearLog and is also passed to the echo function when one is set.
 */
#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <mutex>

namespace rt {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::function<void(const std::string&)> echo;
};
LogState& state() {
    static LogState s;
    return s;
}
} // namespace

void logLine(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.emplace_back(text);
    // Called with the mutex held, so the echo must not call back into the log: std::mutex is not
    // recursive.
    if (s.echo) s.echo(s.lines.back());
}

std::vector<std::string> logLines() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Copied under the lock, so the caller can walk the result while other threads log.
    return s.lines;
}

void clearLog() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void setLogEcho(std::function<void(const std::string&)> echo) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = std::move(echo);
}

std::string toText(bool v) {
    return v ? "True" : "False";
}
std::string toText(int v) {
    return std::to_string(v);
}

namespace {
template <class F> std::string shortestText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same value of
    // type F, so 0.1f gives 0.1.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    return s == "-0" ? "0" : s;
}
} // namespace

std::string toText(double v) {
    return shortestText(v);
}
std::string toText(float v) {
    return shortestText(v);
}

} // namespace rt
