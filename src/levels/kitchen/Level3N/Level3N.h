#pragma once
// The controller of the kitchen scenes "level3", "level4" and "level5": one class, one set of
// fields and handlers for all three. Scene data decides which objects a scene holds and so which
// steps can run; a few handlers branch on the scene's name. The items decide nothing: their
// Drage3 contact rows call the handlers here.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiSlider.h"

namespace game {

class SoundManager23;
struct HeldMachine;
struct HeatStep;
struct Pour;
struct Arrival;
struct GlitterLayer;
struct ToppingGrid;

class Level3N : public rt::SceneScript {
public:
    // The kitchen controller loaded now; written at onCreate, never cleared.
    static inline rt::Ref<Level3N> instance;
    static rt::Ref<Level3N> Instance() { return instance; }

    using ObjectRef = rt::Ref<rt::SceneObject>;
    using Objects = std::vector<ObjectRef>;
    using Sprites = std::vector<rt::SpritePtr>;

    // Shared by all steps.
    rt::Ref<rt::UiSlider> statusSlider;
    float fillValue = 0;
    int counter = 0;
    rt::Color cl;
    rt::Color cl2;
    std::vector<rt::Ref<rt::EffectEmitter>> fullEffect;
    ObjectRef Dialogue;
    rt::Ref<rt::EffectEmitter> fullScreenEffect;
    rt::Ref<rt::SoundSource> powderound;
    rt::Ref<rt::SoundSource> waterSound;
    rt::Ref<rt::SoundSource> rubSound;
    ObjectRef levelUp;
    bool isThird = false;
    bool isFourth = false;
    bool isFive = false;

    // Machines and meters.
    ObjectRef Crusher;
    ObjectRef CrusherButton;
    bool isCrusher = false;
    ObjectRef Bowl;
    ObjectRef tick1;
    Objects M3Particles;
    Objects M3BowlLayers;
    ObjectRef IceCreamBowl;
    ObjectRef newBowl;
    ObjectRef M2Button;
    bool isCrusher2 = false;
    ObjectRef EyeShadow;
    ObjectRef stove;
    ObjectRef stoveButton;
    bool isStove = false;
    rt::Ref<rt::SoundSource> stoveSound;
    ObjectRef StoveSpoon;
    ObjectRef ChoclateCone;
    ObjectRef pan;
    ObjectRef MachineJug;
    ObjectRef MachineButton;
    bool isMixing = false;
    ObjectRef bowl;
    ObjectRef redBowl;
    ObjectRef grander;
    bool isGrander = false;
    bool startBlender = false;
    bool granderComplete = false;
    rt::Ref<rt::UiSlider> ColorSlider;
    ObjectRef BurntPanel;
    ObjectRef UnbakePanel;
    ObjectRef Burner;
    ObjectRef BurnerButton;
    bool BurnerStart = false;
    bool isBurner = false;
    ObjectRef machineParent;
    ObjectRef M3Button;
    bool isM3 = false;
    std::vector<rt::Ref<rt::SpriteView>> ColorLayers;
    ObjectRef GranderMachine;
    ObjectRef machineButton;
    bool isBlender = false;
    int colorNumber = 0;
    ObjectRef NewFridge;
    ObjectRef NewFridgeButton;
    bool isFridge = false;
    rt::Ref<rt::EffectEmitter> fridgeParticle;
    rt::Ref<rt::SoundSource> fridgeSound;
    ObjectRef shakeButton;
    ObjectRef redBowl2;
    ObjectRef redBowl3;
    ObjectRef ExtraPillar;
    ObjectRef PopMachine;
    ObjectRef popButton;
    bool isMixing2 = false;
    ObjectRef handle;
    ObjectRef BallBowl;
    ObjectRef sandwitchMachine;
    ObjectRef sandButton;
    bool isSand = false;
    ObjectRef sample;

    // First phase.
    ObjectRef powder;
    ObjectRef jug;
    ObjectRef powder2;
    ObjectRef milk;
    ObjectRef egg;
    ObjectRef sugar;
    Objects bowlItems;
    rt::Ref<rt::SoundSource> eggCrackSound;
    ObjectRef bowl3;

