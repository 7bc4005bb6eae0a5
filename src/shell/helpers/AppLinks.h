#pragma once
// The store and web links that screens open: addresses are settings.
#include <string>

namespace game {

// This app's page: the address prefix under the setting, followed by the app's identifier.
std::string appPageLink(const std::string& prefixSetting);
// Opens that page.
void openAppPage(const std::string& prefixSetting);
// Opens the address under the setting as it stands.
void openSettingLink(const std::string& setting);

} // namespace game
