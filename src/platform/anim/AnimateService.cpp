/*
 * Advances the animated parts once a frame, one whole stage after another, from lists that are
 * rebuilt only when the runtime's structure version changes. Objects that leave the active tree
 * are handled apart from that pass, by going through the object's own parts and not the lists.
 */
#include "platform/anim/AnimateService.h"

#include <array>
#include <vector>

#include "platform/anim/Animated.h"
#include "platform/core/World.h"

namespace rt {

void AnimateService::animate() {
    const GameClock& clock = runtime_.clock();
    const FrameTime time{clock.frame(), clock.gameDeltaNs(), clock.realNs() - lastRealNs_};
    // Real time is measured from the previous call of this method, while game time is the clock's
    // own delta.
    lastRealNs_ = clock.realNs();
    if (builtFor_ != runtime_.structureVersion()) rebuild();
    // A snapshot: parts added by an event join next frame.
    const std::array<Stage, 3> stages = stages_;
    for (auto& stage : stages)
        for (const auto& entry : stage) {
            ScenePart* part = entry.first;
            Animated* animated = entry.second;
            // An earlier event may have removed, destroyed or hidden it.
            if (part->dying() || !part->object().activeInTree()) continue;
            runtime_.guard(*part, "animate", [&] { animated->animate(time); });
        }
}

void AnimateService::rebuild() {
    builtFor_ = runtime_.structureVersion();
    for (auto& stage : stages_) stage.clear();
    runtime_.visitActive([&](SceneObject& o) {
        // The ScenePart pointer serves the dying and active checks and the guard, the Animated one
        // the call itself. The stage's enum value is the index, so the enum's order is the run
        // order and its size must match the array.
        for (auto& p : o.parts())
            if (auto* a = dynamic_cast<Animated*>(p.get()); a && !p->dying())
                stages_[static_cast<size_t>(a->animateStage())].emplace_back(p.get(), a);
        return true;
    });
}

void AnimateService::objectActiveChanged(SceneObject& object, bool activeInTree) {
    if (activeInTree) return;
    for (auto& p : object.parts())
        if (auto* a = dynamic_cast<Animated*>(p.get()))
            runtime_.guard(*p, "leftActiveTree", [a] { a->leftActiveTree(); });
}

} // namespace rt
