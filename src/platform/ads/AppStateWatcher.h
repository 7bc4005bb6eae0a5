#pragma once
// Tells when the app goes to the background (a full-screen ad covers it, or the system sends it
// away) and when it comes back. Handlers run on the ad network's thread.
#include <functional>

#include "platform/ads/AdTypes.h"

namespace rt {

class AppStateWatcher {
public:
    // For the current runtime's life.
    static void subscribe(std::function<void(AppState)> onChange);
};

} // namespace rt
