#pragma once
// The plain values that pass between the game and the ad network.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

// Whether requests are tagged as directed at children.
enum class ChildDirected { Unspecified, Yes, No };

struct AdTargetingConfig {
    ChildDirected childDirected = ChildDirected::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// "a,b,c", as calls are recorded.
inline std::string joinedWithCommas(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

// One ad request.
struct AdQuery {
    std::vector<std::string> keywords;
    AdQuery& addKeyword(std::string keyword) {
        keywords.push_back(std::move(keyword));
        return *this;
    }
};

// What went wrong with a load or a show.
struct AdError {
    std::string message;
};

// Revenue of one paid event.
struct AdValue {
    std::string currencyCode;
    int64_t value = 0;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

struct AdInitStatus {
    bool ready = true;
};

struct AdSize {
    static constexpr int kFullWidth = -1;
    bool anchoredAdaptive = false;
    int width = 320; // kFullWidth: the screen's width
    int height = 50;
    // Sized by the network for the current orientation at this width.
    static AdSize anchoredAdaptiveAt(int width) { return {true, width, 0}; }
};

enum class AdPosition { Top, Bottom };
enum class AdOrientation { Portrait, Landscape };
enum class AppState { Background, Foreground };

// "Background" or "Foreground".
inline const char* appStateName(AppState s) {
    return s == AppState::Background ? "Background" : "Foreground";
}

// A call the network refused at once (showing a destroyed banner).
class AdException : public std::runtime_error {
public:
    explicit AdException(const std::string& what) : std::runtime_error(what) {}
};

} // namespace rt
