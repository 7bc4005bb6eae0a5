/*
 * Sets up the second make-up scene, keeps its stars in step with the progress bar, and answers the
 * buttons for the photo, the scene changes, the sound icon and the level-up panel. A photo hides
 * the marked objects and starts two routines side by side: one captures at the end of the frame,
 * the other waits a moment and brings the objects back. Scene changes share one helper that logs
 * before it opens. The schema table at the end publishes fields and methods by name, including the
 * make-up steps whose bodies are in levelMakeUpSteps.cpp.
 */
#include "levels/makeup/levelMakeUp/levelMakeUp.h"

#include "levels/common/LevelUpPanel.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ScreenCapture.h"
#include "levels/common/ScrollHint.h"
#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/SoundIcon.h"

namespace game {

void levelMakeUp::onCreate() {
    // The brush tips find this controller through the static reference, so it is written before
    // anything else in the scene is set going.
    instance = this;
    gridBtns->setActive(true);
    // The callback is passed as text. It has to stay equal to the name registered in describe(),
    // so renaming the method means changing both strings.
    startScrollHint(object(), sb->value(), 0, 1.2f, "tweenOnUpdateCallBack1");
}

void levelMakeUp::tweenOnUpdateCallBack1(float newValue) {
    sb->setValue(newValue);
}

void levelMakeUp::onFrame() {
    // The stars are worked out from the slider anew each frame, so the code that fills or hides
    // the bar has no need to notify them.
    lightStars(*statusSlider);
}

void levelMakeUp::CaptureScreenShot() {
    // Hiding comes before the routines start, because the capture takes the picture at the end of
    // this same frame.
    for (auto& item : HideItems) item->setActive(false);
    cameraLight->setActive(true);
    CaptureSound->play();
    startRoutine(TakeScreenshotAndSave());
    startRoutine(Reactive());
}

rt::Routine levelMakeUp::TakeScreenshotAndSave() {
    // Waiting for the frame end lets the changes made by CaptureScreenShot reach the picture.
    co_await rt::WaitFrameEnd{};
    captureScreenOnce();
    trace("photo");
}

rt::Routine levelMakeUp::Reactive() {
    // The two waits add up to about 0.1 s, well after the capture at the frame end, so the
    // returning objects are not in the photo.
    co_await rt::WaitSeconds{0.04f};
    co_await rt::WaitRealSeconds{0.06f};
    // Each entry is switched on whatever its state was before the photo, so the list is for
    // objects that are meant to be visible in normal play.
    for (auto& item : HideItems) item->setActive(true);
    cameraLight->setActive(false);
    co_await rt::WaitFrameEnd{};
}

void levelMakeUp::openLogged(const std::string& scene) {
    trace("open " + scene);
    rt::runtime().openScene(scene);
}

// The girl chooser shows an interstitial when it starts with "addd" 1.
void levelMakeUp::home() {
    // Written before the scene opens, so the value is already stored when the chooser starts.
    rt::runtime().keyStore().writeInt("addd", 1);
    openLogged("Selection1");
}

void levelMakeUp::Next() {
    // Unlike home(), this leaves the "addd" entry as it is.
    openLogged("DressUp2");
}

void levelMakeUp::SoundSwitch() {
    // The image comes from the UI object selected at that moment, so this has to be started by the
    // sound button itself, and that button needs a UiImage part.
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

void levelMakeUp::levelUpCall() {
    showLevelUp(*levelUp, *congratzSound, *explosion1, *levelUpSound);
}

void levelMakeUp::trace(const std::string& what) const {
    rt::logLine("levelMakeUp: " + what);
}

void levelMakeUp::describe(rt::Schema& s) {
    // The strings are the names the schema knows and are separate from the C++ members: renaming a
    // member does not rename its entry.
    s.field("sb", &levelMakeUp::sb)
        .field("girls", &levelMakeUp::girls)
        .field("gridBtns", &levelMakeUp::gridBtns)
        .field("pos", &levelMakeUp::pos)
        .field("circle", &levelMakeUp::circle)
        .field("circle2", &levelMakeUp::circle2)
        .field("DecoGrid", &levelMakeUp::DecoGrid)
        .field("deco", &levelMakeUp::deco)
        .field("deco1", &levelMakeUp::deco1)
        .field("deco2", &levelMakeUp::deco2)
        .field("eyeClose", &levelMakeUp::eyeClose)
        .field("eyeClose1", &levelMakeUp::eyeClose1)
        .field("eyeClos2", &levelMakeUp::eyeClos2)
        .field("GridNumber", &levelMakeUp::GridNumber)
        .field("explosion", &levelMakeUp::explosion)
        .field("clickEffect", &levelMakeUp::clickEffect)
        .field("clickEffect2", &levelMakeUp::clickEffect2)
        .field("ApplyEffect", &levelMakeUp::ApplyEffect)
        .field("decoSprites1", &levelMakeUp::decoSprites1)
        .field("decoSprites2", &levelMakeUp::decoSprites2)
        .field("decoSprites3", &levelMakeUp::decoSprites3)
        .field("decoSprites4", &levelMakeUp::decoSprites4)
        .field("decoSprites5", &levelMakeUp::decoSprites5)
        .field("decoSprites6", &levelMakeUp::decoSprites6)
        .field("decoSprites7", &levelMakeUp::decoSprites7)
        .field("shadowOpenSprites", &levelMakeUp::shadowOpenSprites)
        .field("shadowBack", &levelMakeUp::shadowBack)
        .field("shadowBack1", &levelMakeUp::shadowBack1)
        .field("shadowBack2", &levelMakeUp::shadowBack2)
        .field("MaskCounter", &levelMakeUp::MaskCounter)
        .field("statusSlider", &levelMakeUp::statusSlider)
        .field("brush", &levelMakeUp::brush)
        .field("brushes", &levelMakeUp::brushes)
        .field("makeUpMask", &levelMakeUp::makeUpMask)
        .field("shadowCounter", &levelMakeUp::shadowCounter)
        .field("isSound", &levelMakeUp::isSound)
        .field("SoundOn", &levelMakeUp::SoundOn)
        .field("SoundOff", &levelMakeUp::SoundOff)
        .field("congratzSound", &levelMakeUp::congratzSound)
        .field("levelUpSound", &levelMakeUp::levelUpSound)
        .field("levelUp", &levelMakeUp::levelUp)
        .field("explosion1", &levelMakeUp::explosion1)
        .field("CaptureSound", &levelMakeUp::CaptureSound)
        .field("HideItems", &levelMakeUp::HideItems)
        .field("cameraLight", &levelMakeUp::cameraLight)
        .field("tempSize", &levelMakeUp::tempSize);
    // makeUpApply and IncreaseSize are left out because they take scene objects and are called
    // directly from C++.
    s.method("girlsCome", &levelMakeUp::girlsCome)
        .method("ShowGrids", &levelMakeUp::ShowGrids)
        .method("brushCome", &levelMakeUp::brushCome)
        .method("ApplyDeco", &levelMakeUp::ApplyDeco)
        .method("resetMask", &levelMakeUp::resetMask)
        .method("home", &levelMakeUp::home)
        .method("Next", &levelMakeUp::Next)
        .method("SoundSwitch", &levelMakeUp::SoundSwitch)
        .method("CaptureScreenShot", &levelMakeUp::CaptureScreenShot)
        .method("levelUpCall", &levelMakeUp::levelUpCall)
        .method("tweenOnUpdateCallBack1", &levelMakeUp::tweenOnUpdateCallBack1);
    // Methods that return rt::Routine are registered apart from the plain ones. decoGridCome also
    // has a plain entry point, ShowGrids, which starts it.
    s.routine("decoGridCome", &levelMakeUp::decoGridCome)
        .routine("TakeScreenshotAndSave", &levelMakeUp::TakeScreenshotAndSave)
        .routine("Reactive", &levelMakeUp::Reactive);
}

} // namespace game
