/*
 * Adds the interstitial format to AdFullScreen, which does the loading and showing.
 */
#pragma once
// A full-screen ad between two screens.
#include <memory>
#include <string>

#include "platform/ads/AdFullScreen.h"

namespace rt {

class AdInterstitial : public AdFullScreen {
public:
    // Key is protected, so code outside the ad classes must go through load.
    AdInterstitial(Key, std::string unitId) : AdFullScreen("interstitial", std::move(unitId)) {}
    static void load(const std::string& unitId, const AdQuery& query, AdLoadCallback<AdInterstitial> done);
    void show() { present(nullptr); }
};

} // namespace rt
