/*
 * Builds addresses from settings and opens them; openAppPage relies on appPageLink.
 */
#include "shell/helpers/AppLinks.h"

#include "platform/core/Settings.h"
#include "platform/device/Device.h"

namespace game {

std::string appPageLink(const std::string& prefixSetting) {
    // Joined with nothing between, so the prefix must bring its own separator.
    return rt::Settings::current().getString(prefixSetting) + rt::appIdentifier();
}

void openAppPage(const std::string& prefixSetting) {
    rt::openLink(appPageLink(prefixSetting));
}

void openSettingLink(const std::string& setting) {
    rt::openLink(rt::Settings::current().getString(setting));
}

} // namespace game
