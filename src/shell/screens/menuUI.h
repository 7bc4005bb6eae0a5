#pragma once
#include <vector>

#include "platform/anim/StateAnimator.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// A title screen with fish: a swarm swims in every 7 s, a touch ripples with a sound, the back
// key shows the exit panel until 3 s after it is let go, and the buttons open "Selection", rate
// the app, show more games or quit.
class menuUI : public rt::SceneScript {
public:
    std::vector<rt::ObjectTemplate> BackFishes;
    std::vector<rt::ObjectTemplate> frontFishes;
    // Its object also carries the ripple's sound.
    rt::Ref<rt::EffectEmitter> ripple;
    rt::Ref<rt::StateAnimator> rateusAnim;
    rt::Ref<rt::SceneObject> rateus;
    rt::Ref<rt::SceneObject> exitPanel;

    void onBegin() override;
    void onFrame() override;
    void Fishes();
    rt::Routine Exit2();
    void rateusback();
    rt::Routine rateusCross();
    void main();
    void Rate();
    void MoreGame();
    void exit();

    static void describe(rt::Schema& s);

private:
    void spawnFish(const std::vector<rt::ObjectTemplate>& from, int minX, int maxX);

    // The fish spawned last.
    rt::Ref<rt::SceneObject> temp;
};

} // namespace game
