#include "platform/tween/TweenService.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/tween/TweenApply.h"
#include "platform/tween/TweenBuild.h"

namespace rt {

// A dying object's tweens are detached before it goes, so a live tween's owner is never stale.
bool TweenService::attached(const Tween& t, const SceneObject& target) const {
    return !t.dead && t.owner == &target;
}

const std::vector<uint32_t>* TweenService::indexesOf(const SceneObject& target) const {
    if (byOwnerStale_) {
        byOwnerStale_ = false;
        for (auto& entry : byOwner_) entry.second.clear();
        for (uint32_t i = 0; i < tweens_.size(); ++i) byOwner_[tweens_[i].owner].push_back(i);
        std::erase_if(byOwner_, [](const auto& entry) { return entry.second.empty(); });
    }
    auto it = byOwner_.find(&target);
    return it == byOwner_.end() ? nullptr : &it->second;
}

// In creation order. The callback may not add tweens.
template <class F> void TweenService::forEachAttached(const SceneObject& target, F&& f) {
    if (const std::vector<uint32_t>* own = indexesOf(target))
        for (uint32_t i : *own)
            if (attached(tweens_[i], target)) f(tweens_[i]);
}

void TweenService::detach(Tween& t) {
    t.dead = true;
    anyDead_ = true;
}

bool TweenService::request(TweenOp op, SceneObject& target, const TweenArgs& args) {
    if (target.dying()) return false;
    const TweenKind kind = kindOf(op);
    if (kind != TweenKind::number) {
        bool identical = false;
        forEachAttached(target, [&](const Tween& t) {
            identical = identical || (t.kind == kind && t.extras->op == op && t.extras->request == args);
        });
        if (identical) return false;
    }
    std::optional<Tween> built = buildTween(op, target, args);
    if (!built) return false;
    if (kind != TweenKind::number)
        forEachAttached(target, [&](Tween& t) {
            if (t.kind == kind) detach(t);
        });
    if (op == TweenOp::moveFrom || op == TweenOp::scaleFrom) jumpToStart(*built, target);
    indexesOf(target); // brings the index up to date before it grows
    byOwner_[&target].push_back(static_cast<uint32_t>(tweens_.size()));
    tweens_.push_back(std::move(*built));
    return true;
}

void TweenService::stop(const SceneObject& target) {
    forEachAttached(target, [&](Tween& t) { detach(t); });
}

void TweenService::pause(const SceneObject& target) {
    forEachAttached(target, [](Tween& t) { t.paused = true; });
}

void TweenService::resume(const SceneObject& target) {
    forEachAttached(target, [](Tween& t) { t.paused = false; });
}

int TweenService::count(const SceneObject& target) const {
    if (target.dying()) return 0;
    const std::vector<uint32_t>* own = indexesOf(target);
    if (!own) return 0;
    return static_cast<int>(
        std::count_if(own->begin(), own->end(), [&](uint32_t i) { return attached(tweens_[i], target); }));
}

float TweenService::pathDuration(const SceneObject& target) const {
    if (const std::vector<uint32_t>* own = indexesOf(target))
        for (uint32_t i : *own)
            if (const Tween& t = tweens_[i]; attached(t, target) && t.style == TweenStyle::path)
                return static_cast<float>(nsToSeconds(t.durationNs));
    return 0;
}

int TweenService::attachedCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) {
        SceneObject* o = t.target.get();
        return !t.dead && o && !o->dying();
    }));
}

void TweenService::objectDying(SceneObject& object) {
    forEachAttached(object, [&](Tween& t) { detach(t); });
    byOwner_.erase(&object); // its address may come back as another object's
}

void TweenService::animate() {
    GameClock& clock = World::current().clock();
    const PassClock pass{clock.frame(), clock.gameDeltaNs(), clock.realNs() - lastRealNs_};
    lastRealNs_ = clock.realNs();
    // Tweens requested during the pass join in the next one.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) advance(i, pass);
    if (anyDead_) {
        std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
        anyDead_ = false;
        byOwnerStale_ = true;
    }
}

// A dying or removed callback target drops the call silently.
void TweenService::send(const TweenCallback& cb, const Value& arg) {
    if (cb.method.empty()) return;
    if (SceneObject* to = cb.target.get(); to && !to->dying())
        World::current().sendToObject(*to, cb.method, arg);
}

// Sends a callback; false when the tween was ended meanwhile and must get nothing more.
bool TweenService::sendAndCheck(size_t index, const TweenCallback& cb, const Value& arg) {
    send(cb, arg);
    const Tween& t = tweens_[index];
    return !t.dead && t.target.alive();
}

// One tween's share of the pass: start, write, update, and at the end complete or turn round.
// Callbacks may add to the vector, so the tween is looked up again after each one.
void TweenService::advance(size_t i, const PassClock& pass) {
    Tween* t = &tweens_[i];
    if (t->dead) return;
    SceneObject* o = t->owner;
    if (o->dying()) {
        detach(*t);
        return;
    }
    if (t->paused || !o->activeInTree()) return;
    int64_t step = t->requestFrame == pass.frame ? 0 : (t->realTime ? pass.realDeltaNs : pass.gameDeltaNs);
    bool starting = false;
    if (!t->started) {
        starting = true;
        t->waitedNs += step;
        if (t->waitedNs < t->delayNs) return;
        step = t->waitedNs - t->delayNs;
        t->started = true;
        captureStart(*t, *o);
        const TweenCallback& cb = t->extras->onStart;
        if (!cb.method.empty()) {
            if (!sendAndCheck(i, cb, cb.param)) return;
            t = &tweens_[i];
        }
    }
    // Only a zero-length tween acts without time passing, and only in its first running pass.
    if (step == 0 && !(starting && t->durationNs == 0)) return;
    t->elapsedNs += step;
    const bool atEnd = t->elapsedNs >= t->durationNs;
    float value;
    if (atEnd) {
        value = applyEnd(*t, *o, t->backward);
        if (t->loop != LoopMode::none) {
            // One turn per pass at most: the leftover carries into the next leg, whole legs drop.
            int64_t left = t->elapsedNs - t->durationNs;
            t->elapsedNs = t->durationNs > 0 ? left % t->durationNs : 0;
            if (t->loop == LoopMode::pingPong) t->backward = !t->backward;
        }
    } else {
        float p = static_cast<float>(static_cast<double>(t->elapsedNs) / static_cast<double>(t->durationNs));
        value = applyProgress(*t, *o, t->backward ? 1 - p : p);
    }
    const TweenExtras& x = *t->extras;
    if (t->hasUpdate) {
        // Numbers pass their value, paths nothing, the rest their parameter.
        Value own;
        if (t->style == TweenStyle::number) own = value;
        const bool ownArg = t->style == TweenStyle::number || t->style == TweenStyle::path;
        if (!sendAndCheck(i, x.onUpdate, ownArg ? own : x.onUpdate.param)) return;
        t = &tweens_[i];
    }
    if (atEnd && t->loop == LoopMode::none) {
        // Detached first, so that the callback may request the same tween again.
        detach(*t);
        send(x.onComplete, x.onComplete.param);
    }
}

} // namespace rt
