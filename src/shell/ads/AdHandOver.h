#pragma once
// The ad network calls back on its own thread. handOver wraps such a callback: its arguments are
// copied to the frame with runOnMainThread, and the work runs there, in the order the network
// called, while the controller lives.
#include "platform/core/MainThread.h"
#include "platform/core/Ref.h"
#include "shell/ads/AdNetworkController.h"

namespace game {

template <class F> auto handOver(rt::Ref<AdNetworkController> controller, F work) {
    return [controller, work](const auto&... args) {
        rt::runOnMainThread([controller, work, args...] {
            if (controller.alive()) work(*controller, args...);
        });
    };
}

} // namespace game
