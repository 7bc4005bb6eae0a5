#pragma once
// The hair salon scene "level1": the chain of steps from the shampoo to the steamer, the comb and
// free styling, the target picture and its verdict, the decoration stage, the progress bar,
// coins, the sound button, the scene buttons and the level-up panel. The tools decide nothing:
// their drag tools and contact table call the handlers here.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace game {

class level1 : public rt::SceneScript {
public:
    // The controller of the hair salon loaded now; written at onBegin, never cleared.
    static inline rt::Ref<level1> instance;
    static rt::Ref<level1> Instance() { return instance; }

    // The level's frame.
    rt::Ref<rt::EffectEmitter> magicShine;
    rt::Ref<rt::SceneObject> coin;
    rt::Ref<rt::UiText> TotalCoins;
    int tempCoins = 0;
    rt::Ref<rt::SoundSource> coinsSound;
    rt::Ref<rt::SoundSource> clickSound;
    rt::Ref<rt::SoundSource> completion;
    rt::Ref<rt::SoundSource> rubSound;
    rt::Ref<rt::EffectEmitter> explosion;
    float fillValue = 0;
    rt::Ref<rt::UiSlider> statusSlider;
    rt::Ref<rt::SceneObject> handIndi;
    rt::Ref<rt::EffectEmitter> bubbles;
    int MaskCounter = 0;
    bool isSteamerWorking = false;
    rt::Ref<rt::SceneObject> eyeBlink2;
    bool isSound = false;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;
    rt::Ref<rt::SoundSource> congratzSound;
    rt::Ref<rt::SoundSource> levelUpSound;
    rt::Ref<rt::SceneObject> levelUp;
    rt::Ref<rt::EffectEmitter> explosion1;

    // Wash and care.
    rt::Ref<rt::SceneObject> girl;
    rt::Ref<rt::SceneObject> shampoo;
    rt::Ref<rt::SceneObject> shower;
    rt::Ref<rt::SceneObject> towel;
    rt::Ref<rt::SceneObject> dryer;
    rt::Ref<rt::SceneObject> conditioner;
    rt::Ref<rt::SceneObject> maskBrush;
    std::vector<rt::Ref<rt::SceneObject>> maskHead;
    rt::Ref<rt::SceneObject> foam;
    rt::Ref<rt::SceneObject> maskHair;
    rt::Ref<rt::SceneObject> foam2;
    rt::Ref<rt::SceneObject> hairDryer;
    rt::Ref<rt::SceneObject> headCollider;
    rt::Ref<rt::SoundSource> dropSound;
    rt::Ref<rt::SoundSource> showerSound;
    rt::Ref<rt::SoundSource> dryerSound;
    bool showerTurn2 = false;
    bool towelTurn2 = false;

    // Repair and steamer.
    rt::Ref<rt::SceneObject> handR1;
    rt::Ref<rt::SceneObject> handR;
    rt::Ref<rt::SceneObject> magnifier;
    rt::Ref<rt::SceneObject> oil;
    std::vector<rt::Ref<rt::SceneObject>> damageHair;
    std::vector<rt::Vec3> magPositions;
    int magnifierCount = 0;
    rt::Ref<rt::SoundSource> dragSound;
    rt::Ref<rt::SceneObject> steamer;
    rt::Ref<rt::SceneObject> steamerBtn;
    rt::Ref<rt::SoundSource> steamerSound;
    rt::Ref<rt::EffectEmitter> steamerParticle;

    // What the styling tools' press and release touch.
    rt::Ref<rt::UiScrollView> gridTools1;
    bool isScissorTurn = false;
    int colorCount = 0;
    rt::Ref<rt::SceneObject> scissor;
    rt::Ref<rt::EffectEmitter> hairParticle;
    rt::Ref<rt::SoundSource> combSound;
    rt::Ref<rt::SoundSource> scissorSound;
    rt::Ref<rt::SoundSource> spraySound;
    rt::Ref<rt::SoundSource> curlerSound;

    // Styling: the committed style and the spots counted since the last commit.
    int hairType = 0;
    int maskCounter = 0;
    // The target picture drawn for this visit.
    int girlSelected = 0;
    int picSelected = 0;
    // The index of the last category or item button pressed.
    int current = 0;

