#pragma once
// The full-screen formats' common part: loading, showing once, the six events, destroy.
// Events fire on the network's thread; after destroy() none fire.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdHandle.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/AdTypes.h"

namespace rt {

// A load's answer, on the network's thread: the ad or none, an error or none.
template <class T> using AdLoadCallback = std::function<void(std::shared_ptr<T>, std::optional<AdError>)>;

class AdFullScreen : public AdHandle, public std::enable_shared_from_this<AdFullScreen> {
public:
    AdEvent<> opened, closed, impression, clicked;
    AdEvent<AdError> failedToShow;
    AdEvent<AdValue> paid;

    // Loaded, not shown yet and not destroyed.
    bool canShow() const;
    // Its events stop at once. A showing ad stays on screen for its time, so the game resumes.
    void destroy();

protected:
    // Only the formats' load makes ads.
    struct Key {
        explicit Key() = default;
    };
    AdFullScreen(const char* kind, std::string unitId) : AdHandle(kind, std::move(unitId)) {}

    template <class T>
    static void loadAd(std::shared_ptr<T> ad, const AdQuery& query, const std::string& detail,
                       AdLoadCallback<T> done) {
        startLoad(ad, query, detail, [ad, done = std::move(done)](bool withAd, std::optional<AdError> error) {
            if (done) done(withAd ? ad : nullptr, std::move(error));
        });
    }
    // Shows the ad; onReward (may be empty) gets the reward just before the ad closes.
    void present(std::function<void(const AdReward&)> onReward);

private:
    static void startLoad(std::shared_ptr<AdFullScreen> ad, const AdQuery& query, const std::string& detail,
                          std::function<void(bool, std::optional<AdError>)> answer);
    mutable std::mutex mutex_;
    AdScript script_;
    bool loaded_ = false;
    bool shown_ = false;
};

} // namespace rt
