/*
 * Turns the game's static calls into recorded calls on the current network. Each entry point looks
 * the network up first; without one it returns early and a callback passed in never runs.
 * Configuration is stored at once, while initialize and the inspector queue their answers with
 * after(), so these arrive during a flush.
 */
#include "platform/ads/AdService.h"

#include "platform/ads/AdNetwork.h"

namespace rt {

namespace {
const char* childDirectedName(ChildDirected c) {
    switch (c) {
    case ChildDirected::Yes:
        return "yes";
    case ChildDirected::No:
        return "no";
    case ChildDirected::Unspecified:
        break;
    }
    return "unspecified";
}
} // namespace

void AdService::setAppPauseOnBackground(bool on) {
    if (auto net = AdNetwork::current("setAppPauseOnBackground")) {
        net->record(std::string("setAppPauseOnBackground ") + (on ? "on" : "off"));
        net->setPauseOnBackground(on);
    }
}

void AdService::setRequestConfig(const AdTargetingConfig& config) {
    auto net = AdNetwork::current("setRequestConfig");
    if (!net) return;
    net->record(std::string("setRequestConfig childDirected=") + childDirectedName(config.childDirected) +
                " testDevices=" + joinedWithCommas(config.testDeviceIds));
    net->setRequestConfig(config);
}

void AdService::initialize(std::function<void(const AdInitStatus&)> done) {
    auto net = AdNetwork::current("initialize");
    if (!net) return;
    net->record("initialize");
    // The delay is read here, so a later setInitSeconds does not move an answer already queued.
    net->after(net->initSeconds(), [done = std::move(done)] {
        // Callers may pass no callback; calling an empty std::function would throw.
        if (done) done(AdInitStatus{});
    });
}

void AdService::openAdInspector(std::function<void(const std::optional<AdError>&)> done) {
    auto net = AdNetwork::current("openAdInspector");
    if (!net) return;
    net->record("openAdInspector");
    // Copied now, so the answer reports the error as it stood at the call.
    std::string error = net->inspectorError();
    net->after(0, [done = std::move(done), error] {
        if (done) done(error.empty() ? std::nullopt : std::optional<AdError>(AdError{error}));
    });
}

} // namespace rt
