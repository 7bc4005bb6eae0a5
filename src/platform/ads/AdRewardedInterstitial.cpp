/*
 * Creates the ad before its load is answered and hands it to loadAd, which takes over the
 * callback.
 */
#include "platform/ads/AdRewardedInterstitial.h"

namespace rt {

void AdRewardedInterstitial::load(const std::string& unitId, const AdQuery& query,
                                  AdLoadCallback<AdRewardedInterstitial> done) {
    loadAd(std::make_shared<AdRewardedInterstitial>(Key{}, unitId), query, "", std::move(done));
}

} // namespace rt
