#include "platform/anim/AnimateService.h"

#include <array>
#include <vector>

#include "platform/anim/Animated.h"
#include "platform/core/Runtime.h"

namespace rt {

void AnimateService::animate() {
    const GameClock& clock = runtime_.clock();
    const FrameTime time{clock.frame(), clock.gameDeltaNs(), clock.realNs() - lastRealNs_};
    lastRealNs_ = clock.realNs();
    // A snapshot: parts added by an event join next frame.
    std::array<std::vector<std::pair<ScenePart*, Animated*>>, 3> stages;
    runtime_.visitActive([&](SceneObject& o) {
        for (auto& p : o.parts())
            if (auto* a = dynamic_cast<Animated*>(p.get()); a && !p->dying())
                stages[static_cast<size_t>(a->animateStage())].emplace_back(p.get(), a);
        return true;
    });
    for (auto& stage : stages)
        for (auto [part, animated] : stage) {
            // An earlier event may have removed, destroyed or hidden it.
            if (part->dying() || !part->object().activeInTree()) continue;
            runtime_.guard(*part, "animate", [&] { animated->animate(time); });
        }
}

void AnimateService::objectActiveChanged(SceneObject& object, bool activeInTree) {
    if (activeInTree) return;
    for (auto& p : object.parts())
        if (auto* a = dynamic_cast<Animated*>(p.get()))
            runtime_.guard(*p, "leftActiveTree", [a] { a->leftActiveTree(); });
}

} // namespace rt
