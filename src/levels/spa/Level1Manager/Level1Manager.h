#pragma once
// The spa scenes: one girl, chains of care steps in a fixed order (face, hands and nails; then
// wax strips, damaged nails, oil and massage), the progress bar, the glow on the next tool, the
// completion bursts and the scene buttons. The tools decide nothing: their Drag calls the
// handlers here.
#include <optional>
#include <string>
#include <vector>

#include "levels/common/ProgressRules.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"

namespace game {

class SoundsManagerr;

class Level1Manager : public rt::SceneScript {
public:
    // The controller of the spa loaded now; written at onCreate, never cleared.
    static inline rt::Ref<Level1Manager> instance;
    static rt::Ref<Level1Manager> Instance() { return instance; }

    // The scene's frame.
    rt::Ref<rt::UiSlider> StatusSlider;
    rt::Ref<rt::SceneObject> rays;
    std::vector<rt::Ref<rt::EffectEmitter>> explsoionN;
    rt::Ref<rt::EffectEmitter> ApplyEffect;
    rt::Ref<rt::EffectEmitter> FullScreenEffect;
    rt::Ref<rt::SceneObject> handIndi;
    rt::Ref<rt::SceneObject> eyeClose1;
    int MaskCounter = 0;
    int circleCount = 0;
    rt::Ref<rt::SoundSource> spraySound;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;

    // Face chain.
    rt::Ref<rt::SceneObject> SoapTool2;
    rt::Ref<rt::SceneObject> ShowerTool2;
    rt::Ref<rt::SceneObject> Towel2;
    rt::Ref<rt::SceneObject> foam;
    rt::Ref<rt::SceneObject> waterDrops2;
    rt::Ref<rt::EffectEmitter> bubbleParticle;
    rt::Ref<rt::SceneObject> faceCollider;
    rt::Ref<rt::SceneObject> neckCollider;
    rt::Ref<rt::SceneObject> cRemover;
    std::vector<rt::Ref<rt::SceneObject>> dCirles;
    rt::Ref<rt::EffectEmitter> hitEffect;
    rt::Ref<rt::SceneObject> hRemover;
    std::vector<rt::Ref<rt::SceneObject>> bHeads;
    rt::Ref<rt::EffectEmitter> hitEffect2;
    rt::Ref<rt::SceneObject> lotion;
    rt::Ref<rt::SceneObject> lotion2;
    rt::Ref<rt::SceneObject> lotionMask;
    rt::Ref<rt::SceneObject> perfume;
    rt::Ref<rt::SceneObject> perfume2;
    rt::Ref<rt::EffectEmitter> flowerParticle;
    rt::Ref<rt::SceneObject> Girl;
    rt::Ref<rt::SceneObject> bgSpa;
    rt::Ref<rt::SceneObject> handsSpa;

    // Switched only by the tools' press and release.
    rt::Ref<rt::SceneObject> pingpongHand;
    rt::Ref<rt::SceneObject> PetalHand;
    rt::Ref<rt::SceneObject> handIndication;
    rt::Ref<rt::SceneObject> DoneButton;
    rt::Ref<rt::SceneObject> DamagedNailShadow;

    // Hand chain.
    rt::Ref<rt::SceneObject> part2;
    rt::Ref<rt::UiImage> FrontTable;
    rt::Ref<rt::SceneObject> SoapTool;
    rt::Ref<rt::SceneObject> ShowerTool;
    rt::Ref<rt::SceneObject> Towel;
    // The mask tool's tip; the tool is its parent.
    rt::Ref<rt::SceneObject> MaskTool;
    rt::Ref<rt::SceneObject> SoapBubbleParent;
    rt::Ref<rt::SceneObject> DustLaye;
    rt::Ref<rt::SceneObject> waterDropParent;
    rt::Ref<rt::SceneObject> maskParent;
    // True while the shower's second pass takes the mask off.
    bool isShowerTurn2 = false;

    // Nail and wax chains.
    rt::Ref<rt::SceneObject> cutter;
    rt::Ref<rt::SceneObject> filer;
    std::vector<rt::Ref<rt::SceneObject>> nailCut;
    std::vector<rt::Ref<rt::SceneObject>> nailFile;
    int nailCounter = 0;
    std::vector<rt::Vec3> cutterPos;
    rt::Ref<rt::SoundSource> cutterSound;
    rt::Ref<rt::SceneObject> ThirdToolSet;
    rt::Ref<rt::SceneObject> waxmaskParent;
    rt::Ref<rt::SceneObject> HairLayer;
    rt::Ref<rt::SceneObject> stripTool;
    rt::Ref<rt::SceneObject> stParent;
    int stripCouner = 0;
    rt::Ref<rt::SceneObject> stripIndications;
    rt::Ref<rt::SceneObject> RubText;
    rt::Ref<rt::SceneObject> stripCollider;
    int applyCounter = 0;
    rt::Ref<rt::SceneObject> removingparent;
    int stCounter = 0;
    rt::SpritePtr OpenStrip;

    // Damaged nails, oil and massage.
    rt::Ref<rt::SceneObject> FourthSet;
    rt::Ref<rt::SceneObject> DamagedNail;
    rt::Ref<rt::SceneObject> NailCutter;
    rt::Ref<rt::SceneObject> Nailfiler;
    rt::Ref<rt::SceneObject> NailsParent;
    std::vector<rt::Ref<rt::SceneObject>> CutterCircles;
    int NumbeberOfNail = 0;
    int CutterCounter = 0;
    rt::Ref<rt::SceneObject> FifththSet;
    rt::Ref<rt::SceneObject> OilDropParent;
    rt::Ref<rt::SceneObject> MassageHand;
    rt::Ref<rt::SceneObject> DummyCollider;
    rt::Ref<rt::SpriteView> OilLayer;
    rt::Ref<rt::SpriteView> WrinkleLayer;
    rt::Ref<rt::SceneObject> LevelDonePanel;
    rt::Ref<rt::EffectEmitter> FullScreenEffect2;