    // The comb step and the styling tools.
    rt::Ref<rt::SceneObject> comb;
    rt::Ref<rt::SceneObject> grower;
    rt::Ref<rt::SceneObject> curler;
    rt::Ref<rt::SceneObject> curler2;
    rt::Ref<rt::SceneObject> curler3;
    rt::Ref<rt::SceneObject> straightner;
    rt::Ref<rt::SceneObject> straightner2;
    std::vector<rt::Ref<rt::SceneObject>> colorSpray;
    // The hair as committed and the preview of a pressed style or colour; each with two children
    // (front and back).
    rt::Ref<rt::SceneObject> hairScissor;
    rt::Ref<rt::SceneObject> hairScissorFront;
    // Style pictures, one entry per colour.
    std::vector<rt::SpritePtr> hairStraightFront1;
    std::vector<rt::SpritePtr> hairStraightBack1;
    std::vector<rt::SpritePtr> hairStraightFront2;
    std::vector<rt::SpritePtr> hairStraightBack2;
    std::vector<rt::SpritePtr> hairCurlFront1;
    std::vector<rt::SpritePtr> hairCurlBack1;
    std::vector<rt::SpritePtr> hairCurlFront2;
    std::vector<rt::SpritePtr> hairCurlBack2;
    std::vector<rt::SpritePtr> hairCurlFront3;
    std::vector<rt::SpritePtr> hairCurlBack3;
    std::vector<rt::Ref<rt::SceneObject>> maskScissor;
    std::vector<rt::Ref<rt::SceneObject>> maskCurler;
    std::vector<rt::Ref<rt::SceneObject>> maskHairCut;
    std::vector<rt::Ref<rt::SceneObject>> skipItems;
    rt::Ref<rt::SceneObject> tickBtn;
    rt::Ref<rt::SceneObject> bgSpa;
    rt::Ref<rt::SceneObject> table2;
    rt::Ref<rt::SceneObject> rightArm;
    rt::Ref<rt::SceneObject> leftArm;
    rt::Ref<rt::SceneObject> cuttingCloth;
    rt::Ref<rt::SpriteView> hairSpa;
    rt::Ref<rt::SceneObject> hairComb;
    rt::Ref<rt::SceneObject> picCanvas;
    std::vector<rt::Ref<rt::SceneObject>> gridBtnsT;
    rt::Ref<rt::UiScrollbar> sb;
    rt::Ref<rt::SceneObject> tickBtnDec;

    // The target picture and the verdict.
    std::vector<rt::SpritePtr> picSprites1;
    std::vector<rt::SpritePtr> picSprites2;
    std::vector<rt::SpritePtr> picSprites3;
    std::vector<rt::SpritePtr> picSprites4;
    std::vector<rt::SpritePtr> picSprites5;
    std::vector<rt::SpritePtr> picSprites6;
    rt::Ref<rt::SceneObject> pic;
    rt::Ref<rt::SceneObject> congratsText;
    rt::Ref<rt::SceneObject> tryAgaintext;
    rt::Ref<rt::SceneObject> adLoadBg;

    // The decoration stage.
    rt::Ref<rt::SceneObject> gridBtns;
    std::vector<rt::Ref<rt::SceneObject>> decGrids;
    rt::Ref<rt::SceneObject> gridPos1;
    rt::Ref<rt::SceneObject> gridPos2;
    rt::Ref<rt::SceneObject> dec1;
    rt::Ref<rt::SceneObject> dec2;
    rt::Ref<rt::SceneObject> dec3;
    rt::Ref<rt::SceneObject> dec4;
    rt::Ref<rt::SceneObject> dec5;
    rt::Ref<rt::SceneObject> dec6;
    rt::Ref<rt::SceneObject> dec7;
    rt::Ref<rt::SceneObject> dec8;
    rt::Ref<rt::SceneObject> dec9;
    std::vector<rt::SpritePtr> decSprites1;
    std::vector<rt::SpritePtr> decSprites2;
    std::vector<rt::SpritePtr> decSprites3;
    std::vector<rt::SpritePtr> decSprites4;
    std::vector<rt::SpritePtr> decSprites5;
    std::vector<rt::SpritePtr> decSprites6;
    std::vector<rt::SpritePtr> decSprites7;
    std::vector<rt::SpritePtr> decSprites8;
    std::vector<rt::SpritePtr> decSprites9;
    rt::Ref<rt::SceneObject> hairDec;
    rt::Ref<rt::SoundSource> decApplySound;

