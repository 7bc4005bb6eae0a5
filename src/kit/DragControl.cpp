/*
 * Drives a cooking step: objects are dragged as a ghost, then a button starts and stops the stove
 * or the mixer. Most of the work is done by StoveStation functions, which receive this object and
 * work on its state. A successful EndDragCap leads on to EnableStove. The two button handlers
 * branch on isStoveOn: when it is off they start the cooking and the bar, when it is on they stop
 * the sound and fire an entry of Steps.
 */
#include "kit/DragControl.h"

#include "kit/StoveStation.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"

namespace game {

using EM = ExtensionMethods;
namespace St = StoveStation;

namespace {

// The particle clips of the switch-on and of the mixer's second sound.
constexpr int kOnClip = 4;
constexpr int kMixClip = 5;
constexpr int kLayers = 4;

} // namespace

void DragControl::onBegin() {
    St::begin(*this);
    settingMngr = KitStep::panelHub();
}

void DragControl::onFrame() {
    St::shake(*this);
}

void DragControl::EnableDragObj() {
    St::enableDragObj(*this);
}

void DragControl::BeginDragRunObj(rt::SceneObject* obj) {
    rt::SceneObject& o = *rt::Ref<rt::SceneObject>(obj);
    // The flag is false for an object named Plate and true for others, so renaming that scene
    // object changes how its ghost begins.
    St::beginGhost(*this, o, o.name != "Plate");
}

void DragControl::DragRunObj() {
    // It is runObj that follows the pointer, not the object passed to BeginDragRunObj.
    EM::getMousePosition(*runObj);
}

void DragControl::EndDragPlate() {
    // The result is ignored here, so a delivered plate does not enable the stove as a cap does.
    St::endGhost(*this, KitStep::Sound{settingMngr});
}

void DragControl::EndDragCap() {
    // The stove is enabled only if endGhost reports success.
    if (St::endGhost(*this, KitStep::Sound{settingMngr})) EnableStove();
}

void DragControl::EnableStove() {
    St::enableStove(*this);
}

void DragControl::StoveControl() {
    KitStep::Sound sound{settingMngr};
    // The state is tested before the flip at the end, so the branch depends on how things stood
    // before this press.
    if (!isStoveOn) {
        fryP->setActive(true);
        St::startCooking(*this);
        sound.particle(kOnClip);
        St::fillBar(*this);
    } else {
        fryP->setActive(false);
        sound.stop();
        // count picks the entry and moves on with each switch-off: if it is 0 now, this press
        // fires entry 0 and the next switch-off fires entry 1.
        KitStep::fireStep(*this, Steps, count);
        ++count;
        St::buttonPicture(*btn, btnsprs, 0);
    }
    St::flip(*this, sound);
}

void DragControl::MixerControl() {
    KitStep::Sound sound{settingMngr};
    if (!isStoveOn) {
        sound.particle(kOnClip);
        St::startCooking(*this);
        // The fade works on four layers, so mixerItems needs at least four entries; the last index
        // used is 3.
        St::crossFade({rt::at(mixerItems, 0), rt::at(mixerItems, 1), rt::at(mixerItems, 2),
                       rt::at(mixerItems, kLayers - 1)});
        St::fillBar(*this);
        sound.particle(kMixClip);
    } else {
        sound.stop();
        // This fires entry 0 each time and leaves count alone, unlike StoveControl, so repeated
        // mixer runs fire the same step.
        KitStep::fireStep(*this, Steps, 0);
        St::buttonPicture(*btn, btnsprs, 0);
    }
    St::flip(*this, sound);
}

void DragControl::ShowDoneBtn() {
    doneBtn->setActive(true);
    KitStep::Sound{settingMngr}.click();
}

void DragControl::ShowFinalGroup() {
    // The whole list is hidden first, so that of these groups only the second is left showing.
    EM::Active(groups, false);
    rt::SceneObject& second = *rt::at(groups, 1);
    second.setActive(true);
    // The start scale has to be set before the animation, which then grows the group from half to
    // full size.
    EM::SetScale(second, 0.5f);
    // The follow-up method is given as text, which has to match the name registered in describe.
    EM::scaleTo(second, 1, 1, 1, 2, object(), "LevelFinished1");
}

void DragControl::LevelFinished1() {
    KitStep::levelFinished(KitStep::Sound{settingMngr}, nextBtn, moreBtn, hAd);
}

void DragControl::describe(rt::Schema& s) {
    using C = DragControl;
    s.field("arrow", &C::arrow)
        .field("hand", &C::hand)
        .field("loader", &C::loader)
        .field("bar", &C::bar)
        .field("nextBtn", &C::nextBtn)
        .field("doneBtn", &C::doneBtn)
        .field("moreBtn", &C::moreBtn)
        .field("hAd", &C::hAd)
        .field("runObj", &C::runObj)
        .field("dragObj", &C::dragObj)
        .field("targetObj", &C::targetObj)
        .field("btn", &C::btn)
        .field("fryP", &C::fryP)
        .field("mixerP", &C::mixerP)
        .field("mixerItems", &C::mixerItems)
        .field("groups", &C::groups)
        .field("btnsprs", &C::btnsprs)
        .field("Steps", &C::Steps)
        .field("curId", &C::curId)
        .field("count", &C::count)
        .field("dist", &C::dist)
        .field("posY", &C::posY)
        .field("isStoveOn", &C::isStoveOn)
        .field("curName", &C::curName)
        .field("startPos", &C::startPos)
        .field("curSpr", &C::curSpr)
        .field("curObj", &C::curObj)
        .field("settingMngr", &C::settingMngr);
    s.method("EnableDragObj", &C::EnableDragObj)
        .method("BeginDragRunObj", &C::BeginDragRunObj)
        .method("DragRunObj", &C::DragRunObj)
        .method("EndDragPlate", &C::EndDragPlate)
        .method("EndDragCap", &C::EndDragCap)
        .method("EnableStove", &C::EnableStove)
        .method("StoveControl", &C::StoveControl)
        .method("MixerControl", &C::MixerControl)
        .method("ShowDoneBtn", &C::ShowDoneBtn)
        .method("ShowFinalGroup", &C::ShowFinalGroup)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
