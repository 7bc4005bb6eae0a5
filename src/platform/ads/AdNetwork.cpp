/*
 * Keeps the ad network's state and runs its answers on a worker whose clock moves only when a
 * frame passes it the runtime's uptime. Loads, shows and start-up queue their answers through
 * after(), and flush() blocks the caller while the due ones run. Open overlays and the system's
 * flag together decide whether the app is in the background, and frameStart() turns that into the
 * runtime's pause. The mutex guards what the frame and the worker both touch.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"

namespace rt {

AdNetwork::AdNetwork(World& runtime) : runtime_(runtime) {}

AdNetwork::~AdNetwork() {
    // Ends the thread before any member goes, since queued jobs can hold a bare pointer to this
    // network.
    worker_.stop();
}

void AdNetwork::frameStart() {
    // The order matters: the clock moves first so that this frame's jobs are due, and the
    // background is read after they ran, so an ad that opens now pauses the game in this same
    // frame.
    worker_.advanceTo(runtime_.uptimeNs());
    flush();
    // Only on a change, so that the network leaves a pause set by others alone.
    bool background = inBackground();
    if (background != pausing_) runtime_.setPausedByOverlay(pausing_ = background);
}

std::shared_ptr<AdNetwork> AdNetwork::current(const char* call) {
    AdNetwork* network = World::exists() ? World::current().findService<AdNetwork>() : nullptr;
    if (!network) {
        logLine(std::string("ads: ") + call + " without a runtime; ignored");
        return nullptr;
    }
    // Shares the token's life: a handle that outlives the runtime reads as gone.
    return std::shared_ptr<AdNetwork>(network->token_, network);
}

void AdNetwork::script(const std::string& unitId, AdScript script) {
    std::lock_guard lock(mutex_);
    scripts_[unitId] = std::move(script);
}

AdScript AdNetwork::scriptFor(const std::string& unitId) const {
    {
        std::lock_guard lock(mutex_);
        // A script replaces the settings as a whole; a scripted unit is not looked up in the lists
        // below.
        if (auto it = scripts_.find(unitId); it != scripts_.end()) return it->second;
    }
    Settings& settings = Settings::current();
    auto listed = [&](const char* key) {
        auto units = settings.getStrings(key);
        return std::find(units.begin(), units.end(), unitId) != units.end();
    };
    AdScript s;
    s.loadSeconds = settings.getFloat("adsLoadSeconds", static_cast<float>(s.loadSeconds));
    s.showSeconds = settings.getFloat("adsShowSeconds", static_cast<float>(s.showSeconds));
    if (listed("adsFailingUnits")) s.load = AdLoadOutcome::Fail;
    // Tested after the failing units, so a unit in both lists times out, and its wait replaces
    // adsLoadSeconds.
    if (listed("adsTimeoutUnits")) {
        s.load = AdLoadOutcome::Timeout;
        s.loadSeconds = settings.getFloat("adsTimeoutSeconds", 10.f);
    }
    if (listed("adsShowFailUnits")) s.showError = "The ad could not be shown.";
    return s;
}

void AdNetwork::setInitSeconds(double seconds) {
    std::lock_guard lock(mutex_);
    initSeconds_ = seconds;
}

double AdNetwork::initSeconds() const {
    std::lock_guard lock(mutex_);
    // Tests whether a value was set, not its size, so a set 0 is used as it is and does not fall
    // back to the setting.
    return initSeconds_ ? *initSeconds_ : Settings::current().getFloat("adsInitSeconds", 0.1f);
}

void AdNetwork::setInspectorError(std::string error) {
    std::lock_guard lock(mutex_);
    inspectorError_ = std::move(error);
}

std::string AdNetwork::inspectorError() const {
    std::lock_guard lock(mutex_);
    return inspectorError_;
}

bool AdNetwork::flush() {
    if (worker_.settle(kSettleLimit)) return true;
    logLine("ads: the network did not settle in time");
    return false;
}

void AdNetwork::setAppInBackground(bool on) {
    // Queued like an ad's own answers, so the change happens on the network's thread during a
    // flush.
    after(0, [this, on] { changeBackground(0, on); });
}

bool AdNetwork::inBackground() const {
    std::lock_guard lock(mutex_);
    return overlays_ > 0 || systemBackground_;
}

// overlays is a step to add to the count, and an empty system leaves the system's flag as it was.
void AdNetwork::changeBackground(int overlays, std::optional<bool> system) {
    bool before, now;
    {
        std::lock_guard lock(mutex_);
        // Both reasons count as one state: if an ad closes while the system still holds the app in
        // the background, before and now are both true and nothing fires.
        before = overlays_ > 0 || systemBackground_;
        // A close without an open stays at 0, so the next open still counts as 1.
        overlays_ = std::max(0, overlays_ + overlays);
        if (system) systemBackground_ = *system;
        now = overlays_ > 0 || systemBackground_;
    }
    // Fired with the lock released, because a handler may call back into methods that take this
    // same non-recursive mutex.
    if (before != now) appStateChanged.fire(now ? AppState::Background : AppState::Foreground);
}

std::vector<std::string> AdNetwork::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<int> AdNetwork::destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

AdTargetingConfig AdNetwork::requestConfig() const {
    std::lock_guard lock(mutex_);
    return requestConfig_;
}

bool AdNetwork::pauseOnBackground() const {
    std::lock_guard lock(mutex_);
    return pauseOnBackground_;
}

void AdNetwork::setPauseOnBackground(bool on) {
    std::lock_guard lock(mutex_);
    pauseOnBackground_ = on;
}

void AdNetwork::setRequestConfig(AdTargetingConfig config) {
    std::lock_guard lock(mutex_);
    requestConfig_ = std::move(config);
}

int AdNetwork::newId() {
    std::lock_guard lock(mutex_);
    return ++nextId_;
}

void AdNetwork::record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void AdNetwork::recordDestroyed(int id) {
    std::lock_guard lock(mutex_);
    destroyed_.push_back(id);
}

void AdNetwork::after(double seconds, std::function<void()> job) {
    // Counts from the worker's clock, which stands still between frames: 0.5 s asked for at 2 s
    // falls due at 2.5 s and waits for the first flush at or past that.
    worker_.schedule(worker_.now() + secondsToNs(std::max(0.0, seconds)), std::move(job));
}

} // namespace rt
