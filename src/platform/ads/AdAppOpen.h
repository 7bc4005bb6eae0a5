#pragma once
// A full-screen ad shown when the player comes back to the app.
#include <memory>
#include <string>

#include "platform/ads/AdFullScreen.h"

namespace rt {

class AdAppOpen : public AdFullScreen {
public:
    AdAppOpen(Key, std::string unitId) : AdFullScreen("app open", std::move(unitId)) {}
    static void load(const std::string& unitId, AdOrientation orientation, const AdQuery& query,
                     AdLoadCallback<AdAppOpen> done);
    void show() { present(nullptr); }
};

} // namespace rt
