/*
 * Reads clips from scene JSON under strict checks and passes their events to an object's scripts.
 * A clip is built in a local value and moved to the target at the end, so a failed read leaves the
 * target as it was. The events come out sorted by time, which ClipCursor needs to walk them with a
 * single index.
 */
#include "platform/anim/AnimClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace rt {

using nlohmann::json;

namespace {

Value constantFrom(const json& j) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    // Must come before the general number test, which integers pass too: 3 stays an int, while 3.0
    // becomes a float.
    if (j.is_number_integer()) return toInt32(j, "an integer");
    if (j.is_number()) return toFloat(j, "a number");
    if (j.is_string()) return j.get<std::string>();
    badField("a bool, number or string constant", j);
}

float readTime(const json& j, const char* what) {
    const std::string expected = std::string("a time in seconds (") + what + ")";
    float t = toFloat(j, expected);
    // Zero is allowed, for an event at the very start or a clip without length.
    if (t < 0) badField(expected, j);
    return t;
}

AnimEvent readEvent(const json& j) {
    if (!j.is_object() || !j.contains("time") || !j.contains("method") || !j["method"].is_string())
        badField("an event {\"time\", \"method\", \"arg\"}", j);
    // A misspelled key such as "args" fails here; otherwise the event would silently lose its
    // argument.
    for (auto& [key, value] : j.items())
        if (key != "time" && key != "method" && key != "arg")
            throw LoadError("unknown event key \"" + key + "\"");
    AnimEvent e;
    e.time = readTime(j["time"], "event time");
    e.method = j["method"].get<std::string>();
    if (j.contains("arg")) e.arg = constantFrom(j["arg"]);
    return e;
}

} // namespace

void sendAnimEvent(SceneObject& object, const AnimEvent& event) {
    World::current().sendToObject(object, event.method, event.arg);
}

void FieldCodec<AnimClip>::read(AnimClip& v, const json& j, LoadContext&) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        badField("a clip with a \"name\"", j);
    AnimClip clip;
    clip.name = j["name"].get<std::string>();
    for (auto& [key, value] : j.items()) {
        if (key == "name") continue;
        if (key == "length") {
            clip.length = readTime(value, "clip length");
        } else if (key == "loop") {
            if (!value.is_boolean()) badField("a bool", value);
            clip.loop = value.get<bool>();
        } else if (key == "events") {
            if (!value.is_array()) badField("an array of events", value);
            for (const auto& e : value) clip.events.push_back(readEvent(e));
        } else {
            throw LoadError("unknown clip key \"" + key + "\"");
        }
    }
    // Waits until all keys are read, because "events" may come before "length". An event exactly
    // at the end passes: with length 0.5, one at 0.5 is kept and one at 0.6 fails. Without a
    // "length" the clip has length 0, so only events at 0 fit.
    for (const auto& e : clip.events)
        if (e.time > clip.length)
            throw LoadError("event \"" + e.method + "\" at " + toText(e.time) +
                            " s is past the end of clip \"" + clip.name + "\" (" + toText(clip.length) +
                            " s)");
    // Stable, so events at the same time keep their order from the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    v = std::move(clip);
}

} // namespace rt
