#include "platform/device/Device.h"

#include <cctype>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"

namespace rt {

namespace {
// Only what a browser or the store app opens; file:, intent:, javascript: and the like could
// reach local files or run code.
bool schemeAllowed(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme;
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "market";
}
} // namespace

Device::Device(World& runtime) : vibrator_([&runtime] { return runtime.uptimeNs(); }) {}

Device::~Device() = default;

bool Device::openLink(const std::string& url) {
    if (url.empty()) {
        refused_.push_back(url);
        logLine("openLink: refused an empty link");
        return false;
    }
    if (!schemeAllowed(url)) {
        refused_.push_back(url);
        logLine("openLink: refused \"" + url + "\": only http, https and market links open");
        return false;
    }
    opened_.push_back(url);
    return !opener_ || opener_->open(url);
}

std::string Device::appIdentifier() const {
    return Settings::current().getString("appIdentifier");
}

bool openLink(const std::string& url) {
    return World::current().service<Device>().openLink(url);
}
std::string appIdentifier() {
    return World::current().service<Device>().appIdentifier();
}
void quitApp() {
    World::current().service<Device>().quitApp();
}
void vibrateOnce() {
    World::current().service<Device>().vibrateOnce();
}
Vibrator& vibrator() {
    return World::current().service<Device>().vibrator();
}

} // namespace rt
