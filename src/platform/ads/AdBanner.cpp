/*
 * Plays a banner's life from the script its network holds for the unit. load asks for that script
 * and schedules answer, which fires the load result and, for a scripted tap, the opening and
 * closing of the full-screen page. show and hide only flip a flag, which visible combines with the
 * load result and destruction.
 */
#include "platform/ads/AdBanner.h"

#include "platform/ads/AdNetwork.h"

namespace rt {

namespace {
// A fixed 320 by 50 banner at the top gives " size=320x50 position=top"; a full-width adaptive one
// at the bottom gives " size=anchored adaptive full width position=bottom".
std::string describe(const AdSize& size, AdPosition position) {
    std::string width = size.width == AdSize::kFullWidth ? "full width" : std::to_string(size.width);
    std::string text = size.anchoredAdaptive ? "anchored adaptive " + width
                                             : std::to_string(size.width) + "x" + std::to_string(size.height);
    return " size=" + text + " position=" + (position == AdPosition::Top ? "top" : "bottom");
}
} // namespace

AdBanner::AdBanner(Key, std::string unitId, AdSize size, AdPosition position)
    : AdHandle("banner", std::move(unitId)) {
    if (auto net = network("create"))
        net->record("create " + name() + " unit=" + this->unitId() + describe(size, position));
}

std::shared_ptr<AdBanner> AdBanner::create(const std::string& unitId, AdSize size, AdPosition position) {
    return std::make_shared<AdBanner>(Key{}, unitId, size, position);
}

void AdBanner::load(const AdQuery& query) {
    auto net = network("load");
    if (!net) return;
    net->record("load " + name() + " keywords=" + joinedWithCommas(query.keywords));
    // Checked after recording, so a load on a destroyed banner is still recorded but gets no
    // answer.
    if (destroyed()) return;
    AdScript s = net->scriptFor(unitId());
    // The job owns a reference, so the banner lives until its answer even if the game drops it.
    net->after(s.loadSeconds, [self = shared_from_this(), s] { self->answer(s); });
}

// Failures leave loaded_ as it was, so a failed reload doesn't hide a banner that loaded earlier.
void AdBanner::answer(const AdScript& s) {
    switch (s.load) {
    case AdLoadOutcome::Fill:
        break;
    case AdLoadOutcome::Timeout:
        return emit(failedToLoad, AdError{"Request timed out."});
    case AdLoadOutcome::Empty:
        return emit(failedToLoad, AdError{"No fill."});
    case AdLoadOutcome::Fail:
    case AdLoadOutcome::FailWithAd:
        return emit(failedToLoad, AdError{s.loadError});
    }
    {
        std::lock_guard lock(mutex_);
        loaded_ = true;
    }
    // Fired with the mutex released, because a handler may call visible, which takes it.
    emit(loaded);
    emit(paid, s.paid);
    // A handler of the events just fired may have destroyed the banner.
    if (!s.clicked || destroyed()) return;
    auto net = network("tap");
    if (!net) return;
    AdNetwork* n = net.get(); // the network outlives every job on its thread
    emit(fullScreenOpened);
    n->overlayOpened();
    n->after(s.showSeconds, [self = shared_from_this(), n] {
        self->emit(self->fullScreenClosed);
        // Runs even if the banner was destroyed meanwhile, to balance overlayOpened.
        n->overlayClosed();
    });
}

void AdBanner::show() {
    if (destroyed()) throw AdException(name() + " is destroyed");
    if (auto net = network("show")) net->record("show " + name());
    std::lock_guard lock(mutex_);
    hidden_ = false;
}

void AdBanner::hide() {
    if (destroyed()) return;
    if (auto net = network("hide")) net->record("hide " + name());
    std::lock_guard lock(mutex_);
    hidden_ = true;
}

void AdBanner::destroy() {
    if (!markDestroyed()) return;
    for (AdEvent<>* e : {&loaded, &fullScreenOpened, &fullScreenClosed}) e->clear();
    failedToLoad.clear();
    paid.clear();
}

bool AdBanner::visible() const {
    std::lock_guard lock(mutex_);
    return loaded_ && !hidden_ && !destroyed();
}

} // namespace rt
