#pragma once
// Phase 8 after the tweens: cross-fades, then clips and animators with their events, then
// sound and emitter timers, each over the active objects in tree order.
#include <cstdint>

#include "platform/core/RuntimeService.h"

namespace rt {

class Runtime;

class AnimateService : public RuntimeService {
public:
    explicit AnimateService(Runtime& runtime) : runtime_(runtime) {}

    void animate() override;
    void objectActiveChanged(SceneObject& object, bool activeInTree) override;

private:
    Runtime& runtime_;
    int64_t lastRealNs_ = 0;
};

} // namespace rt
