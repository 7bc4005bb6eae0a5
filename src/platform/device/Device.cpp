#include "platform/device/Device.h"

#include <cstdio>

#include "platform/core/Limits.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/device/LinkFilter.h"

namespace rt {

namespace {
// Control bytes as \xNN, so that a refused link cannot break the log line.
std::string printable(const std::string& url) {
    std::string out;
    for (char c : clipped(url)) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7f) {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        }
    }
    return out;
}
} // namespace

Device::Device(World& runtime) : vibrator_([&runtime] { return runtime.uptimeNs(); }) {}

Device::~Device() = default;

bool Device::openLink(const std::string& url) {
    if (auto why = linkRefusal(url)) {
        refused_.push_back(url);
        // The link is quoted printable and cut short: it may hold anything.
        logLine(url.empty() ? "openLink: refused an empty link"
                            : "openLink: refused \"" + printable(url) + "\": " + *why);
        return false;
    }
    // The opener gets exactly what is recorded.
    opened_.push_back(url);
    return !opener_ || opener_->open(opened_.back());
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
