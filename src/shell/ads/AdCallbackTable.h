#pragma once
// What the ad network controller writes and invokes for each callback of each ad format.
#include <string>

#include "platform/ads/AdTypes.h"

namespace game {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

enum class AdCallback {
    LoadFailed, // a load result with an error (the error's message follows the line)
    LoadEmpty,  // a load result with neither an error nor an ad
    Loaded,
    Opened,
    Closed,
    Impression,
    Clicked,
    FailedToShow, // the error's message follows the line
    Paid,         // the text of the paid line
};

// The bound event of the controller that a callback invokes after its line.
enum class AdBoundEvent { None, Loaded, FailedToLoad, Opening, Closed };

struct AdCallbackRow {
    const char* line; // null: the format has no such callback
    AdBoundEvent event;
};

AdCallbackRow adCallbackRow(AdFormat format, AdCallback callback);

// "<paid text> (currency: USD, value: 1000", as the network's revenue reports are logged.
std::string adPaidLine(AdFormat format, const rt::AdValue& value);

} // namespace game
