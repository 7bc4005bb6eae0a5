#pragma once
// The make-up scene "level4": two girls, a category bar for each, one item grid per category,
// the brushes that paint an item through revealed spots, the eye-shadow palette, the lenses,
// coins, the scene buttons and the level-up panel. The brushes decide nothing: their drag tool
// and the contact table on their tips call the handlers here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace game {

struct MakeUpRow;

class level4 : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;
    using Sprites = std::vector<rt::SpritePtr>;

    // The controller of the make-up scene loaded now; written at onBegin, never cleared.
    static inline rt::Ref<level4> instance;
    static rt::Ref<level4> Instance() { return instance; }

    rt::Ref<rt::SceneObject> coin;
    rt::Ref<rt::UiText> TotalCoins;
    int tempCoins = 0;
    rt::Ref<rt::SoundSource> coinsSound;
    rt::Ref<rt::SoundSource> clickSound;
    rt::Ref<rt::SoundSource> clickSound2;
    rt::Ref<rt::SoundSource> completion;
    rt::Ref<rt::SoundSource> rubSound;
    rt::Ref<rt::EffectEmitter> explosion;
    rt::Ref<rt::EffectEmitter> hitEffect;
    int current = 0;
    rt::Ref<rt::UiSlider> statusSlider;
    std::vector<rt::Ref<rt::EffectEmitter>> explosionN;
    rt::Ref<rt::SceneObject> eyeClose;
    rt::Ref<rt::SceneObject> eyeClose1;
    rt::Ref<rt::SceneObject> eyeClose2;
    int MaskCounter = 0;
    rt::Ref<rt::EffectEmitter> rubParticle;
    rt::Ref<rt::SceneObject> rays;
    rt::Ref<rt::SceneObject> brushLip2;
    rt::Ref<rt::SceneObject> brushEyeBrow;
    rt::Ref<rt::SceneObject> brushBlush;
    rt::Ref<rt::SceneObject> brushLash;
    rt::Ref<rt::SceneObject> brushLiner;
    rt::Ref<rt::SceneObject> brushLip;
    rt::Ref<rt::SceneObject> brushShadow;
    Objects maskMakeUp1;
    Objects maskMakeUp2;
    Objects maskMakeUp;
    Objects MakeUpFrontItems;
    Objects MakeUpFrontItems1;
    Objects MakeUpBackItems1;
    Objects MakeUpFrontItems2;
    Objects MakeUpBackItems2;
    Objects MakeUpBackItems;
    Objects tools;
    int brushShadowCount = 0;
    Objects decGrids;
    rt::Ref<rt::SceneObject> gridBtns2;
    rt::Ref<rt::SceneObject> gridBtns;
    rt::Ref<rt::SceneObject> gridPos2;
    rt::Ref<rt::SceneObject> zoomInShadow;
    Sprites lashesBack;
    Sprites linerBack;
    Sprites lashesBack1;
    Sprites linerBack1;
    Sprites lashesBack2;
    Sprites linerBack2;
    Sprites decSprites1;
    Sprites decSprites2;
    Sprites decSprites3;
    Sprites decSprites4;
    Sprites decSprites5;
    Sprites decSprites6;
    Sprites decSprites7;
    Sprites decSprites8;
    Sprites decSprites14;
    Sprites decSprites15;
    rt::Ref<rt::SceneObject> tickBtnDec;
    rt::Vec3 tempSize;
    int lenscount = 0;
    Objects girls;
    int GirlSelected = 0;
    bool isSound = false;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;
    rt::Ref<rt::SoundSource> congratzSound;
    rt::Ref<rt::SceneObject> levelUp;
    rt::Ref<rt::EffectEmitter> explosion1;

    void onBegin() override;

    // Girls, categories and the reset between applications.
    void girlBtnPresss();
    void decgridIn1();
    rt::Routine enableBtn();
    void IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent);
    void resetMask();
    rt::Routine w2();

    // Tick, coins, scene buttons, level-up.
    void tickPressDec();
    rt::Routine tickBtnPress1();
    void UpdateCoins(int coins);
    void CoinMove();
    void replay();
    void goTonextLevel();
    void GoToSelection();
    void SoundSwitch();
    rt::Routine levelUpCal();
    void levelUpCall();

    // Applying an item with its brush, by category.
    void changeDec1();
    void changeDec2();
    void changeDec3();
    void changeDec4();
    void changeDec5();
    void changeDec6();
    void changeDec7();
    rt::Routine brushBlushBlink();
    rt::Routine brushShadowBlink();
    rt::Routine brushLipBlink();
    rt::Routine brushEyeBrowBlink();
    rt::Routine brushLinerBlink();
    rt::Routine brushLashBlink();
    rt::Routine brushLipBlink2();
    void BlushOnApply(rt::SceneObject& collision);
    void shadowApply(rt::SceneObject& collision);
    void LipsTickApply(rt::SceneObject& collision);
    void eyeBrowApply(rt::SceneObject& collision);
    void linerApply(rt::SceneObject& collision);
    void lashApply(rt::SceneObject& collision);
    void LipsTickApply2(rt::SceneObject& collision);

    // The eye-shadow palette and the lenses.
    void brushShadowRubOnPalletFun();
    rt::Routine brushShadowRubOnPallet();
    rt::Routine brushShadowBlink2();
    void changeDec8();

    static void describe(rt::Schema& s);

private:
    // The pressed button's index when it is one below size; else one log line and nothing.
    std::optional<int> pressedIndex(std::string_view what, size_t size) const;
    rt::SceneObject& pressedButton() const;
    void copyGirlSet(int girl);
    void parkTools();
    void setCategoryTouch(bool on);
    void showRaysAt(rt::SceneObject& button, bool atFirstChild);
    void burstAt(const rt::SceneObject& place, bool play);

    void applyItem(int k);
    rt::Routine entrance(int k);
    void spotHandler(int k, rt::SceneObject& spot);
    void finish(int k);
    void backLook(const MakeUpRow& row, rt::SceneObject& front, rt::SceneObject& back);

    void openLogged(const std::string& scene);
    void callSpeakingSound();
    void trace(const std::string& what) const;
};

} // namespace game
