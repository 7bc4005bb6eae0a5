#pragma once
// A full-screen ad that rewards the player for watching it.
#include <memory>
#include <string>

#include "platform/ads/AdFullScreen.h"

namespace rt {

class AdRewarded : public AdFullScreen {
public:
    AdRewarded(Key, std::string unitId) : AdFullScreen("rewarded", std::move(unitId)) {}
    static void load(const std::string& unitId, const AdQuery& query, AdLoadCallback<AdRewarded> done);
    // onReward runs on the network's thread, just before the ad closes.
    void show(std::function<void(const AdReward&)> onReward) { present(std::move(onReward)); }
};

} // namespace rt