    void onCreate() override;
    void onBegin() override {}

    // Scene buttons.
    void Home();
    void Replay();
    void LoadNextScene(std::string LevelName);
    void GoTolevel5();
    void GoToSelection();
    void SoundSwitch();

    // Face chain, called by the tools' contact table and presses.
    void soapRub2(rt::SceneObject& collision);
    void showerRub2(rt::SceneObject& collision);
    void towelRub2();
    void removeCircleFun(rt::SceneObject& currentCircle);
    void hRemoverRub(rt::SceneObject& curremtHead);
    void lotion2BlinkFun();
    void lotionRub();
    void perfume2BlinkFun();
    void perfumeRub();

    // Hand chain.
    void StartSecondPart();
    void SoapCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void ShowerCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void TowelCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void MaskCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void MaskCollider2(rt::SceneObject& obj, rt::SceneObject& collision);

    // Nail chain: the cutter's contact with a nail tip, the filer's tip on a rough edge.
    void cutNailFun(rt::SceneObject& currentNail);
    void fileRub(rt::SceneObject& currentNail);

    // Wax chain.
    void WaxMaskCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void StripCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    // One rub step on a laid strip; no contact row calls it.
    void StripColliderr(rt::SceneObject& obj, rt::SceneObject& collision);
    void StripClick(rt::SceneObject& obj);

    // Damaged nails, oil and massage.
    void RemovingNail(rt::SceneObject& obj, rt::SceneObject& collision);
    void FingerNailCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void NailFilerWorking();
    void NailFilerCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void OilDropCollider(rt::SceneObject& obj, rt::SceneObject& collision);
    void MassageHandCollider(rt::SceneObject& obj, rt::SceneObject& collision);

    // The hint hand shown at a target's world position plus an offset, turned to rz degrees.
    void showHint(const rt::SceneObject& at, rt::Vec3 offset, float rz);

    static void describe(rt::Schema& s);

private:
    // Face chain.
    rt::Routine toolsCome();
    rt::Routine showerBlink2();
    rt::Routine towelcome2();
    rt::Routine toolsCome2();
    rt::Routine cRemoverBlink();
    rt::Routine removeCircle(rt::Ref<rt::SceneObject> currentCircle, int index);
    rt::Routine dRemoverBlink();
    rt::Routine toolsCome3();
    rt::Routine lotionBlink();
    rt::Routine perfumeBlink();
    rt::Routine faceSpaDone();

    // Hand chain.
    rt::Routine wait1();
    rt::Routine hideTool();
    rt::Routine wait2();
    rt::Routine handSpaDone();

    // Nail chain.
    rt::Routine nailToolsCome();
    rt::Routine cutNail(rt::Ref<rt::SceneObject> currentNail);
    rt::Routine filerBlink();
    rt::Routine lodPart2();

    // Wax chain.
    rt::Routine waxCome();
    rt::Routine wait3(rt::Ref<rt::SceneObject> obj);
    rt::Routine hideTool3();
    rt::Routine hideStrip(rt::Ref<rt::SceneObject> obj);

    // Damaged nails, oil and massage.
    rt::Routine waitZ();
    rt::Routine hidewaxx();
    void NailRemovingWorking();
    void StartMassageWorking();
    rt::Routine hideFifth();
    // A stroke on a nail's spot: the nail, its strokes so far (its name) and its marker (its
    // tag), or nothing, with one log line, when the nail does not read as those numbers.
    struct NailStroke {
        rt::SceneObject* nail;
        int strokes;
        int marker;
    };
    std::optional<NailStroke> nailStroke(rt::SceneObject& spot, const char* pass);
    // The stroke counted in the nail's name; at the fourth the nail is finished: its marker off,
    // the burst at the nail, one more nail for the pass. True when it was the fourth.
    bool countStroke(const NailStroke& stroke);

    // The step's tool pressable, pulsing and free to move; says so in the log.
    void arm(rt::SceneObject& tool);
    // The glow on the tool to use next.
    void raysAt(const rt::SceneObject& tool);
    // The burst of the step, drawn from explsoionN.
    void drawEffect();
    // One more of the spots (the children of the group) reached: the count up by one and the bar
    // by 1/n; true once the count is what the step needs.
    bool countSpot(int& count, const rt::SceneObject& spots, SpotsNeeded needed);
    // One rubbing physics step; true once the bar reaches 0.9.
    bool rub(float k);
    // ApplyEffect moved to the object and played.
    void burstAt(const rt::SceneObject& at);
    // The end of a stage: its line in the log, the completion sound and the full-screen burst.
    void stageDone(const std::string& step);
    // The same for a stage named by its tool, which is tagged "done".
    void toolDone(rt::SceneObject& tool);
    // The sound holder, or null with one log line once its scene has gone.
    SoundsManagerr* sounds();
    // One line per tool made ready and per step done, so a run shows the chain.
    void trace(const std::string& what);

    int counter = 0;
    int counter1 = 0;
    rt::Color cl;
    bool isSound = false;
};

} // namespace game
