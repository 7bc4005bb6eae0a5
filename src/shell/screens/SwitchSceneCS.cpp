/*
 * Plays the click, then opens a scene. LoadLevel defers to LoadScene through callLater, while
 * LoadCurrentScene opens the active scene's name in the same call.
 */
#include "shell/screens/SwitchSceneCS.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/sound/SettingsManager.h"

namespace game {

void SwitchSceneCS::onBegin() {
    settingMngr = object().getPart<SettingsManager>();
    // Not fatal: click() tests the same reference, so scenes still open, silently.
    if (!settingMngr) rt::logLine(describeForFault() + ": no SettingsManager on this object, so no click");
}

void SwitchSceneCS::click() {
    if (settingMngr) SettingsManager::BtnClickSnd();
}

void SwitchSceneCS::LoadLevel(std::string str) {
    click();
    // callLater gets only a method name and a delay, so the scene name waits in this member until
    // LoadScene reads it.
    levelName = str;
    callLater("LoadScene", 0.3f);
}

void SwitchSceneCS::LoadScene() {
    rt::runtime().openScene(levelName);
}

void SwitchSceneCS::LoadCurrentScene() {
    click();
    rt::runtime().openScene(rt::runtime().activeSceneName());
}

void SwitchSceneCS::describe(rt::Schema& s) {
    using M = SwitchSceneCS;
    s.method("LoadLevel", &M::LoadLevel)
        .method("LoadScene", &M::LoadScene)
        .method("LoadCurrentScene", &M::LoadCurrentScene);
}

} // namespace game
