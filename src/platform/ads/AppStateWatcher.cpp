/*
 * Adds the handler to the current network's appStateChanged; without a network the handler is
 * dropped.
 */
#include "platform/ads/AppStateWatcher.h"

#include "platform/ads/AdNetwork.h"

namespace rt {

void AppStateWatcher::subscribe(std::function<void(AppState)> onChange) {
    if (auto net = AdNetwork::current("AppStateWatcher::subscribe"))
        net->appStateChanged.add(std::move(onChange));
}

} // namespace rt
