#include "shell/ads/AdPanelControl.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/screens/LoadSceneControl.h"

namespace game {

void AdPanelControl::CloseAndLoadScene() {
    if (loadCtrl.alive()) loadCtrl->LoadSceneAfterAd();
}

void AdPanelControl::ShowAdGame() {
    rt::KeyStore& store = rt::runtime().keyStore();
    std::string key;
    if (rt::runtime().activeSceneName() == "Level 1") {
        key = "linkAd3";
    } else if (object().name == "AdPanelBIg5") {
        key = "linkAd";
    } else {
        key = "linkAd7";
        rt::logLine("main page link " + store.readString("linkAd7", ""));
    }
    rt::openLink(store.readString(key, ""));
}

void AdPanelControl::ShowAdBG() {
    adBG->setActive(true);
}

void AdPanelControl::describe(rt::Schema& s) {
    using M = AdPanelControl;
    s.field("loadCtrl", &M::loadCtrl)
        .field("adBG", &M::adBG)
        .field("gameImg", &M::gameImg)
        .field("ne", &M::ne);
    s.method("CloseAndLoadScene", &M::CloseAndLoadScene)
        .method("ShowAdGame", &M::ShowAdGame)
        .method("ShowAdBG", &M::ShowAdBG);
}

} // namespace game