    void onBegin() override;
    void onFrame() override;

    rt::Routine adLoad();
    void UpdateCoins(int coins);
    void CoinMove();
    void SoundSwitch();
    void GoTolevel1();
    void GoToLevel2();
    void GoToSelection();
    rt::Routine levelUpCal();
    void levelUpCall();

    // Wash and care.
    rt::Routine shampooCome();
    void shampooRub(rt::SceneObject& collision);
    rt::Routine showerCome();
    void showerRub(rt::SceneObject& collision);
    rt::Routine towelCome();
    void towelRub();
    rt::Routine maskBrushCome();
    void maskBrushRub(rt::SceneObject& collision);
    rt::Routine dryerCome();
    void dryerRub();
    rt::Routine conditionerCome();
    void conditionerRub();

    // Repair and steamer.
    rt::Routine handRubBlink1();
    void handRub1();
    rt::Routine magnifierCome();
    rt::Routine magnifierBlink();
    void magnifierMOveFun();
    rt::Routine magnifierMOve();
    rt::Routine oilBlink();
    void oilRub();
    rt::Routine handRubBlink();
    void handRub();
    rt::Routine magnifierDone();
    rt::Routine steamerCome();
    rt::Routine steamerIndi();
    void steamerWorkingFun();
    void steamerWorkingStopFun();
    rt::Routine steamerDone();

    // The comb step and the tool grid.
    void skip();
    rt::Routine combCome();
    void combRub();
    rt::Routine combDone();
    void tweenOnUpdateCallBack1(float newValue);

    // Free styling.
    void scissorRub(rt::SceneObject& collision);
    void growerRub(rt::SceneObject& collision);
    void setHairCurlPos();
    void setHairCurlPos2();
    void setHairCurlPos3();
    void setHairStraightPos();
    void setHairStraightPos2();
    void curlerRub(rt::SceneObject& obj, rt::SceneObject& collision);
    void curlerRub2(rt::SceneObject& collision);
    void curlerRub3(rt::SceneObject& collision);
    void straightnerRub(rt::SceneObject& collision);
    void straightnerRub2(rt::SceneObject& collision);
    void sprayClick();
    void sprayRub(rt::SceneObject& sprayObj, rt::SceneObject& collision);
    rt::Routine stopToolSound();
    rt::Routine stopToolSound2();
    rt::Routine stopToolSound3();

    // The target picture and the verdict.
    void changePictexture();
    void TickBtnPress();
    rt::Routine bigBannerCome();

    // The decoration stage and the finish.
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
    void changeHairAccessory();
    void tickPress1();
    rt::Routine tickBtnPress1();

    static void describe(rt::Schema& s);

private:
    static constexpr int kRepairPasses = 3;

    // The step's tool pressable, pulsing and free to move.
    void arm(rt::SceneObject& tool);
    void callSpeakingSound();
    void openSceneAndHidePanel(const std::string& scene);
    rt::SceneObject& currentSpot();
    bool washSpotTouched(rt::SceneObject& spot, bool maskOn);
    rt::SpriteView& wetOverlay();
    // A step of the wash, care and repair chain: started so that skip can end it.
    void chainStep(rt::Routine step);
    // The styling spot rule: counted, the tool sounding, the bar up by 1/n; true at n - 1.
    bool styleSpotTouched(rt::SoundSource& sound, int n);
    // What every styling commit ends with: the bar reset, the burst, a coin, the sounds.
    void commitPaid(rt::SoundSource& sound);
    // The preview of a style (a hairType) in a colour, and its places.
    void showPreviewPictures(int style, int colour);
    void previewStyle(int style, const rt::Vec3 (&places)[3]);
    void keepPreview();
    // A style tool's contact; true when it committed.
    bool styleRub(rt::SceneObject& tool, rt::Vec3 home, int style, rt::SceneObject& collision);
    void stopStylingSounds();
    void changeDecN(int member);

    std::vector<rt::RoutineHandle> chain_;
    // One line per step in the log, so a run shows the chain.
    void trace(const std::string& what);
};

} // namespace game
