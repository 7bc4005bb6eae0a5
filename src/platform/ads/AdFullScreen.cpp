/*
 * Loads and shows full-screen ads by playing the script of their unit on the network's thread.
 * startLoad stores the script and schedules the answer; present later checks the ad's state and
 * schedules the opening and closing events. The mutex guards the script and both flags, and is
 * released before handlers run.
 */
#include "platform/ads/AdFullScreen.h"

#include "platform/ads/AdNetwork.h"

namespace rt {

bool AdFullScreen::canShow() const {
    std::lock_guard lock(mutex_);
    return loaded_ && !shown_ && !destroyed();
}

void AdFullScreen::destroy() {
    if (!markDestroyed()) return;
    for (AdEvent<>* e : {&opened, &closed, &impression, &clicked}) e->clear();
    failedToShow.clear();
    paid.clear();
}

// Without a network it returns early and the answer is never called.
void AdFullScreen::startLoad(std::shared_ptr<AdFullScreen> ad, const AdQuery& query,
                             const std::string& detail,
                             std::function<void(bool, std::optional<AdError>)> answer) {
    auto net = ad->network("load");
    if (!net) return;
    net->record("load " + ad->name() + " unit=" + ad->unitId() + detail +
                " keywords=" + joinedWithCommas(query.keywords));
    AdScript s = net->scriptFor(ad->unitId());
    {
        std::lock_guard lock(ad->mutex_);
        ad->script_ = s;
    }
    net->after(s.loadSeconds, [ad, s, answer = std::move(answer)] {
        auto loaded = [&ad] {
            std::lock_guard lock(ad->mutex_);
            ad->loaded_ = true;
        };
        switch (s.load) {
        case AdLoadOutcome::Fill:
            // Marked before answering, so the callback can show the ad right away.
            loaded();
            return answer(true, std::nullopt);
        // Gives both an ad and an error, while Empty gives neither, so callers must test the ad
        // itself.
        case AdLoadOutcome::FailWithAd:
            loaded();
            return answer(true, AdError{s.loadError});
        case AdLoadOutcome::Fail:
            return answer(false, AdError{s.loadError});
        case AdLoadOutcome::Timeout:
            return answer(false, AdError{"Request timed out."});
        case AdLoadOutcome::Empty:
            return answer(false, std::nullopt);
        }
    });
}

void AdFullScreen::present(std::function<void(const AdReward&)> onReward) {
    auto net = network("show");
    if (!net) return;
    net->record("show " + name());
    auto self = shared_from_this();
    AdNetwork* n = net.get(); // the network outlives every job on its thread
    std::string failure;
    AdScript s;
    {
        // Checking and setting shown_ under one lock lets only one of two simultaneous shows
        // succeed. A refused show leaves shown_ as it was, so showing too early doesn't use up the
        // ad.
        std::lock_guard lock(mutex_);
        s = script_;
        if (destroyed())
            failure = "The ad has been destroyed.";
        else if (!loaded_)
            failure = "The ad is not loaded.";
        else if (shown_)
            failure = "The ad has already been shown.";
        else if (!s.showError.empty())
            failure = s.showError;
        else
            shown_ = true;
    }
    if (!failure.empty()) {
        // Reported through a job, so the handler runs on the network's thread and not inside the
        // caller's show.
        n->after(0, [self, failure] { self->emit(self->failedToShow, AdError{failure}); });
        return;
    }
    n->after(0, [self, n, s] {
        self->emit(self->opened);
        n->overlayOpened();
        self->emit(self->impression);
        self->emit(self->paid, s.paid);
        if (s.clicked) self->emit(self->clicked);
    });
    n->after(s.showSeconds, [self, n, s, onReward = std::move(onReward)] {
        // The reward comes before closed and is dropped if the ad was destroyed while showing;
        // overlayClosed below runs either way.
        if (onReward && !self->destroyed()) onReward(s.reward);
        self->emit(self->closed);
        n->overlayClosed();
    });
}

} // namespace rt