    // Second phase.
    ObjectRef doughcake;
    ObjectRef SecondDough;
    ObjectRef lower2;
    ObjectRef ThirdDough;
    ObjectRef lower3;
    ObjectRef gridColor;
    Objects FruitList;
    ObjectRef Knife;
    ObjectRef FruitPlate;
    rt::SpritePtr yellowArrow;
    ObjectRef Milk;
    ObjectRef colors;
    int currentColor = 0;
    ObjectRef colorDone;
    ObjectRef PillarParent;
    Sprites pillarsImages;
    ObjectRef shapeDough;
    ObjectRef roller;
    ObjectRef cutter;
    rt::Ref<rt::SoundSource> cuttersound;
    Objects maskCutter;
    ObjectRef ColorTool;
    ObjectRef shape1Masks;
    rt::SpritePtr baseImage;

    // Toppings, decoration and eating.
    ObjectRef LipstickObj;
    Sprites LipstickImages;
    ObjectRef LipsDoneButton;
    ObjectRef EyeShadowGrid;
    Sprites EyeShadowImages;
    ObjectRef EyeDoneButton;
    ObjectRef colorgrid;
    ObjectRef pallet;
    ObjectRef palletdone;
    Objects fruits;
    ObjectRef rightPos;
    ObjectRef tempDeco;
    ObjectRef gridBtns;
    Objects decGrids;
    ObjectRef decodonebtn;
    ObjectRef DecN1;
    ObjectRef DecN2;
    ObjectRef DecN3;
    ObjectRef DecN4;
    ObjectRef DecN5;
    ObjectRef DecN6;
    Sprites Dec1Images;
    Sprites Dec2Images;
    Sprites Dec3Images;
    Sprites Dec4Images;
    Sprites Dec5Images;
    Sprites Dec6Images;
    rt::Ref<rt::SpriteView> sp;
    rt::ObjectTemplate DecoPrefabe;
    ObjectRef taptap;
    ObjectRef BottomPos;
    ObjectRef cakeEat;
    ObjectRef texteat;
    rt::Ref<rt::SoundSource> eatSound;
    int eatCount = 0;
    Objects temp34;
    ObjectRef Knife33;
    ObjectRef Bride;
    ObjectRef Groom;

    // The "level5" steps.
    Objects FruitMachines;
    int sliceCounter = 0;
    ObjectRef ColorBowls;
    ObjectRef Dough1;
    ObjectRef Dough2;
    ObjectRef Dough3;
    ObjectRef Dough4;
    ObjectRef T1;
    ObjectRef ball;
    ObjectRef SecondDoughMask;
    ObjectRef ThirdDoughMask;
    ObjectRef FourthDoughMask;
    Sprites doughImages;
    rt::Ref<rt::SpriteView> upperLayer1;
    rt::Ref<rt::SpriteView> upperLayer2;
    rt::Ref<rt::SpriteView> upperLayer3;
    rt::Ref<rt::SpriteView> upperLayer4;
    rt::Ref<rt::SpriteView> lowerLayer1;
    rt::Ref<rt::SpriteView> lowerLayer2;
    rt::Ref<rt::SpriteView> lowerLayer3;
    rt::Ref<rt::SpriteView> lowerLayer4;
    Objects maskColor;
    int MaskCounter = 0;
    int doughCounter = 0;

    // Read by no operation.
    ObjectRef capButton;
    rt::Ref<rt::EffectEmitter> hitEffect;
    ObjectRef coloDonebtn;

    void onCreate() override;
    void onBegin() override;
    void onFrame() override;

    // The step's end: a burst, the apply sound and a praise bubble.
    void completion();
    rt::Routine DialogueWait();
    void Reply();
    void home();
    void LoadNextLevel(std::string LevelName);

    // Held machines: pointer down and pointer up of their buttons.
    void CrusherOn();
    void CrusherOff();
    void CrusherOn2();
    void CrusherOff2();
    void MixOn();
    void MixOff();
    void GranderOn();
    void GranderOff();
    void BurnerOn();
    void BurnerOff();
    void BlenderOn();
    void BlenderOff();
    void FridgeOn();
    void FridgeOff();
    void MixOn2();
    void MixOff2();
    void M3On();
    void M3Off();
    void SandON();
    void SandOff();
    void TurnONStove();
    void stoveOn();
    void stoveOff();
    void shakeOn();
    void shakeOff();
    void RetryGrander();
    // Tap machines, pressed and released as items.
    void StartMachine(rt::SceneObject& item);
    void StopMachine(rt::SceneObject& item);

    // Machine ends.
    void AfterCrusher();
    rt::Routine crusherWait();
    void EyeshadowCome2();
    rt::Routine StopMachine();
    void stoveDone();
    rt::Routine machineWait();
    void AfterBlender();
    void AfterFridge();
    void AfterPOp();
    void AfterGrander();
    void AfterBurner();
    void AfterM3();
    void AfterSand();

