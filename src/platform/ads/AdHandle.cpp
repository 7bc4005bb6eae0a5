/*
 * Ties an ad to the network current at its construction, through a weak pointer that doesn't
 * prolong the network's life.
 */
#include "platform/ads/AdHandle.h"

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"

namespace rt {

// Without a network the id stays 0, which network() later uses to keep quiet.
AdHandle::AdHandle(const char* kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {
    if (auto net = AdNetwork::current(kind)) {
        network_ = net;
        id_ = net->newId();
    }
}

std::string AdHandle::name() const {
    return std::string(kind_) + " #" + std::to_string(id_);
}

std::shared_ptr<AdNetwork> AdHandle::network(const char* call) const {
    auto net = network_.lock();
    // An ad made without a runtime was logged when it was made.
    if (!net && id_ != 0)
        logLine("ads: " + std::string(call) + " of " + name() + " after the network ended; ignored");
    return net;
}

bool AdHandle::markDestroyed() {
    // The atomic exchange lets one caller alone do the cleanup, even across threads.
    if (destroyed_.exchange(true)) return false;
    if (auto net = network_.lock()) {
        net->record("destroy " + name());
        net->recordDestroyed(id_);
    }
    return true;
}

} // namespace rt
