#include "platform/device/Device.h"

#include <cctype>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"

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

Device::Device(Runtime& runtime) : vibrator_([&runtime] { return runtime.uptimeNs(); }) {}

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
    return runtime().service<Device>().openLink(url);
}
std::string appIdentifier() {
    return runtime().service<Device>().appIdentifier();
}
void quitApp() {
    runtime().service<Device>().quitApp();
}
void vibrateOnce() {
    runtime().service<Device>().vibrateOnce();
}
Vibrator& vibrator() {
    return runtime().service<Device>().vibrator();
}

} // namespace rt
