/*
 * Puts a new ad picture on the panel, keeps a Base64 JPEG copy in the key store, and opens a store
 * link that was saved earlier. LoadGameSpr is where a picture enters: it fills the slot, then
 * storePicture decides by the slot's tag whether the picture belongs to this panel alone or to the
 * "iconAd" objects too. The button methods are bound through describe and only read the store, so
 * the link has to be written before a tap can open it.
 */
#include "shell/ads/AdPanelControl.h"

#include "platform/codec/Base64.h"
#include "platform/codec/Jpeg.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/ads/AdPictureFrame.h"
#include "shell/screens/LoadSceneControl.h"

namespace game {

namespace {
const rt::Color kWhite{1, 1, 1, 1};
}

void AdPanelControl::CloseAndLoadScene() {
    if (loadCtrl.alive()) loadCtrl->LoadSceneAfterAd();
}

void AdPanelControl::ShowAdGame() {
    rt::KeyStore& store = rt::runtime().keyStore();
    std::string key;
    // The scene is tested before the object's name, so in "Level 1" even an object named
    // "AdPanelBIg5" opens linkAd3.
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

void AdPanelControl::LoadGameSpr(rt::SpritePtr spr) {
    // Has to come before storePicture, which encodes prevUserPhoto and not the sprite it is
    // passed.
    prevUserPhoto = spr->sharedTexture();
    rt::UiImage& image = *gameImg;
    image.setSprite(spr);
    image.setEnabled(true);
    image.object().setActive(true);
    image.setColor(kWhite);
    image.setRaycastTarget(true);
    storePicture(spr);
    ShowAdBG();
}

void AdPanelControl::storePicture(const rt::SpritePtr& spr) {
    rt::KeyStore& store = rt::runtime().keyStore();
    std::string jpeg = rt::base64Encode(rt::encodeJpeg(*prevUserPhoto));
    // An untagged slot writes one key pair and stops: BigLoadedImage5 with First5 in "Level 1",
    // BigLoadedImageZ with First2Z elsewhere.
    if (!gameImg->object().compareTag("iconAd")) {
        bool firstLevel = rt::runtime().activeSceneName() == "Level 1";
        store.writeString(firstLevel ? "BigLoadedImage5" : "BigLoadedImageZ", jpeg);
        store.writeInt(firstLevel ? "First5" : "First2Z", 1);
        return;
    }
    store.writeInt("First", 1);
    store.writeString("LoadedImage", jpeg);
    ne.clear();
    for (rt::SceneObject* o :
         rt::runtime().findAllWithTag("iconAd").value_or(std::vector<rt::SceneObject*>{}))
        ne.push_back(o);
    for (const auto& icon : ne) {
        auto* image = icon->getPart<rt::UiImage>();
        // Checked before the icon is touched, since showAdPictureFrame faults on an incomplete
        // frame.
        if (!image || !hasAdPictureFrame(*icon)) {
            rt::logLine(describeForFault() + ": " + icon->path() +
                        " needs a UiImage under a parent with a UiImage and a second child");
            return;
        }
        image->setSprite(spr);
        image->setColor(kWhite);
        icon->setActive(true);
        image->setEnabled(true);
        showAdPictureFrame(*icon);
    }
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
