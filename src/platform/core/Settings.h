#pragma once
// The game's settings file: one JSON object of addresses and identifiers (feed host, store addresses,
// ad unit ids, app identifier, ...), read by top-level key. An absent key (or a null) gives the caller's
// default; a value of the wrong type gives the default and a log line. Safe from any thread.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Settings {
public:
    // The game's settings; tests may also make their own.
    static Settings& current();
    Settings();
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A file that loads replaces every setting; a missing or malformed one is logged and changes nothing.
    bool loadFile(const std::string& path);
    // As loadFile, for text in hand: malformed text is logged and changes nothing.
    void loadText(std::string_view json);

    std::string getString(const std::string& key, const std::string& def = "");
    // An integer JSON number within int range; 2.0 is not an int.
    int getInt(const std::string& key, int def = 0);
    // Any JSON number within the float range.
    float getFloat(const std::string& key, float def = 0.f);
    // Any JSON number.
    double getDouble(const std::string& key, double def = 0);
    // true or false only, not 0/1 or "true".
    bool getBool(const std::string& key, bool def = false);
    // An array of strings; absent or wrong gives an empty list.
    std::vector<std::string> getStrings(const std::string& key);

    // For tests and the runner.
    void set(const std::string& key, const std::string& value);
    void set(const std::string& key, const char* value);
    void set(const std::string& key, int value);
    void set(const std::string& key, float value);
    void set(const std::string& key, double value);
    void set(const std::string& key, bool value);
    void set(const std::string& key, const std::vector<std::string>& value);
    void clear();

private:
    bool load(std::string_view text, const std::string& source);
    // The value at key when it passes the check; null when absent, and logged when of the wrong type.
    nlohmann::json find(const std::string& key, const char* want, bool (*check)(const nlohmann::json&));

    std::mutex mutex_;
    std::unique_ptr<nlohmann::json> values_; // always an object
};

} // namespace rt
