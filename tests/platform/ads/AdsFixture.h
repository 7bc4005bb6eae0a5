#pragma once
// A scene with the ad network, and callbacks written the way the game writes them: each notes the
// thread it runs on and hands its work to the frame with runOnMainThread.
#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdFullScreen.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdService.h"
#include "platform/ads/AppStateWatcher.h"
#include "platform/core/MainThread.h"
#include "platform/reflect/Schema.h"
#include "support/SceneFixture.h"

namespace rt::test {

struct Ticker : SceneScript {
    int frames = 0, ticks = 0;
    void onFrame() override { ++frames; }
    void Tick() { ++ticks; }
    static void describe(Schema& s) { s.method("Tick", &Ticker::Tick); }
};

class AdsFixture {
public:
    SceneFixture f;
    AdNetwork& ads = f.runtime.service<AdNetwork>();
    Ticker& ticker = f.object("ticker").with<Ticker>().part();
    // What reached the frame, in order. Frame thread only.
    std::vector<std::string> events;

    AdsFixture() { f.start(); }

    std::function<void()> handOver(std::string what) {
        return [this, what] {
            noteThread();
            runOnMainThread([this, what] { events.push_back(what); });
        };
    }
    template <class T> std::function<void(const T&)> handOverWith(std::string what) {
        return [this, what](const T& v) { handOver(what + " " + textOf(v))(); };
    }
    // Keeps a loaded ad in slot, on the frame.
    template <class T> AdLoadCallback<T> keepIn(std::shared_ptr<T>& slot, std::string label) {
        return [this, &slot, label](std::shared_ptr<T> ad, std::optional<AdError> error) {
            noteThread();
            runOnMainThread([this, &slot, label, ad, error] {
                events.push_back(label + (ad ? " ad" : " no ad") + (error ? ", " + error->message : ""));
                slot = ad;
            });
        };
    }
    void watch(AdFullScreen& ad, const std::string& label) {
        ad.opened.add(handOver(label + " opened"));
        ad.closed.add(handOver(label + " closed"));
        ad.impression.add(handOver(label + " impression"));
        ad.clicked.add(handOver(label + " clicked"));
        ad.failedToShow.add(handOverWith<AdError>(label + " failedToShow"));
        ad.paid.add(handOverWith<AdValue>(label + " paid"));
    }
    void watchAppState() { AppStateWatcher::subscribe(handOverWith<AppState>("app")); }

    // Every callback so far ran off the frame thread.
    bool allOffTheFrameThread() {
        std::lock_guard lock(mutex_);
        return !threads_.empty() && std::none_of(threads_.begin(), threads_.end(),
                                                 [this](std::thread::id t) { return t == frameThread_; });
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
    // An ad unit that answers at once and shows for the given seconds.
    std::string quickUnit(const std::string& unit, double showSeconds = 1, bool clicked = false) {
        AdScript s;
        s.loadSeconds = 0;
        s.showSeconds = showSeconds;
        s.clicked = clicked;
        ads.script(unit, s);
        return unit;
    }

private:
    static std::string textOf(const AdError& e) { return e.message; }
    static std::string textOf(const AdValue& v) { return v.currencyCode + " " + std::to_string(v.value); }
    static std::string textOf(AppState s) { return appStateName(s); }
    void noteThread() {
        std::lock_guard lock(mutex_);
        threads_.push_back(std::this_thread::get_id());
    }
    std::mutex mutex_;
    std::vector<std::thread::id> threads_;
    std::thread::id frameThread_ = std::this_thread::get_id();
};

} // namespace rt::test
