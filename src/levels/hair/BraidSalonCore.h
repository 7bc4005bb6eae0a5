#pragma once
// What the two braid salons share: the style grid, the three brush steps (style, braid, colour),
// the accessory, the decoration stage, coins, the sound button and the level-up panel. The
// brushes decide nothing: their drag tools and contact tables call the handlers here. Where the
// salons differ, the traits say how.
#include <initializer_list>
#include <string>
#include <vector>

#include "levels/hair/BraidTraits.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace game {

struct DecorationLayout;

class BraidSalonCore : public rt::SceneScript {
public:
    // The hair, per style.
    std::vector<rt::Ref<rt::SceneObject>> upperStyle;
    std::vector<rt::Ref<rt::SceneObject>> styleMasks;
    std::vector<rt::Ref<rt::SceneObject>> braidMasks;
    std::vector<rt::Ref<rt::SceneObject>> upperStyle2;
    std::vector<rt::Ref<rt::SceneObject>> hairGrids;
    // The committed hair and colour.
    rt::Ref<rt::SceneObject> lowerStyle;
    rt::Ref<rt::SceneObject> lowerStyle2;
    rt::Ref<rt::SceneObject> brush1;
    rt::Ref<rt::SceneObject> brush2;
    rt::Ref<rt::SceneObject> brush3;

    // The chosen style; the decoration buttons write their own index here too.
    int current = 0;
    int braidCounter = 0;
    int braidBackCounter = 0;
    int maskCounter = 0;
    float fillValue = 0;
    bool isBraidDone = false;
    int braidColorCounter = 0;
    int index = 0;
    int tempCoins = 0;
    bool isSound = false;
    rt::Color cl;

    rt::Ref<rt::SoundSource> coinsSound;
    rt::Ref<rt::SoundSource> clickSound;
    rt::Ref<rt::SoundSource> completion;
    rt::Ref<rt::SoundSource> combSound;
    rt::Ref<rt::SoundSource> rubSound;
    rt::Ref<rt::EffectEmitter> explosion;
    rt::Ref<rt::EffectEmitter> magicShine;
    rt::Ref<rt::UiText> TotalCoins;
    rt::Ref<rt::UiSlider> statusSlider;
    rt::Ref<rt::UiScrollbar> sb;
    rt::Ref<rt::SceneObject> coin;
    rt::Ref<rt::SceneObject> handIndi;
    rt::Ref<rt::SceneObject> gridTool;
    rt::Ref<rt::SceneObject> hairDec;
    rt::Ref<rt::SceneObject> colorBtnsGrid;
    rt::Ref<rt::SceneObject> tickBtn;
    rt::Ref<rt::SceneObject> gridPos1;
    rt::Ref<rt::SceneObject> gridPos2;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;

    // The colour stage.
    std::vector<rt::Ref<rt::SceneObject>> Colorbutton2;
    rt::Ref<rt::SceneObject> pos1;
    rt::Ref<rt::SceneObject> pos2;
    rt::Ref<rt::SceneObject> pos3;

    // The decoration stage and the level's end.
    rt::Ref<rt::SceneObject> gridBtns;
    std::vector<rt::Ref<rt::SceneObject>> decGrids;
    rt::Ref<rt::SceneObject> tickBtnDec;
    std::vector<rt::SpritePtr> decSprites1;
    std::vector<rt::SpritePtr> decSprites2;
    std::vector<rt::SpritePtr> decSprites3;
    std::vector<rt::SpritePtr> decSprites4;
    std::vector<rt::SpritePtr> decSprites5;
    std::vector<rt::SpritePtr> decSprites6;
    std::vector<rt::SpritePtr> decSprites7;
    std::vector<rt::SpritePtr> decSprites8;
    std::vector<rt::SpritePtr> decSprites9;
    rt::Ref<rt::SceneObject> dec1;
    rt::Ref<rt::SceneObject> dec2;
    rt::Ref<rt::SceneObject> dec3;
    rt::Ref<rt::SceneObject> dec4;
    rt::Ref<rt::SceneObject> dec5;
    rt::Ref<rt::SceneObject> dec6;
    rt::Ref<rt::SceneObject> dec7;
    rt::Ref<rt::SceneObject> dec8;
    rt::Ref<rt::SceneObject> dec9;
    rt::Ref<rt::SoundSource> decApplySound;
    rt::Ref<rt::SoundSource> congratzSound;
    rt::Ref<rt::SoundSource> levelUpSound;
    rt::Ref<rt::EffectEmitter> explosion1;
    rt::Ref<rt::SceneObject> levelUp;

    rt::Routine adLoad();
    void tweenOnUpdateCallBack1(float newValue);
    void UpdateCoins(int coins);
    void CoinMove();
    void SoundSwitch();

    // The style and braid steps.
    void styleSelect();
    void brushRubbing1(rt::SceneObject& collision);
    void brushBraidCome();
    void brushRubbing2(rt::SceneObject& collision);
    rt::Routine hairGridCome();
    rt::Routine stopToolSound();

    // The colour stage.
    void colorBtnsGridCome();
    void colorSelect();
    void brushRubbing3(rt::SceneObject& collision);
    void tickColorPress();
    rt::Routine resetColorMask();

    // The accessory, the decoration stage and the level's end.
    void changeHairAccessory();
    rt::Routine decGridCome();
    void decgridIn1();
    void changeDec1();
    void changeDec2();
    void changeDec3();
    void changeDec4();
    void changeDec5();
    void changeDec6();
    void changeDec7();
    void changeDec8();
    void changeDec9();
    rt::Routine levelUpCal();
    void levelUpCall();
    void GoTolevel3();
    void GoToSelection();
    void MoreGame();

    const BraidTraits& traits() const { return *traits_; }

protected:
    explicit BraidSalonCore(const BraidTraits& traits) : traits_(&traits) {}

    // The opening: coins, the bar, the style grid's scroll hint, then adLoad.
    void open();
    // One line per step in the log, so a run shows the chain.
    void trace(const std::string& what) const;
    void openNamedScene(const std::string& scene) const;
    static const DecorationLayout& decorationLayout();
    // The fields in declaration order, the methods and the routines both salons have.
    static void describeShared(rt::Schema& s);

private:
    // The current style when every per-style array the caller names has it; otherwise one line.
    bool currentWithin(const char* handler, std::initializer_list<size_t> sizes) const;
    void armBrush(rt::SceneObject& brush);
    void lockBrush(rt::SceneObject& brush);
    void moveBrush(rt::SceneObject& brush, rt::Vec3 place);
    // A spot of the running brush step: counted, revealed, the bar up by 1/n; true at n - 1.
    bool spotTouched(rt::SoundSource& sound, rt::SceneObject& spot, int n);
    // What every finished brush step ends with: the burst, a coin, the sounds.
    void stepPaid(rt::SoundSource& sound);
    void sendColourGridsOut();
    void clearColourOverlays();
    void fadeOldHair(float alpha);
    void changeDecN(int member);

    const BraidTraits* traits_;
};

} // namespace game
