#pragma once
// A banner slot at the edge of the screen. It shows itself once loaded, until hidden or
// destroyed. Events fire on the network's thread; after destroy() none fire.
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdHandle.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/AdTypes.h"

namespace rt {

class AdBanner : public AdHandle, public std::enable_shared_from_this<AdBanner> {
    struct Key {
        explicit Key() = default;
    };

public:
    AdBanner(Key, std::string unitId, AdSize size, AdPosition position);
    static std::shared_ptr<AdBanner> create(const std::string& unitId, AdSize size, AdPosition position);

    AdEvent<> loaded;
    AdEvent<AdError> failedToLoad;
    // The player tapped the banner and its page covers the game, then closed it.
    AdEvent<> fullScreenOpened, fullScreenClosed;
    AdEvent<AdValue> paid;

    void load(const AdQuery& query);
    // Throws AdException once the banner is destroyed.
    void show();
    void hide();
    void destroy();
    // Loaded and neither hidden nor destroyed.
    bool visible() const;

private:
    void answer(const AdScript& s);

    mutable std::mutex mutex_;
    bool loaded_ = false;
    bool hidden_ = false;
};

} // namespace rt
