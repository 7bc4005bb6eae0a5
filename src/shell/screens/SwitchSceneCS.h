#pragma once
#include <string>

#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

class SettingsManager;

// A button loader: the click, then the named scene 0.3 s later, or the current one again at once.
class SwitchSceneCS : public rt::SceneScript {
public:
    void onBegin() override;
    void LoadLevel(std::string str);
    void LoadScene();
    void LoadCurrentScene();

    static void describe(rt::Schema& s);

private:
    void click();

    // The one on the same object; without it the buttons make no click.
    rt::Ref<SettingsManager> settingMngr;
    std::string levelName;
};

} // namespace game
