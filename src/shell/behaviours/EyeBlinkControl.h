#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"

namespace rt {
class Schema;
class SpriteView;
class UiImage;
} // namespace rt

namespace game {

// An eyelid overlay that blinks every 2 to 3 s of game time, in one of five frame sets. The
// overlay hides between blinks (the open eye is the face beneath it); CloseEye holds it shut
// until OpenEye.
class EyeBlinkControl : public rt::SceneScript {
public:
    bool isScriptControl = false;
    bool isEyeChange = false;
    bool isBodyChange = false;
    bool isEyeClose = false;
    int myId = 0;
    rt::Ref<rt::SceneObject> body;
    std::vector<rt::Ref<rt::SceneObject>> myPos;
    std::vector<rt::SpritePtr> sprs0;
    std::vector<rt::SpritePtr> sprs1;
    std::vector<rt::SpritePtr> sprs2;
    std::vector<rt::SpritePtr> sprs3;
    std::vector<rt::SpritePtr> sprs4;
    std::vector<rt::SpritePtr> bodySprs;
    rt::Ref<rt::UiImage> myImg;
    rt::Ref<rt::SpriteView> mySpr;
    std::vector<rt::SpritePtr> curSprs;

    void onActivated() override;
    void onBegin() override;
    void onDeactivated() override;

    void InitEyeSetup(int n);
    void SetSprite(int n);
    void SetPosition(int n);
    void SetBodySprite(int n);
    rt::Routine StartEyeBlink(float delay);
    rt::Routine EyeCloseAnim();
    rt::Routine EyeOpenAnim();
    void CloseEye();
    void OpenEye();

    static void describe(rt::Schema& s);

private:
    void showFrame(int k);
    void hideOverlay();
};

} // namespace game
