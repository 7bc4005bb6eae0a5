#pragma once
// The simulated ad network inside the runtime. It answers on a thread of its own, like a real
// one, after delays counted on the runtime's uptime: in phase 1 each frame moves its clock to the
// frame's uptime and waits while it delivers what is due, so runs replay exactly. Handlers run on
// that thread and reach game state only through runOnMainThread. While a full-screen ad shows
// (or the system sends the app away) the app counts as in the background and the runtime pauses
// the game.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdWorker.h"
#include "platform/core/RuntimeService.h"

namespace rt {

class World;

class AdNetwork : public RuntimeService {
public:
    // How long the frame (or flush) waits for the network before it logs and goes on.
    static constexpr std::chrono::milliseconds kSettleLimit{5000};

    explicit AdNetwork(World& runtime);
    // Stops the thread; what has not been delivered is dropped.
    ~AdNetwork() override;

    void frameStart() override;
    bool runsWhilePaused() const override { return true; }

    // The current runtime's network; null, with a log line naming the call, without one.
    static std::shared_ptr<AdNetwork> current(const char* call);

    // --- Tests and the runner -----------------------------------------------------------------
    // How loads and shows of a unit go. Units without a script follow the settings: adsLoadSeconds,
    // adsShowSeconds, adsFailingUnits, adsTimeoutUnits (answering after adsTimeoutSeconds),
    // adsShowFailUnits.
    void script(const std::string& unitId, AdScript script);
    AdScript scriptFor(const std::string& unitId) const;
    // Seconds until initialize answers (else the setting adsInitSeconds), and the inspector's error
    // (empty: it opens).
    void setInitSeconds(double seconds);
    void setInspectorError(std::string error);
    // Blocks until every callback due by now has been delivered. False (and logged) on the time limit.
    bool flush();
    // Sends the app to the background or brings it back, as the system would.
    void setAppInBackground(bool on);
    bool inBackground() const;
    // Every call the game made ("load interstitial #1 unit=... keywords=..."), and the ids of the
    // ads it destroyed, in order.
    std::vector<std::string> calls() const;
    std::vector<int> destroyed() const;
    AdTargetingConfig requestConfig() const;
    bool pauseOnBackground() const;

    // --- The service and the formats --------------------------------------------------------
    void setPauseOnBackground(bool on);
    void setRequestConfig(AdTargetingConfig config);
    double initSeconds() const;
    std::string inspectorError() const;
    int newId();
    void record(std::string call);
    void recordDestroyed(int id);
    // Runs the job on the network's thread after the given seconds of uptime.
    void after(double seconds, std::function<void()> job);
    // On the network's thread: a full-screen ad opens or closes.
    void overlayOpened() { changeBackground(1, std::nullopt); }
    void overlayClosed() { changeBackground(-1, std::nullopt); }
    AdEvent<AppState> appStateChanged;

private:
    void changeBackground(int overlays, std::optional<bool> system);

    World& runtime_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0); // handles in current() share it
    mutable std::mutex mutex_;
    std::map<std::string, AdScript> scripts_;
    std::optional<double> initSeconds_;
    std::string inspectorError_;
    std::vector<std::string> calls_;
    std::vector<int> destroyed_;
    AdTargetingConfig requestConfig_;
    bool pauseOnBackground_ = false;
    int overlays_ = 0;
    bool systemBackground_ = false;
    int nextId_ = 0;
    bool pausing_ = false; // frame thread only
    AdWorker worker_;      // last: its thread stops first
};

} // namespace rt
