#pragma once
// The hair salon scene "level1": the chain of steps from the shampoo to the steamer, the progress
// bar, coins, the sound button, the scene buttons and the level-up panel. The tools decide
// nothing: their drag tools and contact table call the handlers here.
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

    // Styling: the comb step and the styling tools come with the styling stage; until then
    // these say so in the log and change nothing.
    rt::Routine combCome();
    void combRub();
    void scissorRub(rt::SceneObject& collision);
    void growerRub(rt::SceneObject& collision);
    void curlerRub(rt::SceneObject& obj, rt::SceneObject& collision);
    void curlerRub2(rt::SceneObject& collision);
    void curlerRub3(rt::SceneObject& collision);
    void straightnerRub(rt::SceneObject& collision);
    void straightnerRub2(rt::SceneObject& collision);
    void sprayRub(rt::SceneObject& sprayObj, rt::SceneObject& collision);
    void setHairCurlPos();
    void setHairCurlPos2();
    void setHairCurlPos3();
    void setHairStraightPos();
    void setHairStraightPos2();
    void sprayClick();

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
    void notBuiltYet(const char* method);
    // One line per step in the log, so a run shows the chain.
    void trace(const std::string& what);
};

} // namespace game
