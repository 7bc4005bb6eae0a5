#pragma once
#include <memory>
#include <vector>

#include "platform/codec/TextureImage.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiImage.h"

namespace rt {
class Schema;
}

namespace game {

class LoadSceneControl;

// The in-house ad panel: its close opens the loader's kept scene, its picture opens a stored
// store link.
class AdPanelControl : public rt::SceneScript {
public:
    rt::Ref<LoadSceneControl> loadCtrl;
    rt::Ref<rt::SceneObject> adBG;
    rt::Ref<rt::UiImage> gameImg;
    // The texture of the last picture the panel was given; not scene data.
    std::shared_ptr<const rt::TextureImage> prevUserPhoto;
    // The objects tagged "iconAd" found with the last picture.
    std::vector<rt::Ref<rt::SceneObject>> ne;

    void CloseAndLoadScene();
    void ShowAdGame();
    void ShowAdBG();
    // The big-ad feed's picture: shown, stored as Base64 JPEG text, and given to every "iconAd"
    // object when the picture itself is one.
    void LoadGameSpr(rt::SpritePtr spr);

    static void describe(rt::Schema& s);

private:
    void storePicture(const rt::SpritePtr& spr);
};

} // namespace game
