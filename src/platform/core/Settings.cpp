/*
 * Keeps one JSON object of settings and hands out typed values, or the caller's default. Both load
 * methods go through load, which checks the text in full before it replaces the old object as a
 * whole. The getters go through find, which copies one value out under the mutex, and convert that
 * copy with the lock already released.
 */
#include "platform/core/Settings.h"

#include "platform/core/Files.h"
#include "platform/core/Limits.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

namespace rt {

using nlohmann::json;

// Starts as an empty object, not a JSON null, so lookups work before anything is loaded.
Settings::Settings() : values_(std::make_unique<json>(json::object())) {}
Settings::~Settings() = default;

Settings& Settings::current() {
    static Settings settings;
    return settings;
}

bool Settings::loadFile(const std::string& path) {
    std::string why;
    auto text = readFileUpTo(path, kMaxDataFileBytes, why);
    if (!text) {
        logLine("Settings: \"" + path + "\": " + why);
        return false;
    }
    return load(*text, "\"" + path + "\"");
}

void Settings::loadText(std::string_view text) {
    load(text, "text");
}

bool Settings::load(std::string_view text, const std::string& source) {
    // Nesting is checked before the parser sees the text, so text that is too deep is refused
    // without being parsed.
    if (auto deep = jsonTooDeep(text)) {
        logLine("Settings: " + source + " is not valid settings: " + *deep);
        return false;
    }
    // Parsed without exceptions: a malformed file is an expected condition, not an error.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        logLine("Settings: " + source + " is not valid JSON");
        return false;
    }
    if (!parsed.is_object()) {
        logLine("Settings: " + source + " is not a JSON object");
        return false;
    }
    // Locked only now: parsing holds up no reader, and each failure above has returned with the
    // old values untouched.
    std::lock_guard lock(mutex_);
    *values_ = std::move(parsed);
    return true;
}

namespace {
std::string kindOf(const json& j) {
    std::string name = j.type_name();
    return (name == "array" || name == "object" ? "an " : "a ") + name;
}
} // namespace

json Settings::find(const std::string& key, const char* want, bool (*check)(const json&)) {
    std::lock_guard lock(mutex_);
    auto it = values_->find(key);
    // The returned nullptr becomes a JSON null, which the getters read as "use the default". An
    // absent key and a stored null therefore look alike and are not logged.
    if (it == values_->end() || it->is_null()) return nullptr;
    if (!check(*it)) {
        logLine("Settings: \"" + clipped(key) + "\" is " + kindOf(*it) + ", not " + want +
                "; using the default");
        return nullptr;
    }
    // A copy, not a reference, because another thread may replace the whole object once the lock
    // is released.
    return *it;
}

std::string Settings::getString(const std::string& key, const std::string& def) {
    json v = find(key, "a string", [](const json& j) { return j.is_string(); });
    return v.is_null() ? def : v.get<std::string>();
}

int Settings::getInt(const std::string& key, int def) {
    json v = find(key, "an int", [](const json& j) {
        // A whole number written with a point (2.0) parses as a float, and is not taken as an int.
        if (j.is_number_unsigned()) return j.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
        if (!j.is_number_integer()) return false;
        auto n = j.get<int64_t>();
        return n >= INT_MIN && n <= INT_MAX;
    });
    return v.is_null() ? def : static_cast<int>(v.get<int64_t>());
}

float Settings::getFloat(const std::string& key, float def) {
    json v = find(key, "a number within the float range",
                  [](const json& j) { return j.is_number() && std::fabs(j.get<double>()) <= FLT_MAX; });
    // The check has bounded the value, so narrowing to float cannot overflow: 1e39 gives the
    // default, while 0.1 is merely rounded.
    return v.is_null() ? def : v.get<float>();
}

double Settings::getDouble(const std::string& key, double def) {
    json v = find(key, "a number", [](const json& j) { return j.is_number(); });
    return v.is_null() ? def : v.get<double>();
}

bool Settings::getBool(const std::string& key, bool def) {
    json v = find(key, "true or false", [](const json& j) { return j.is_boolean(); });
    return v.is_null() ? def : v.get<bool>();
}

std::vector<std::string> Settings::getStrings(const std::string& key) {
    json v = find(key, "a list of strings", [](const json& j) {
        // One element that is not a string rejects the whole list; an empty array passes and gives
        // an empty list.
        if (!j.is_array()) return false;
        for (const auto& e : j)
            if (!e.is_string()) return false;
        return true;
    });
    return v.is_null() ? std::vector<std::string>{} : v.get<std::vector<std::string>>();
}

void Settings::set(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    (*values_)[key] = value;
}
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and ranks above making a std::string.
void Settings::set(const std::string& key, const char* value) {
    set(key, std::string(value));
}
void Settings::set(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    (*values_)[key] = value;
}
void Settings::set(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    (*values_)[key] = value;
}
void Settings::set(const std::string& key, double value) {
    std::lock_guard lock(mutex_);
    (*values_)[key] = value;
}
void Settings::set(const std::string& key, bool value) {
    std::lock_guard lock(mutex_);
    (*values_)[key] = value;
}
void Settings::set(const std::string& key, const std::vector<std::string>& value) {
    std::lock_guard lock(mutex_);
    (*values_)[key] = value;
}

void Settings::clear() {
    std::lock_guard lock(mutex_);
    *values_ = json::object();
}

} // namespace rt
