#pragma once
// The cake scene "level5": each visit plays the making pass (machines, dough, cutters, glitter,
// batter, then the oven) or the finishing pass (cream, tray, stand, decoration, eating), chosen by
// the stored "cakeBaked". The controller owns the bar, the coins, the hints, the hold buttons'
// fill and the panel's buttons; the tools' drag tools and contact tables call its handlers.
#include <string>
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

class level5 : public rt::SceneScript {
public:
    // The cake controller loaded now; written at onBegin, never cleared.
    static inline rt::Ref<level5> instance;
    static rt::Ref<level5> Instance() { return instance; }

    using ObjectRef = rt::Ref<rt::SceneObject>;
    using Objects = std::vector<ObjectRef>;
    using Sprites = std::vector<rt::SpritePtr>;

    // The level's frame: sparkle, coins and shared feedback.
    rt::Ref<rt::EffectEmitter> magicShine;
    ObjectRef coin;
    rt::Ref<rt::UiText> TotalCoins;
    int tempCoins = 0;
    rt::Ref<rt::SoundSource> coinsSound;
    rt::Ref<rt::SoundSource> decApplySound;
    rt::Ref<rt::SoundSource> clickSound;
    rt::Ref<rt::SoundSource> completion;
    rt::Ref<rt::EffectEmitter> explosion;
    rt::Ref<rt::SoundSource> rubSound;
    rt::Ref<rt::SoundSource> congratzSound;
    rt::Ref<rt::SoundSource> levelUpSound;
    rt::Ref<rt::EffectEmitter> explosion1;
    ObjectRef levelUp;
    bool isSound = false;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;

    // Progress and counters.
    int current = 0;
    float fillValue = 0;
    rt::Ref<rt::UiSlider> statusSlider;
    rt::Color cl{0, 0, 0, 0};
    int itemCount = 0;
    int itemDropCount = 0;
    int glueCount = 0;
    int MaskCounter = 0;
    int colorTurn = 0;
    int knifeCount = 0;
    int decConeTurn = 0;
    int eatCount = 0;

    // Hints.
    ObjectRef handIndi;
    ObjectRef arrow;

    // Machines, water and dough.
    ObjectRef machine;
    ObjectRef choclate;
    ObjectRef handle;
    rt::Ref<rt::SoundSource> machineSound;
    rt::Ref<rt::EffectEmitter> machineParticle;
    bool isMachineWorking = false;
    ObjectRef jug;
    rt::Ref<rt::SoundSource> waterSound;
    ObjectRef stove;
    rt::Ref<rt::SoundSource> stoveSOund;
    bool isStoveWorking = false;
    ObjectRef bgDough;
    ObjectRef doughBtn;
    ObjectRef dough;
    ObjectRef handDough1;
    ObjectRef handDough2;
    rt::Ref<rt::SoundSource> doughSound;
    bool isDoughWorking = false;
    ObjectRef tableItems;
    ObjectRef bowl;
    ObjectRef roller;
    ObjectRef doughcake;
    ObjectRef doughcake2;
    rt::Ref<rt::SoundSource> rollerSound;
    rt::Ref<rt::EffectEmitter> dougParticle;
    rt::Ref<rt::SoundSource> dragSound;
    rt::Ref<rt::SoundSource> itemDropSound;

    // Batter and mixing.
    ObjectRef powder;
    ObjectRef powder2;
    ObjectRef milk;
    ObjectRef egg;
    ObjectRef sugar;
    ObjectRef spoon;
    ObjectRef grander;
    ObjectRef bowl2;
    ObjectRef bowlCollider;
    Objects bowlItems;
    rt::Ref<rt::SoundSource> powderound;
    rt::Ref<rt::SoundSource> eggCrackSound;
    rt::Ref<rt::SoundSource> mixSound;
    rt::Ref<rt::SoundSource> granderSOund;
    rt::Ref<rt::EffectEmitter> mixParticle;

    // Cutters, tray and glitter.
    Objects itemP;
    Objects itemsShadow;
    Objects shapes;
    Objects itemP2;
    Objects itemsShadow2;
    rt::Ref<rt::SoundSource> itemDropSound2;
    ObjectRef tray;
    ObjectRef stand;
    ObjectRef bgDeco;
    ObjectRef glue;
    ObjectRef glitter;
    Objects maskColor1;
    Objects maskColor2;
    Objects maskColor3;
    Sprites colorJars;
    rt::Ref<rt::SoundSource> dropSound;

    // Cream, decoration and eating.
    ObjectRef knife;
    ObjectRef dollCake;
    ObjectRef knife2;
    ObjectRef creamOnDoll;
    Objects maskCream1;
    rt::Ref<rt::SoundSource> knifeSound;
    Objects maskDec1;
    Objects maskdec2;
    Objects maskdec3;
    Objects decback;
    Objects shadowDec;
    Objects decGrids;
    ObjectRef cone;
    ObjectRef gridBtns;
    ObjectRef gridPos1;
    ObjectRef gridPos2;
    ObjectRef dec1;
    ObjectRef dec2;
    ObjectRef dec3;
    ObjectRef dec4;
    ObjectRef dec5;
    ObjectRef dec6;
    ObjectRef dec7;
    ObjectRef dec8;
    ObjectRef dec9;
    ObjectRef tickBtnDec;
    Sprites decSprites1;
    Sprites decSprites2;
    Sprites decSprites3;
    Sprites decSprites4;
    Sprites decSprites5;
    Sprites decSprites6;
    Sprites decSprites7;
    Sprites decSprites8;
    Sprites decSprites9;
    ObjectRef bomb;
    ObjectRef bgBlast;
    ObjectRef cakeEat;
    ObjectRef texteat;
    rt::Ref<rt::EffectEmitter> blastparticle;
    rt::Ref<rt::EffectEmitter> eatParticle;
    rt::Ref<rt::SoundSource> blastSound;
    rt::Ref<rt::SoundSource> eatSound;

