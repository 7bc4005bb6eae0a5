#pragma once
// The second make-up scene: two girls, a category bar with one item grid per category, brush
// items that bring the category's brush and arm its spots on the face, tap items that go on at
// once, two stars on the progress bar, a photo flash and the scene buttons. No coins and no
// step chain: every action starts from a button.
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"

namespace game {

class levelMakeUp : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;
    using Sprites = std::vector<rt::SpritePtr>;

    // The controller of the scene loaded now; written at onCreate, never cleared. The brush
    // tips reach it here.
    static inline rt::Ref<levelMakeUp> instance;

    rt::Ref<rt::UiScrollbar> sb;
    Objects girls;
    rt::Ref<rt::SceneObject> gridBtns;
    rt::Ref<rt::SceneObject> pos;
    rt::Ref<rt::SceneObject> circle;
    rt::Ref<rt::SceneObject> circle2;
    Objects DecoGrid;
    Objects deco;
    Objects deco1;
    Objects deco2;
    rt::Ref<rt::SceneObject> eyeClose;
    rt::Ref<rt::SceneObject> eyeClose1;
    rt::Ref<rt::SceneObject> eyeClos2;
    int GridNumber = 0;
    std::vector<rt::Ref<rt::EffectEmitter>> explosion;
    rt::Ref<rt::EffectEmitter> clickEffect;
    rt::Ref<rt::EffectEmitter> clickEffect2;
    rt::Ref<rt::EffectEmitter> ApplyEffect;
    Sprites decoSprites1;
    Sprites decoSprites2;
    Sprites decoSprites3;
    Sprites decoSprites4;
    Sprites decoSprites5;
    Sprites decoSprites6;
    Sprites decoSprites7;
    Sprites shadowOpenSprites;
    rt::Ref<rt::SceneObject> shadowBack;
    rt::Ref<rt::SceneObject> shadowBack1;
    rt::Ref<rt::SceneObject> shadowBack2;
    int MaskCounter = 0;
    rt::Ref<rt::UiSlider> statusSlider;
    rt::Ref<rt::SceneObject> brush;
    Objects brushes;
    Objects makeUpMask;
    int shadowCounter = 0;
    bool isSound = false;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;
    rt::Ref<rt::SoundSource> congratzSound;
    rt::Ref<rt::SoundSource> levelUpSound;
    rt::Ref<rt::SceneObject> levelUp;
    rt::Ref<rt::EffectEmitter> explosion1;
    rt::Ref<rt::SoundSource> CaptureSound;
    Objects HideItems;
    rt::Ref<rt::SceneObject> cameraLight;
    rt::Vec3 tempSize;

    void onCreate() override;
    // The stars follow the bar.
    void onFrame() override;

    // Girls, categories and items.
    void girlsCome();
    void ShowGrids();
    rt::Routine decoGridCome();
    void brushCome();
    void makeUpApply(rt::SceneObject& collision);
    void ApplyDeco();
    void resetMask();
    void IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent);
    void tweenOnUpdateCallBack1(float newValue);

    // Photo, scene buttons, sound icon, level-up.
    void CaptureScreenShot();
    rt::Routine TakeScreenshotAndSave();
    rt::Routine Reactive();
    void home();
    void Next();
    void SoundSwitch();
    void levelUpCall();

    static void describe(rt::Schema& s);

private:
    // The item looks of category k (0 to 6), or null for a category without looks.
    const Sprites* looksOf(int category) const;
    rt::SceneObject& spotGroup() const;
    void markItem(rt::SceneObject& button);
    void completeStep();
    void burstAtFront();
    void openLogged(const std::string& scene);
    void trace(const std::string& what) const;
};

} // namespace game
