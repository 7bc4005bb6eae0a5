/*
 * Turns the text of an input script into sections of timed events. Each line is split into tokens,
 * then becomes an event of the last section, opens a new section, or pulls in another file. An
 * included file goes through the same Parser recursively, so its events and sections land in the
 * one shared script. The first failure stops the parse at every level. Events are sorted by time
 * only after the whole text has been read.
 */
#include "InputScript.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/core/Files.h"
#include "platform/core/Limits.h"

namespace runner {

namespace {

// Splits at spaces, tabs and carriage returns. Quotes may open anywhere in a token and are
// dropped, so @"Main Camera" gives the one token @Main Camera, and "" gives an empty token, which
// callers must expect.
std::vector<std::string> tokenize(const std::string& line, std::string& error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Seen only where a token would start: in a#b or inside quotes the # is part of the token.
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

// Finite numbers only: from_chars also reads "nan" and "inf".
bool number(const std::string& s, double& out) {
    // The end pointer must reach the end of the text, so "1.5s" is refused rather than read as
    // 1.5.
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && std::isfinite(out);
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
    // Narrowing a double outside the float range is undefined, so it is refused before the casts.
    if (std::fabs(x) > FLT_MAX || std::fabs(y) > FLT_MAX) {
        error = "the point " + rt::clipped(t[i]) + " " + rt::clipped(t[i + 1]) + " is beyond the float range";
        return false;
    }
    p.set = true;
    p.x = static_cast<float>(x);
    p.y = static_cast<float>(y);
    i += 2;
    return true;
}

// t must hold at least one token. i walks over the tokens an event uses, so whatever is left at
// the end is an error: "0.5 back now" stops with i at 2 of 3 and names "now".
bool parseLine(const std::vector<std::string>& t, ScriptEvent& e, std::string& error) {
    if (!number(t[0], e.time) || e.time < 0) {
        error = "the time \"" + rt::clipped(t[0]) + "\" is not a number of seconds";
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
        // With no point, from.set stays false and the player releases at the pointer's current
        // place.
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
    } else if (verb == "await-scene" || verb == "include") {
        error = verb + " takes no time";
        return false;
    } else {
        error = "unknown event \"" + rt::clipped(verb) + "\"";
        return false;
    }
    if (i != t.size()) {
        error = "unexpected \"" + rt::clipped(t[i]) + "\"";
        return false;
    }
    return true;
}

namespace fs = std::filesystem;

// Reads a script and the scripts it includes into sections, in the order written.
class Parser {
public:
    InputScript script;
    std::string error;

    // Events go to the last section, so one has to exist before the first line is read.
    Parser() { script.sections.emplace_back(); }

    // `file` names the script in messages and is the base of its includes; `nested` for includes.
    bool parse(const std::string& text, const std::string& file, bool nested) {
        std::istringstream in(text);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            std::string why;
            auto tokens = tokenize(line, why);
            if (why.empty() && !tokens.empty()) oneLine(tokens, n, file, nested, why);
            if (!error.empty()) return false; // from an included script, with its own file
            if (!why.empty()) {
                error = (file.empty() ? "" : file + ": ") + "line " + std::to_string(n) + ": " + why;
                return false;
            }
        }
        return true;
    }

    // Registers the outermost script, so that an include leading back to it is found as a cycle.
    void enter(const std::string& file) { open_.push_back(file); }

private:
    void oneLine(const std::vector<std::string>& t, int n, const std::string& file, bool nested,
                 std::string& why) {
        if (t[0] == "await-scene") return awaitScene(t, n, nested ? file : "", why);
        if (t[0] == "include") return include(t, file, why);
        ScriptEvent e;
        e.line = n;
        // An await-scene in an included file also changes which section is last, so lines after
        // the include belong to that new section.
        if (parseLine(t, e, why)) script.sections.back().events.push_back(e);
    }
    void awaitScene(const std::vector<std::string>& t, int n, const std::string& file, std::string& why) {
        ScriptSection s;
        s.line = n;
        s.file = file;
        if (t.size() < 2 || t.size() > 3 || t[1].empty()) {
            why = "expected \"await-scene <name> [seconds]\"";
            return;
        }
        s.awaitScene = t[1];
        // 0 is a valid limit; only the negative default means none.
        if (t.size() == 3 && (!number(t[2], s.limit) || s.limit < 0)) {
            why = "the limit \"" + rt::clipped(t[2]) + "\" is not a number of seconds";
            return;
        }
        script.sections.push_back(std::move(s));
    }

    void include(const std::vector<std::string>& t, const std::string& from, std::string& why) {
        if (t.size() != 2 || t[1].empty()) {
            why = "expected \"include <file>\"";
            return;
        }
        // "dir/a.input" including "common/b.input" reads "dir/common/b.input"; an absolute path
        // replaces the base.
        std::string file = (fs::path(from).parent_path() / t[1]).string();
        std::error_code ec;
        // Stays as the reason when the file test fails, since the read is then skipped.
        std::string cause = "not a file";
        auto text = fs::is_regular_file(file, ec) ? rt::readFileUpTo(file, rt::kMaxDataFileBytes, cause)
                                                  : std::nullopt;
        if (!text) {
            why = "cannot read " + rt::clipped(file) + " (" + cause + ")";
            return;
        }
        // The same file under any name (a link, "..") is a cycle.
        for (const std::string& o : open_)
            if (fs::equivalent(o, file, ec)) {
                why = "include cycle: " + file + " is already being read";
                return;
            }
        // Popped after the read, so open_ holds just the current chain and one file may be
        // included several times in a row.
        open_.push_back(file);
        // The result can be ignored: a failure stays in error, which the calling parse checks
        // after each line.
        parse(*text, file, true);
        open_.pop_back();
    }

    std::vector<std::string> open_; // the files being read, outermost first
};

} // namespace

std::optional<InputScript> parseInputScript(const std::string& text, std::string& error,
                                            const std::string& path) {
    Parser p;
    if (!path.empty()) p.enter(path);
    if (!p.parse(text, path, false)) {
        error = p.error;
        return std::nullopt;
    }
    // A stable sort keeps the written order of equal times: 2.0 a, 1.0 b, 2.0 c becomes b, a, c.
    // Sections are sorted apart, as their times count from different starts. The player relies on
    // this order, since it stops at the first event not yet due.
    for (ScriptSection& s : p.script.sections)
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return std::move(p.script);
}

std::optional<InputScript> loadInputScript(const std::string& path, std::string& error) {
    std::string cause;
    auto text = rt::readFileUpTo(path, rt::kMaxDataFileBytes, cause);
    if (!text) {
        error = "cannot read " + path + " (" + cause + ")";
        return std::nullopt;
    }
    return parseInputScript(*text, error, path);
}

} // namespace runner