    void onBegin() override;
    void onFrame() override;

    rt::Routine adLoad();
    void UpdateCoins(int coins);
    void CoinMove();
    void GoTolevel5();
    void GoTolevel6();
    void GoToSelection();
    void SoundSwitch();
    void MoreGame();

    // Chocolate machine and water.
    rt::Routine machineCome();
    rt::Routine handleIndi();
    void choclatePlaceFun();
    rt::Routine choclatePlace();
    void machineAqkingFun();
    void machine2WorkingStopFun();
    rt::Routine machine2Done();
    rt::Routine machineDone();
    rt::Routine jugCome();
    void waterPourFun();
    rt::Routine waterPour();

    // Stove.
    rt::Routine stoveCome();
    void BowlStoveMoveFun();
    rt::Routine BowlStoveMove();
    rt::Routine stoveIndi();
    void stoveAqkingFun();
    void StoveWorkingStopFun();
    rt::Routine stove2Done();
    rt::Routine stoveDone();

    // Dough machine and rolling pin.
    rt::Routine doughCome();
    rt::Routine doughBtnIndi();
    void doughAqkingFun();
    void doughWorkingStopFun();
    rt::Routine dough2Done();
    rt::Routine doughDone();
    rt::Routine doughCome2();
    void doughRub();

    // Cream coat and the knife path.
    rt::Routine bowlcreamcome();
    void creamApply1(rt::SceneObject& collision);
    rt::Routine creamDone();
    rt::Routine knifeCome();
    void knifeMoveFun();
    rt::Routine knifeMove();

    // Cutters and the tray.
    rt::Routine itemsPlaceBlinkCome();
    rt::Routine itemsPlaceBlinkCome2();
    void itemPlaceFun();
    void itemPlaceFun2();
    rt::Routine itemPlace();
    rt::Routine itemPlace2();
    rt::Routine cutShape();
    rt::Routine tryGo();

    // Glitter colours and glue.
    rt::Routine glitterBlink1();
    rt::Routine glitterBlink2();
    rt::Routine glitterBlink3();
    void colorApply1(rt::SceneObject& collision);
    void colorApply2(rt::SceneObject& collision);
    void colorApply3(rt::SceneObject& collision);
    rt::Routine colorDone();
    rt::Routine glueCome();
    void glueMoveFun();
    rt::Routine glueMove();

    // Batter, mixing and the oven.
    rt::Routine powderCome();
    void powderPourFun();
    rt::Routine powderPour();
    rt::Routine milkCome();
    void milkPourFun();
    rt::Routine milkPour();
    rt::Routine eggCome();
    void eggCrackFun();
    rt::Routine eggCrack();
    rt::Routine sugarCome();
    void sugarPourFun();
    rt::Routine sugarPour();
    rt::Routine spoonCome();
    void spoonRub();
    rt::Routine granderCome();
    void granderRub();
    rt::Routine ovenSceneCome();
    rt::Routine powderCome2();
    void powderPourFun2();
    rt::Routine powderPour2();
    rt::Routine bowlCome2();
    void putDoughInBowl2Fun();
    rt::Routine putDoughInBowl2();

    // Decoration.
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
    rt::Routine coneCome();
    rt::Routine coneCome2();
    rt::Routine coneCome3();
    void coneDecApply1(rt::SceneObject& collision);
    void coneDecApply2(rt::SceneObject& collision);
    void coneDecApply3(rt::SceneObject& collision);
    void tickPress1();
    rt::Routine tickBtnPress1();

    // Eating, the level's end and the bomb.
    void EatFun();
    rt::Routine eatCake();
    rt::Routine levelUpCal();
    void levelUpCall();
    void bombBlastFun();
    rt::Routine bombBlast();
    void retry();

    static void describe(rt::Schema& s);

private:
    // The step's tool pressable, pulsing and free to move.
    void arm(rt::SceneObject& tool);
    void lock(rt::SceneObject& tool);
    void completionEffect();
    // The looping vertical bounce of the bowl's contents and of the bomb.
    static void bounceLoop(rt::SceneObject& object);
    void stoveCrossFade(float layer2, float layers01);
    // A hold button pressable again (the hold buttons have no pulse).
    void holdReady(rt::SceneObject& button);
    // A hold button done: not pressable, locked.
    void holdLocked(rt::SceneObject& button);
    void hintClip(const std::string& clip);
    // The hint back after a hold button's release: shown, playing the clip it had.
    void hintBack();
    void openSceneAndHidePanel(const std::string& scene);
    // A MaskPoint spot of n touched: counted, revealed and its share added to the fill (shown on
    // the bar or not); true once all but one are revealed.
    bool spotTouched(rt::SceneObject& spot, int n, bool barShown);

    // The cutter or tray snap and what it leads to; rows of level5Cutters.cpp.
    bool itemInHand(bool tray);
    rt::Routine snapItem(bool tray);
    rt::Routine armColor(int colour);
    void colorSpot(int colour, rt::SceneObject& spot);
    // Rows of level5Batter.cpp's tables.
    rt::Routine toolArrives(int row);
    rt::Routine pour(int row);
    void mixRub(int row);
    // Every piping's spots and design off.
    void disarmPipings();
    void choosePiping(int category);
    rt::Routine armCone(int category);
    void pipeSpot(int category, rt::SceneObject& spot);
    void chooseSticker(int member);
    // One line per step in the log, so a run shows the chain.
    void trace(const std::string& what);
};

} // namespace game
