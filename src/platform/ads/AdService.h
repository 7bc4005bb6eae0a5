#pragma once
// The ad network's entry points: configuration, start-up and the ad inspector. Callbacks run
// on the network's thread; hand them to the frame with runOnMainThread.
#include <functional>
#include <optional>

#include "platform/ads/AdTypes.h"

namespace rt {

class AdService {
public:
    // Kept for the game to set; full-screen ads pause the game whatever it says, as on the phones
    // the game is made for.
    static void setAppPauseOnBackground(bool on);
    static void setRequestConfig(const AdTargetingConfig& config);
    static void initialize(std::function<void(const AdInitStatus&)> done);
    // done gets the error, or none once the inspector opened.
    static void openAdInspector(std::function<void(const std::optional<AdError>&)> done);
};

} // namespace rt
