#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace runner {

namespace {

std::vector<std::string> tokenize(const std::string& line, std::string& error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string tok;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '"') {
                size_t end = line.find('"', i + 1);
                if (end == std::string::npos) {
                    error = "unclosed quote";
                    return {};
                }
                tok += line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                tok += line[i++];
            }
        }
        out.push_back(tok);
    }
    return out;
}

bool number(const std::string& s, double& out) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// A point is "@path" or two numbers; advances i past it.
bool point(const std::vector<std::string>& t, size_t& i, ScriptPoint& p, std::string& error) {
    if (i >= t.size()) {
        error = "a point is missing";
        return false;
    }
    if (t[i].starts_with("@")) {
        p.set = true;
        p.object = t[i].substr(1);
        if (p.object.empty()) {
            error = "an object path is empty";
            return false;
        }
        ++i;
        return true;
    }
    double x, y;
    if (i + 1 >= t.size() || !number(t[i], x) || !number(t[i + 1], y)) {
        error = "expected a screen point \"x y\" or an object \"@path\"";
        return false;
    }
    p.set = true;
    p.x = static_cast<float>(x);
    p.y = static_cast<float>(y);
    i += 2;
    return true;
}

bool parseLine(const std::vector<std::string>& t, ScriptEvent& e, std::string& error) {
    if (!number(t[0], e.time) || e.time < 0) {
        error = "the time \"" + t[0] + "\" is not a number of seconds";
        return false;
    }
    if (t.size() < 2) {
        error = "an event is missing";
        return false;
    }
    const std::string& verb = t[1];
    size_t i = 2;
    using K = ScriptEvent::Kind;
    if (verb == "press" || verb == "move") {
        e.kind = verb == "press" ? K::Press : K::Move;
        if (!point(t, i, e.from, error)) return false;
    } else if (verb == "release") {
        e.kind = K::Release;
        if (i < t.size() && !point(t, i, e.from, error)) return false;
    } else if (verb == "drag") {
        e.kind = K::Drag;
        if (!point(t, i, e.from, error) || !point(t, i, e.to, error)) return false;
        if (i >= t.size() || !number(t[i], e.duration) || e.duration < 0) {
            error = "a drag needs its duration in seconds";
            return false;
        }
        ++i;
    } else if (verb == "click") {
        e.kind = K::Click;
        if (i >= t.size() || !t[i].starts_with("@") || t[i].size() < 2) {
            error = "a click needs an object \"@path\"";
            return false;
        }
        e.from.object = t[i++].substr(1);
    } else if (verb == "back") {
        e.kind = K::Back;
    } else {
        error = "unknown event \"" + verb + "\"";
        return false;
    }
    if (i != t.size()) {
        error = "unexpected \"" + t[i] + "\"";
        return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<ScriptEvent>> parseInputScript(const std::string& text, std::string& error) {
    std::vector<ScriptEvent> events;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string why;
        auto tokens = tokenize(line, why);
        if (!why.empty()) {
            error = "line " + std::to_string(n) + ": " + why;
            return std::nullopt;
        }
        if (tokens.empty()) continue;
        ScriptEvent e;
        e.line = n;
        if (!parseLine(tokens, e, why)) {
            error = "line " + std::to_string(n) + ": " + why;
            return std::nullopt;
        }
        events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return events;
}

} // namespace runner