    // Batter chain.
    void firstWorking();
    rt::Routine bowlCome();
    rt::Routine bowlCome2();
    rt::Routine bowlCome3();
    void powderPourFun();
    void waterPourFun();
    void powderPourFun2();
    void milkPourFun();
    void sugarPourFun();
    void eggCrackFun();
    rt::Routine eggCrack();
    rt::Routine jugCome();
    rt::Routine powderCome2();
    rt::Routine milkCome();
    rt::Routine eggCome();
    rt::Routine sugarCome();
    rt::Routine sugarWait();

    // Stove, pan, burner and moulds.
    void done1();
    void panCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void Startstove();
    void BowlTouch(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine panWait();
    void BowlCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine Bowlwait();
    void BurnerCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine BurnerWait();
    void RedBowlCollider(rt::SceneObject& collision);
    void AfterIceCreame();
    void EyeshadowCome();
    void SandwitchMachineCome();

    // After the oven: the entries of the second phase, the glitter rubs and the layers.
    void secondWorking();
    rt::Routine doughCome();
    void showSecondDough();
    void showThirdDough();
    void showDogh();
    void glitterApply1(rt::SceneObject& obj, rt::SceneObject& collision);
    void glitterApply2(rt::SceneObject& obj, rt::SceneObject& collision);
    void glitterApply3(rt::SceneObject& obj, rt::SceneObject& collision);
    void placeDough(rt::SceneObject& obj, rt::SceneObject& collision);
    void placeDough2(rt::SceneObject& obj, rt::SceneObject& collision);

    // Fruit, juice jug, colour and blender.
    rt::Routine fruitWait();
    void ShowFruit();
    void fruitCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void showMachine();
    void fruitIn(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine Waitt(ObjectRef obj, ObjectRef collision);
    void MilkCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void colorCollider(rt::SceneObject& obj);
    void AfterColor();
    rt::Routine wait2();
    void RedBowlCollider2(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine wait3();

    // Fridge, pillars, roller, cutter, paint, shape and pop machine.
    void startFridgeWorking();
    void FridgeCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine fridgeWait();
    void AfterPallet2();
    rt::Routine pillarwait();
    void ExtraPillarCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine doughwaitt();
    void shapedoughCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void cutterRub(rt::SceneObject& collision);
    rt::Routine cutterDone2();
    void showColor(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine wait5();
    void colorDone2();
    void applyShape(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine Mwait(ObjectRef obj);
    void popMCollider(rt::SceneObject& obj, rt::SceneObject& collison);
    rt::Routine wait4();
    rt::Routine we34();

    // The sweet ball.
    void ballCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void ApplyBall(rt::SceneObject& obj, rt::SceneObject& collision);
    rt::Routine ballwait();

    // Decoration, stickers, eating and the level-up panel.
    void startDecoration();
    void showDecoGrids();
    void changeDeco1();
    void changeDeco2();
    void changeDeco3();
    void changeDeco4();
    void changeDeco5();
    void changeDeco6();
    rt::Routine decoWait(ObjectRef obj2);
    rt::Routine decoWait2(ObjectRef obj2);
    rt::Routine decoWait3(ObjectRef obj2);
    rt::Routine decoWait4(ObjectRef obj2);
    rt::Routine decoWait5(ObjectRef obj2);
    rt::Routine tapWait();
    void GenerateDeco(rt::Vec3 pos);
    void DecoDone();
    void EatFun();
    rt::Routine eatCake();
    rt::Routine levelUpCal();
    void levelUpCall();

    // The topping steps of "level4": two grids, the fruit for the second batter and the palette.
    void changeLipstick();
    void afterLipstick();
    void changeEyeShadow();
    void afterEyeShadow();
    void AfterPallet();
    rt::Routine LipstickWait(ObjectRef obj2, int item);
    rt::Routine EyeShadowWait(ObjectRef obj2, int item);
    rt::Routine EyeShadowWait(ObjectRef obj);
    rt::Routine Wait6();
    rt::Routine fruitWait23(ObjectRef obj);
    rt::Routine Wait7();
    rt::Routine palletWait();
    rt::Routine wwait();
    rt::Routine Wait66();
    void applyLipstick(rt::SceneObject& obj, rt::SceneObject& collision);
    void fruitCollider23(rt::SceneObject& obj, rt::SceneObject& collision);
    void M2Touch(rt::SceneObject& obj, rt::SceneObject& collision);
    void applyEyeShadow(rt::SceneObject& obj, rt::SceneObject& collision);
    void showColors(rt::SceneObject& obj, rt::SceneObject& collision);
    void FridgeCollider2(rt::SceneObject& obj, rt::SceneObject& collision);
    void applyPallet(rt::SceneObject& obj, rt::SceneObject& collision);

    // The after-bake steps of "level5": ice cream, sandwich machine and stacked dough.
    void makeIceCream();
    void ShowFruit2();
    rt::Routine Waitt2(ObjectRef obj);
    void MachineCome1();
    rt::Routine sandWait();
    rt::Routine coneWait();
    void T1Click();
    rt::Routine doughpos(ObjectRef obj, rt::Vec3 pos);
    void AfterPlacing();
    void changeDoughImage(rt::SceneObject& item);
    void applySample(rt::SceneObject& obj, rt::SceneObject& collision);
    void placeDough23(rt::SceneObject& obj, rt::SceneObject& collision);
    void glitterApplyColor(rt::SceneObject& obj, rt::SceneObject& collision);
    void sampleTouch(rt::SceneObject& obj, rt::SceneObject& collision);
    void sandTouch(rt::SceneObject& obj, rt::SceneObject& collision);
    void fruitIn2(rt::SceneObject& obj, rt::SceneObject& collision);
    void MilkCollider2(rt::SceneObject& obj, rt::SceneObject& collision);
    void fruitCollider2(rt::SceneObject& obj, rt::SceneObject& collision);

    static void describe(rt::Schema& s);

private:
    // The meters' table, which names the private parts of each machine.
    friend struct MachineMeters;

    // The scene's sound holder, or null with one log line.
    SoundManager23* sounds();
    void playSound(rt::Ref<rt::SoundSource> SoundManager23::*source);
    void stopSound(rt::Ref<rt::SoundSource> SoundManager23::*source);
    void openSceneLogged(const std::string& scene);
    void trace(const std::string& what);
    static bool inScene(const char* name);

    void progressStars();
    // The common shape of a held machine, on or off: its flag, its wobble and MachineSound.
    void machineOn(bool& running, rt::SceneObject* machine);
    void machineOff(bool& running, rt::SceneObject* machine);
    // One frame of a held machine's meter; true on the frame it ends.
    bool heldFrame(const HeldMachine& m);
    void heatFrame(const HeatStep& h);
    void heatFailed(const HeatStep& h, bool burnt);
    void crusherEnd();
    void crusher2End();
    void stoveFrame();
    void stoveEnd();
    void mixerEnd();
    void blenderFrame();
    void blenderEnd();
    void fridgeEnd();
    void popEnd();
    void grinderEnd();
    void burnerEnd();
    void m3Frame();
    void m3End();
    void sandEnd();
    rt::SpriteView& blenderLayer();

    void glitterSpot(const GlitterLayer& layer, rt::SceneObject& tool, rt::SceneObject& spot);
    void armSecondLayer();
    void armThirdLayer();
    void dropLayer(rt::SceneObject& layer, rt::SceneObject& base, int sortingOrder);

    bool iceFruitThere();
    void dropPiece(rt::SceneObject& obj, rt::SceneObject& machine, int sortingOrder);
    bool knifeStep(rt::SceneObject& zone, const char* handler);
    bool milkStep(rt::SceneObject& obj, rt::SceneObject& collision, const char* handler);
    // The slices of a cut fruit's zone, each shifted by its own random offset.
    void scatterSlices(rt::SceneObject& zone);
    // The cutter's end, with or without its burst.
    void cutterEnd();
    // The paint's end on the shape: pressable, its sprite off, beating.
    void shapeReady();
    // A dropped item: the grid's place shows it; a sticker image: the stamp takes it.
    void dropDecoration(int grid);
    void chooseSticker(const Sprites& images, const char* handler);
    rt::Routine placeDecoration(int grid, ObjectRef button);

    // A grid item falls onto its display; the display takes it 0.5 s later.
    void pickTopping(const ToppingGrid& g, rt::Routine (Level3N::*wait)(ObjectRef, int));
    rt::Routine showTopping(const ToppingGrid& g, int item);
    // The cake of the second controller, or null with one log line.
    rt::SceneObject* secondCake();

    void pour(const Pour& p);
    void afterSugar();
    rt::Routine arrive(const Arrival* a);
    void arm(rt::SceneObject& item);
    void lock(rt::SceneObject& item);
};

} // namespace game
