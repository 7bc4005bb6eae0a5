#pragma once
// What every ad shares: an id on the current runtime's network, its unit, and destruction.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"

namespace rt {

class AdNetwork;

class AdHandle {
public:
    virtual ~AdHandle() = default;
    AdHandle(const AdHandle&) = delete;
    AdHandle& operator=(const AdHandle&) = delete;

    int id() const { return id_; }
    const std::string& unitId() const { return unitId_; }
    bool destroyed() const { return destroyed_; }

protected:
    AdHandle(const char* kind, std::string unitId);
    // "interstitial #3"
    std::string name() const;
    // The network while its runtime lasts; null, with a log line naming the call, after.
    std::shared_ptr<AdNetwork> network(const char* call) const;
    // Records the destruction; false when it was already destroyed.
    bool markDestroyed();
    // Fires the event unless the ad is destroyed.
    template <class... A> void emit(const AdEvent<A...>& event, const A&... args) const {
        if (!destroyed()) event.fire(args...);
    }

private:
    const char* kind_;
    std::string unitId_;
    std::weak_ptr<AdNetwork> network_;
    int id_ = 0;
    std::atomic<bool> destroyed_{false};
};

} // namespace rt
