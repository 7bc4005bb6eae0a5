#pragma once
// An interstitial that rewards the player for watching it.
#include <memory>
#include <string>

#include "platform/ads/AdFullScreen.h"

namespace rt {

class AdRewardedInterstitial : public AdFullScreen {
public:
    AdRewardedInterstitial(Key, std::string unitId)
        : AdFullScreen("rewarded interstitial", std::move(unitId)) {}
    static void load(const std::string& unitId, const AdQuery& query,
                     AdLoadCallback<AdRewardedInterstitial> done);
    // onReward runs on the network's thread, just before the ad closes.
    void show(std::function<void(const AdReward&)> onReward) { present(std::move(onReward)); }
};

} // namespace rt
