#pragma once
#include "platform/audio/EffectEmitter.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"

namespace rt {
class Schema;
}

namespace game {

// The title screen: the play button comes in and its parts pop in one by one; play opens the
// hub "selection1" a second later.
class MainController : public rt::SceneScript {
public:
    // Written at onBegin, never cleared; empty once the title has ended.
    static inline rt::Ref<MainController> instance;
    static rt::Ref<MainController> Instance() { return instance; }

    rt::Ref<rt::EffectEmitter> playPart;
    // Where the play button comes to rest.
    rt::Ref<rt::SceneObject> playBtnPos;
    // Its children pop in, in child order.
    rt::Ref<rt::SceneObject> PlayButton;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;

    void onBegin() override;
    void ToSelection();
    void RateUs();
    void MoreGame();
    void SoundSwitch();
    rt::Routine goToSelection();

    static void describe(rt::Schema& s);

private:
    rt::Routine popIn();
    bool isSound = false;
};

} // namespace game
