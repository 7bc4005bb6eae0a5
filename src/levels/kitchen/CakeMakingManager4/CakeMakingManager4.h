#pragma once
// The controller of the oven scenes: the bowl and the tins brought in, the pour, the tins parked
// in the oven, the heat game on the knob and its three outcomes, and the scene's buttons. One
// class serves every oven scene; what differs between them is in the per-scene rows of
// OvenScenes.h, chosen by the active scene's name.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/UiSlider.h"

namespace game {

class SoundManager23;

class CakeMakingManager4 : public rt::SceneScript {
public:
    // The oven controller loaded now; written at onCreate, never cleared.
    static inline rt::Ref<CakeMakingManager4> instance;
    static rt::Ref<CakeMakingManager4> Instance() { return instance; }

    using ObjectRef = rt::Ref<rt::SceneObject>;

    // Bowl and tins.
    ObjectRef MakingBowl;
    ObjectRef Shape1;
    ObjectRef Shape2;
    ObjectRef Shape3;
    ObjectRef Shape4;
    // The oven, its knob group (child 0 the hot hint, child 1 the cold one), the knob, the glow.
    ObjectRef Oven;
    ObjectRef OvenButton;
    ObjectRef Ovenbtn;
    ObjectRef OvenLight;
    ObjectRef OvenLight2;
    // Hint hands: the bowl's, a filled tin's, the knob's.
    ObjectRef AnimatedHand1;
    ObjectRef pingpongHand;
    ObjectRef OvenHand;
    // Baking progress and oven heat, 0 to 1; the emitters' objects are the bar's two stars.
    rt::Ref<rt::UiSlider> statusSlider;
    rt::Ref<rt::UiSlider> NewBar;
    rt::Ref<rt::EffectEmitter> barExplosion;
    rt::Ref<rt::EffectEmitter> barExplosion1;
    rt::Ref<rt::EffectEmitter> FullParti;
    rt::Ref<rt::EffectEmitter> Smoke;
    // The fail panels, their skip button and sound; the sound button's two looks.
    ObjectRef UnbakePanel;
    ObjectRef Burntpanel;
    ObjectRef skipBtn;
    rt::Ref<rt::SoundSource> OopsSound;
    rt::SpritePtr SoundOn;
    rt::SpritePtr SoundOff;
    // Tins handled so far, raised once more by each timer start.
    int BowlCount = 0;
    // A good bake has happened: no fail outcome starts.
    bool isDone = false;
    // The knob is held (the cooling loop ends); also set by the unbaked outcome.
    bool isBurning = false;
    // The knob was released: the cooling loop starts without its delay.
    bool isRelease = false;
    bool isSound = false;

    void onCreate() override;
    void onBegin() override;

    // Tins and doors.
    void bowlShapeCome();
    void ShapeIn(rt::SceneObject& Shape);
    void ShapeTouch(rt::SceneObject& obj, rt::SceneObject& collision);
    void OvenTouch(rt::SceneObject& obj, rt::SceneObject& collision);
    void OvenDoorOpen();
    rt::Routine wait2();
    rt::Routine ShowHand();
    rt::Routine GoAwayCreamBowl(ObjectRef collision);
    rt::Routine CloseTheDoor();
    rt::Routine Wait4(ObjectRef obj);

    // The heat game.
    void TurnOnStove();
    void TurnOffStove();
    void timerTouch();
    rt::Routine timerBtnClick();
    rt::Routine ActiveOven();
    rt::Routine VibrateOn2();
    rt::Routine HideText(ObjectRef temp);

    // Outcomes.
    rt::Routine TimeScaleZero();
    rt::Routine TimeScaleZero2();
    void Replayyyy();
    rt::Routine settimer();
    void ResetPos();
    void skip();

    // Buttons.
    void Replay();
    void Home();
    void Next();
    void CupCakeDecoration();
    void GoTolevel1();
    void GoTolevel2();
    void GoToSelection();
    void LoadL2();
    void LoadL6();
    void FryDonuts();
    void Skip34();
    void SkipLevel4();
    void SoundSwitch();
    void tweenOnUpdateCallBack(float newValue);
    void tweenOnUpdateCallBack2(float newValue);

    static void describe(rt::Schema& s);

private:
    // Set by a burn and cleared by the retry: a burnt cake is never judged a good bake.
    bool burnt_ = false;

    // The tick's judgement after a hold loop: the stars, then a good bake at 0.9.
    bool judgeBake();
    // What a good bake goes on with, 1 s after the judgement: the reveal and the way back.
    rt::Routine goodBake();
    void burn();
    rt::Routine failTimeline(bool burnt);
    void revealCake(int ovenChild);
    void scaleDoors(const std::vector<int>& children, rt::Vec3 scale);

    SoundManager23* sounds();
    void playSound(rt::Ref<rt::SoundSource> SoundManager23::*source);
    void stopSound(rt::Ref<rt::SoundSource> SoundManager23::*source);
    // Every way out of the scene runs the clock again first: a fail panel has frozen it.
    void openSceneLogged(const std::string& scene);
    void trace(const std::string& what) const;
};

} // namespace game
