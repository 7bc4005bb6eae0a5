/*
 * Gives, for an ad format and a callback, the line to log and the bound event that goes with it.
 * Both enums index the table directly, so the order of their values is part of the data. A null
 * line marks a callback the format does not have; an event of None means the line stands alone.
 * Only the banner row ties load results to events, while the other formats have events just for
 * opening and closing.
 */
#include "shell/ads/AdCallbackTable.h"

namespace game {

namespace {

using E = AdBoundEvent;
// Must equal the number of AdCallback values. If it is raised without filling a row, the missing
// cells become a null line with None.
constexpr int kCallbacks = 9;

// Rows in the order of AdFormat, columns in the order of AdCallback. The texts are the ones the
// game has always written, misspellings included.
constexpr AdCallbackRow kTable[][kCallbacks] = {
    {
        {"Banner ad failed to load with error: ", E::FailedToLoad},
        {nullptr, E::None},
        {"Banner ad loaded.", E::Loaded},
        {"Banner ad opening.", E::Opening},
        {"Banner ad closed.", E::Closed},
        {nullptr, E::None},
        {nullptr, E::None},
        {nullptr, E::None},
        {"Banner ad received a paid event.", E::None},
    },
    {
        {"Interstitial ad failed to load with error: ", E::None},
        {"Interstitial ad failed to load.", E::None},
        {"Interstitial ad loaded.", E::None},
        {"Interstitial ad opening.", E::Opening},
        {"Interstitial ad closed.", E::Closed},
        {"Interstitial ad recorded an impression.", E::None},
        {"Interstitial ad recorded a click.", E::None},
        {"Interstitial ad failed to show with error: ", E::None},
        {"Interstitial ad received a paid event.", E::None},
    },
    {
        {"Rewarded ad failed to load with error: ", E::None},
        {"Rewarded ad failed to load.", E::None},
        {"Rewarded ad loaded.", E::None},
        {"Rewarded ad opening.", E::Opening},
        {"Rewarded ad closed.", E::Closed},
        {"Rewarded ad recorded an impression.", E::None},
        {"Rewarded ad recorded a click.", E::None},
        {"Rewarded ad failed to show with error: ", E::None},
        {"Rewarded ad received a paid event.", E::None},
    },
    {
        {"Rewarded intersitial ad failed to load with error: ", E::None},
        {"Rewarded intersitial ad failed to load.", E::None},
        {"Rewarded interstitial ad loaded.", E::None},
        {"Rewarded intersitial ad opening.", E::Opening},
        {"Rewarded intersitial ad closed.", E::Closed},
        {"Rewarded intersitial ad recorded an impression.", E::None},
        {"Rewarded intersitial ad recorded a click.", E::None},
        {"Rewarded intersitial ad failed to show with error: ", E::None},
        {"Rewarded intersitial ad received a paid event.", E::None},
    },
    {
        {"App open ad failed to load with error: ", E::None},
        {"App open ad failed to load.", E::None},
        {"App Open ad loaded. Please background the app and return.", E::None},
        {"App open ad opened.", E::Opening},
        {"App open ad closed.", E::Closed},
        {"App open ad recorded an impression.", E::None},
        {"App open ad recorded a click.", E::None},
        {"App open ad failed to show with error: ", E::None},
        {"App open ad received a paid event.", E::None},
    },
};

} // namespace

AdCallbackRow adCallbackRow(AdFormat format, AdCallback callback) {
    // Neither index is checked, so both must be declared enum values. Interstitial is 1 and Closed
    // is 4, which picks "Interstitial ad closed." with E::Closed.
    return kTable[static_cast<int>(format)][static_cast<int>(callback)];
}

std::string adPaidLine(AdFormat format, const rt::AdValue& value) {
    // Every format has a Paid text, so line is not null here. The std::string around it makes the
    // plus signs join text, which two plain char pointers cannot do.
    return std::string(adCallbackRow(format, AdCallback::Paid).line) + " (currency: " + value.currencyCode +
           ", value: " + std::to_string(value.value);
}

} // namespace game
