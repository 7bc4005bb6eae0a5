/*
 * Publishes the oven controller's fields, methods and routines to the schema under string names.
 * The names are plain text, separate from the C++ identifiers, so renaming a member leaves its
 * published name as it was. Scene references, flags and counters go in as fields, plain calls as
 * methods, and coroutines as routines.
 */
#include "levels/kitchen/CakeMakingManager4/CakeMakingManager4.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"

namespace game {

// Members that take a scene object or a reference to one are not published: ShapeTouch, OvenTouch
// and ShapeIn, and the routines GoAwayCreamBowl, Wait4 and HideText. They are called directly from
// C++, where the argument is at hand.
void CakeMakingManager4::describe(rt::Schema& s) {
    using C = CakeMakingManager4;
    // Covers the public per-object fields. The static instance is left out, as onCreate writes it,
    // and so is burnt_, which is private and changes only in burn and Replayyyy.
    s.field("MakingBowl", &C::MakingBowl)
        .field("Shape1", &C::Shape1)
        .field("Shape2", &C::Shape2)
        .field("Shape3", &C::Shape3)
        .field("Shape4", &C::Shape4)
        .field("Oven", &C::Oven)
        .field("OvenButton", &C::OvenButton)
        .field("Ovenbtn", &C::Ovenbtn)
        .field("OvenLight", &C::OvenLight)
        .field("OvenLight2", &C::OvenLight2)
        .field("AnimatedHand1", &C::AnimatedHand1)
        .field("pingpongHand", &C::pingpongHand)
        .field("OvenHand", &C::OvenHand)
        .field("statusSlider", &C::statusSlider)
        .field("NewBar", &C::NewBar)
        .field("barExplosion", &C::barExplosion)
        .field("barExplosion1", &C::barExplosion1)
        .field("FullParti", &C::FullParti)
        .field("Smoke", &C::Smoke)
        .field("UnbakePanel", &C::UnbakePanel)
        .field("Burntpanel", &C::Burntpanel)
        .field("skipBtn", &C::skipBtn)
        .field("OopsSound", &C::OopsSound)
        .field("SoundOn", &C::SoundOn)
        .field("SoundOff", &C::SoundOff)
        .field("BowlCount", &C::BowlCount)
        .field("isDone", &C::isDone)
        .field("isBurning", &C::isBurning)
        .field("isRelease", &C::isRelease)
        .field("isSound", &C::isSound);
    // These take no argument, apart from the two tween callbacks, which receive the new camera
    // size as a float. timerTouch is the plain-call way to timerBtnClick, which is itself
    // published below as a routine.
    s.method("bowlShapeCome", &C::bowlShapeCome)
        .method("OvenDoorOpen", &C::OvenDoorOpen)
        .method("TurnOnStove", &C::TurnOnStove)
        .method("TurnOffStove", &C::TurnOffStove)
        .method("timerTouch", &C::timerTouch)
        .method("Replayyyy", &C::Replayyyy)
        .method("ResetPos", &C::ResetPos)
        .method("skip", &C::skip)
        .method("Replay", &C::Replay)
        .method("Home", &C::Home)
        .method("Next", &C::Next)
        .method("CupCakeDecoration", &C::CupCakeDecoration)
        .method("GoTolevel1", &C::GoTolevel1)
        .method("GoTolevel2", &C::GoTolevel2)
        .method("GoToSelection", &C::GoToSelection)
        .method("LoadL2", &C::LoadL2)
        .method("LoadL6", &C::LoadL6)
        .method("FryDonuts", &C::FryDonuts)
        .method("Skip34", &C::Skip34)
        .method("SkipLevel4", &C::SkipLevel4)
        .method("SoundSwitch", &C::SoundSwitch)
        .method("tweenOnUpdateCallBack", &C::tweenOnUpdateCallBack)
        .method("tweenOnUpdateCallBack2", &C::tweenOnUpdateCallBack2);
    // The cooling loop is always started and stopped by this name.
    s.routine("ActiveOven", &C::ActiveOven)
        .routine("wait2", &C::wait2)
        .routine("ShowHand", &C::ShowHand)
        .routine("CloseTheDoor", &C::CloseTheDoor)
        .routine("timerBtnClick", &C::timerBtnClick)
        .routine("VibrateOn2", &C::VibrateOn2)
        .routine("TimeScaleZero", &C::TimeScaleZero)
        .routine("TimeScaleZero2", &C::TimeScaleZero2)
        .routine("settimer", &C::settimer);
}

} // namespace game
