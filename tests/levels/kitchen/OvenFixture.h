#pragma once
// An oven scene built in a scene fixture under the name of the scene it plays, so the controller
// takes that scene's rows. It holds what the rows address: the bowl named "Bowl", four tins
// tagged "Baskit", the drop area "oven", a "Black Strip", a "flower", an oven with eleven
// children (3 to 10 with a cake at 0, 0), the knob group with its two hints, and the sound
// holder. No other scene is known: a request for one is logged as not found and read back from
// the controller's log line.
#include <initializer_list>
#include <string>
#include <utility>

#include "levels/kitchen/CakeMakingManager4/CakeMakingDrag4.h"
#include "levels/kitchen/CakeMakingManager4/CakeMakingManager4.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "support/SceneFixture.h"

namespace game::test {

class OvenScene {
public:
    explicit OvenScene(const std::string& scene,
                       std::initializer_list<std::pair<const char*, int>> keys = {});

    rt::test::SceneFixture f;
    CakeMakingManager4* c = nullptr;
    SoundManager23* sounds = nullptr;
    rt::SceneObject* ovenArea = nullptr;
    rt::SceneObject* strip = nullptr;
    rt::SceneObject* flower = nullptr;

    CakeMakingDrag4& dragOf(const rt::SceneObject& item) const;
    rt::SceneObject& tin(int i) const; // 1 to 4
    float cakeAlpha(int ovenChild) const;
    int key(const char* name);
    // The last scene the controller asked for, from its log line; empty for none.
    std::string asked() const;

    // The timer started and its delays over: the knob group shows and the heat cools.
    void heatGameOn();
    // The knob held for n ticks of 0.05 s (3 frames each), then released in that frame.
    void holdTicks(int n);
    void ticks(int n) { f.run(3 * n); }
};

} // namespace game::test
