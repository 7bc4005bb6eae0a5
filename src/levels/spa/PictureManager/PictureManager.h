#pragma once
// The photo scene: the girl claps at each background picked from the scrolling picker, then the
// capture freezes her in a frame. No image is stored.
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiScrollbar.h"

namespace game {

class PictureManager : public rt::SceneScript {
public:
    // The controller of the scene loaded now; written at onCreate, never cleared.
    static inline rt::Ref<PictureManager> Instance;

    rt::Ref<rt::SceneObject> currentCharacter;
    rt::Ref<rt::SceneObject> girl;
    rt::Ref<rt::SceneObject> bg;
    std::vector<rt::SpritePtr> bgimages;
    rt::Ref<rt::SceneObject> bgScroller;
    rt::Ref<rt::UiScrollbar> sb;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> ToolGrid;
    rt::Ref<rt::SceneObject> pos2;
    rt::Ref<rt::SceneObject> blackLayer;
    rt::Ref<rt::SceneObject> pop;
    rt::Ref<rt::SceneObject> frameButton;
    rt::Ref<rt::SceneObject> frame;
    rt::Ref<rt::SceneObject> LineRender;
    rt::Ref<rt::EffectEmitter> fullScreenEffect;

    void onCreate() override;
    void onBegin() override;

    void changeBg();
    void showTool();
    void capture();
    void ApplyFrame();
    void Home();
    void tweenOnUpdateCallBack1(float value);

    static void describe(rt::Schema& s);
};

} // namespace game
