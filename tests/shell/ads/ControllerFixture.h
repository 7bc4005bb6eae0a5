#pragma once
// A scene with the ad network controller, its units set and answering at once, the network's
// start-up held until a test lets it answer, and a probe on the controller's four bound events.
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/core/LocalTime.h"
#include "platform/core/Settings.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Schema.h"
#include "shell/ads/AdNetworkController.h"
#include "support/SceneFixture.h"

namespace game::test {

struct AdEventProbe : rt::SceneScript {
    std::vector<std::string> calls;
    void Loaded() { calls.push_back("Loaded"); }
    void Failed() { calls.push_back("FailedToLoad"); }
    void Opening() { calls.push_back("Opening"); }
    void Closed() { calls.push_back("Closed"); }
    static void describe(rt::Schema& s) {
        s.method("Loaded", &AdEventProbe::Loaded)
            .method("Failed", &AdEventProbe::Failed)
            .method("Opening", &AdEventProbe::Opening)
            .method("Closed", &AdEventProbe::Closed);
    }
};

class ControllerFixture {
public:
    rt::test::SceneFixture f;
    rt::AdNetwork& net = f.runtime.service<rt::AdNetwork>();
    AdEventProbe& probe = *f.object("probe").with<AdEventProbe>();
    AdNetworkController* ads = nullptr;

    // With launch false the network never reports ready, so nothing is requested by itself.
    explicit ControllerFixture(bool launch = true) {
        rt::Registry::instance().add<AdEventProbe>("AdEventProbe");
        rt::Registry::instance().add<AdNetworkController>("AdNetworkController");
        rt::Settings& s = rt::Settings::current();
        s.set("adBannerUnit", "banner");
        s.set("adInterstitialUnit", "inter");
        s.set("adRewardedUnit", "rewarded");
        s.set("adRewardedInterstitialUnit", "rewardedInter");
        s.set("adAppOpenUnit", "appOpen");
        s.set("adTestDevices", std::vector<std::string>{"SIMULATOR", "device-1"});
        s.set("adKeyword", "kids");
        for (const char* unit : {"banner", "inter", "rewarded", "rewardedInter", "appOpen"}) script(unit);
        net.setInitSeconds(launch ? 0 : 1e6);
    }
    ~ControllerFixture() {
        rt::Settings::current().clear();
        rt::setLocalClock(nullptr);
    }

    // Loads answer at once; a full-screen ad stays 1 s on screen.
    void script(const std::string& unit, rt::AdLoadOutcome load = rt::AdLoadOutcome::Fill,
                bool clicked = false, std::string showError = "") {
        rt::AdScript a;
        a.load = load;
        a.loadSeconds = 0;
        a.showSeconds = 1;
        a.clicked = clicked;
        a.showError = std::move(showError);
        net.script(unit, a);
    }
    void start(bool settleNow = true) {
        ads = &*f.object("Ads").with<AdNetworkController>();
        for (auto [event, method] : {std::pair{&ads->OnAdLoadedEvent, "Loaded"},
                                     {&ads->OnAdFailedToLoadEvent, "Failed"},
                                     {&ads->OnAdOpeningEvent, "Opening"},
                                     {&ads->OnAdClosedEvent, "Closed"}})
            event->add(probe.object(), "AdEventProbe", method);
        if (settleNow) settle();
    }
    // Frames enough for the network to answer what is due and the frame to take it.
    void settle() { f.run(3); }

    // The log from here on.
    void mark() { mark_ = f.log().size(); }
    std::vector<std::string> since() const {
        auto all = f.log();
        return {all.begin() + static_cast<long>(std::min(mark_, all.size())), all.end()};
    }
    std::vector<std::string> callsSince(size_t from) const {
        auto all = net.calls();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }

private:
    size_t mark_ = 0;
};

} // namespace game::test
