#pragma once
// How the simulated network answers one ad unit: tests set it, the settings file gives the rest.
#include <string>

#include "platform/ads/AdTypes.h"

namespace rt {

enum class AdLoadOutcome {
    Fill,       // the ad, no error
    Fail,       // no ad, loadError
    Timeout,    // no ad, a timeout error
    Empty,      // neither an ad nor an error
    FailWithAd, // an ad and loadError at once
};

struct AdScript {
    AdLoadOutcome load = AdLoadOutcome::Fill;
    // Seconds of uptime until the load answers, and a full-screen ad's (or a tapped banner's) time on screen.
    double loadSeconds = 0.5;
    double showSeconds = 5;
    std::string loadError = "No fill.";
    // When set, showing fails with it.
    std::string showError;
    // The player taps the ad while it shows.
    bool clicked = false;
    AdValue paid{"USD", 1000};
    AdReward reward{"coins", 10};
};

} // namespace rt
