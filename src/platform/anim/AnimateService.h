#pragma once
// Phase 8 after the tweens: cross-fades, then clips and animators with their events, then
// sound and emitter timers, each over the active objects in tree order.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/RuntimeService.h"

namespace rt {

class World;

class AnimateService : public RuntimeService {
public:
    explicit AnimateService(World& runtime) : runtime_(runtime) {}

    void animate() override;
    void objectActiveChanged(SceneObject& object, bool activeInTree) override;

private:
    using Stage = std::vector<std::pair<ScenePart*, class Animated*>>;
    void rebuild();

    World& runtime_;
    // Every animated part in tree order, by stage; rebuilt when the scene's structure changes.
    std::array<Stage, 3> stages_;
    uint64_t builtFor_ = 0;
    int64_t lastRealNs_ = 0;
};

} // namespace rt
