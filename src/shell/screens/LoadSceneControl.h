#pragma once
#include <string>

#include "platform/core/SceneScript.h"
#include "platform/ui/UiText.h"

namespace rt {
class Schema;
}

namespace game {

class AdPanelControl;

// The loader between screens: opens a scene after its delay, or, with an in-house ad panel,
// keeps the name, shows its load panel and hands over to AdManager, which calls back to show
// the panel; the panel's close opens the kept scene.
class LoadSceneControl : public rt::SceneScript {
public:
    rt::Ref<rt::UiText> OPTxt;
    rt::Ref<AdPanelControl> adPanelCtrl;
    rt::Ref<rt::SceneObject> loadPanel;
    // Game seconds before a scene opens.
    float delayTime = 0;

    void LoadScene(std::string str);
    void LoadSceneWithAds(std::string str);
    void CallIntilAd();
    void ShowLoadPanel();
    void HideLoadPanel();
    // AdManager's call back: the ad panel shows.
    void LoadSceneAfterAdFail();
    // The ad panel's close: the kept scene opens.
    void LoadSceneAfterAd();
    void AdOPened();

    static void describe(rt::Schema& s);

private:
    rt::Routine openAfterDelay(std::string scene);
    rt::Routine openWithAds(std::string scene);
    // AdManager takes the hand-off only when it lives and the scene is not the splash.
    bool handOff();

    int txtC = 0;
    std::string toBeloadScene;
};

} // namespace game
