/*
 * Creates an interstitial and passes it to the shared loading, with no extra request detail.
 */
#include "platform/ads/AdInterstitial.h"

namespace rt {

void AdInterstitial::load(const std::string& unitId, const AdQuery& query,
                          AdLoadCallback<AdInterstitial> done) {
    loadAd(std::make_shared<AdInterstitial>(Key{}, unitId), query, "", std::move(done));
}

} // namespace rt
