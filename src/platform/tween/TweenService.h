#pragma once
// Tweens of object properties and of plain numbers, advanced in the animation phase of the frame.
//
// A request starts a tween on its object unless an identical one is attached; a different request
// of the same kind ends the attached ones of that kind first. Number tweens never take part in that
// rule. Attached means running, delayed or paused, on an active object or not.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/RuntimeService.h"
#include "platform/tween/Tween.h"

namespace rt {

class TweenService : public RuntimeService {
public:
    // False when the request was dropped (identical to an attached one) or cannot run.
    bool request(TweenOp op, SceneObject& target, const TweenArgs& args);

    // Each acts on the object's own tweens only, never on its children's.
    void stop(const SceneObject& target); // at once, without callbacks; values stay
    void pause(const SceneObject& target);
    void resume(const SceneObject& target);
    int count(const SceneObject& target) const;
    // The duration in seconds of the object's path move; 0 when it has none.
    float pathDuration(const SceneObject& target) const;
    int attachedCount() const;

    void animate() override;
    void objectDying(SceneObject& object) override;

private:
    struct PassClock {
        uint64_t frame;
        int64_t gameDeltaNs;
        int64_t realDeltaNs;
    };
    template <class F> void forEachAttached(const SceneObject& target, F&& f);
    bool attached(const Tween& t, const SceneObject& target) const;
    // The indexes of the object's tweens, ended ones among them; null when it has none.
    const std::vector<uint32_t>* indexesOf(const SceneObject& target) const;
    void detach(Tween& t);
    void advance(size_t index, const PassClock& clock);
    void send(const TweenCallback& cb, const Value& arg);
    bool sendAndCheck(size_t index, const TweenCallback& cb, const Value& arg);

    std::vector<Tween> tweens_;
    // Each object's tweens, so a request looks at its own only. Stale once the pass removes
    // ended tweens; rebuilt when next read.
    mutable std::unordered_map<const SceneObject*, std::vector<uint32_t>> byOwner_;
    mutable bool byOwnerStale_ = false;
    bool anyDead_ = false;
    int64_t lastRealNs_ = 0;
};

} // namespace rt
