/*
 * Runs a cooking step as thin wrappers over the StoveStation templates, which work directly on
 * this component's fields. BeginDragRunObj, DragRunObj and a drop method carry one drag; the drop
 * reads curObj, so a begin must come first. StoveControl and MixerControl are toggles over the
 * shared isStoveOn: the press that switches on queues EnableStove for 5 s later, and the press
 * that switches off fires a step event. onFrame reads the same flag to shake mixerP.
 */
#include "kit/StoveSetup.h"

#include "kit/StoveStation.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"

namespace game {

using EM = ExtensionMethods;
namespace St = StoveStation;

void StoveSetup::onBegin() {
    St::begin(*this);
}

void StoveSetup::onFrame() {
    // The offset is added to posY, stored in onBegin, and not to the current height, so the shake
    // does not drift.
    St::shake(*this);
}

void StoveSetup::EnableDragObj() {
    St::enableDragObj(*this);
}

void StoveSetup::BeginDragRunObj(rt::SceneObject* obj) {
    St::beginGhost(*this, *rt::Ref<rt::SceneObject>(obj), true);
}

void StoveSetup::DragRunObj() {
    EM::getMousePosition(*runObj);
}

void StoveSetup::EndDragPlate() {
    // Drops the result, so a hit here does not bring up the button's arrow as EndDrag does.
    St::endGhost(*this, KitStep::sceneSound());
}

void StoveSetup::EndDrag() {
    if (St::endGhost(*this, KitStep::sceneSound())) EnableStove();
}

void StoveSetup::EnableStove() {
    St::enableStove(*this);
}

void StoveSetup::StoveControl() {
    KitStep::Sound sound = KitStep::sceneSound();
    if (!isStoveOn) {
        if (fryP) fryP->setActive(true);
        St::startCooking(*this);
        sound.particle(soundIndex);
        St::fillBar(*this);
    } else {
        if (fryP) fryP->setActive(false);
        sound.stop();
        // The step is fired before count moves on: with count at 0, the first switch-off passes 0
        // and the second passes 1.
        KitStep::fireStep(*this, Steps, count);
        ++count;
        St::buttonPicture(*btn, btnsprs, 0);
    }
    // Comes last because the branch above must test the state from before this press.
    St::flip(*this, sound);
}

void StoveSetup::MixerControl() {
    KitStep::Sound sound = KitStep::sceneSound();
    if (!isStoveOn) {
        sound.particle(soundIndex);
        St::startCooking(*this);
        St::crossFade(mixerItems);
        St::fillBar(*this);
        // Replaces the first clip on the same source.
        sound.particle(5);
    } else {
        sound.stop();
        KitStep::fireStep(*this, Steps, count);
        St::buttonPicture(*btn, btnsprs, 0);
    }
    St::flip(*this, sound);
}

void StoveSetup::ShowDoneBtn() {
    doneBtn->setActive(true);
    KitStep::sceneSound().click();
}

void StoveSetup::LevelFinished1() {
    KitStep::levelFinished(KitStep::sceneSound(), nextBtn, moreBtn, hAd);
}

void StoveSetup::describe(rt::Schema& s) {
    using C = StoveSetup;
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
        .field("soundIndex", &C::soundIndex)
        .field("mixerItems", &C::mixerItems)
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
        .field("curObj", &C::curObj);
    // startCooking passes "EnableStove" to callLater as a string, so a rename has to change both
    // places.
    s.method("EnableDragObj", &C::EnableDragObj)
        .method("BeginDragRunObj", &C::BeginDragRunObj)
        .method("DragRunObj", &C::DragRunObj)
        .method("EndDragPlate", &C::EndDragPlate)
        .method("EndDrag", &C::EndDrag)
        .method("EnableStove", &C::EnableStove)
        .method("StoveControl", &C::StoveControl)
        .method("MixerControl", &C::MixerControl)
        .method("ShowDoneBtn", &C::ShowDoneBtn)
        .method("LevelFinished1", &C::LevelFinished1);
}

} // namespace game
