/*
 * Creates the rewarded ad up front and hands it to loadAd with the query and callback.
 */
#include "platform/ads/AdRewarded.h"

namespace rt {

void AdRewarded::load(const std::string& unitId, const AdQuery& query, AdLoadCallback<AdRewarded> done) {
    loadAd(std::make_shared<AdRewarded>(Key{}, unitId), query, "", std::move(done));
}

} // namespace rt
