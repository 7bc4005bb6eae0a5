#pragma once
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiScrollbar.h"

namespace rt {
class Schema;
}

namespace game {

class LoadSceneControl;

// An older menu: a scrolling list, three spinning coins, a sound button that switches every
// sound source of the scene, a rating link and two ways into "Selection".
class UIManager : public rt::SceneScript {
public:
    rt::Ref<LoadSceneControl> loadCtrl;
    rt::Ref<rt::UiScrollbar> newScrollBar;
    rt::Ref<rt::SceneObject> coin1;
    rt::Ref<rt::SceneObject> coin2;
    rt::Ref<rt::SceneObject> coin3;
    rt::SpritePtr soundOn;
    rt::SpritePtr SoundOff;

    void onBegin() override;
    void onFrame() override;
    // The sources it switched off come back on: the persistent ones outlive the menu.
    void onDeactivated() override;
    void setScroll();
    rt::Routine scrollValue();
    void Selection();
    void GotoSelection();
    void Sound();
    void RateUs();

    static void describe(rt::Schema& s);

private:
    void enableAll(bool on);

    // Every active source when the menu began, persistent ones included.
    std::vector<rt::Ref<rt::SoundSource>> audios;
    // The sources that the mute switched off, to switch on again when the menu goes.
    std::vector<rt::Ref<rt::SoundSource>> muted;
    bool isSound = false;
};

} // namespace game
