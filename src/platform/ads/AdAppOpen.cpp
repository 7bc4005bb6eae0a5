/*
 * Starts loading an app open ad, adding the orientation to the recorded request; any value but
 * Portrait is written as landscape.
 */
#include "platform/ads/AdAppOpen.h"

namespace rt {

void AdAppOpen::load(const std::string& unitId, AdOrientation orientation, const AdQuery& query,
                     AdLoadCallback<AdAppOpen> done) {
    const char* detail =
        orientation == AdOrientation::Portrait ? " orientation=portrait" : " orientation=landscape";
    loadAd(std::make_shared<AdAppOpen>(Key{}, unitId), query, detail, std::move(done));
}

} // namespace rt
