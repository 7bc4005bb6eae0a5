// The oven's core: its start, the sound holder, the logged way out, and the scene's buttons.
#include "levels/kitchen/CakeMakingManager4/CakeMakingManager4.h"

#include "levels/common/SoundIcon.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/core/Log.h"
#include "platform/draw/ViewCamera.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

rt::KeyStore& keys() {
    return rt::runtime().keyStore();
}

// Faults when there is no main camera, so the camera tween callbacks must only run in a scene that
// has one.
void setCameraSize(float size) {
    rt::ViewCamera* camera = rt::ViewCamera::main();
    if (!camera) rt::fault("no active Main Camera with a ViewCamera");
    camera->setOrthographicSize(size);
}

} // namespace

void CakeMakingManager4::onCreate() {
    instance = this;
}

// The waits begun by bowlShapeCome run on game time, so the clock is set to 1 in the same call in
// case it was left frozen. The cake keys go back to 0 on each start: skip acts only while
// "Level2Cake" is 0, and GoTolevel2 reads 0 as "level2".
void CakeMakingManager4::onBegin() {
    bowlShapeCome();
    rt::gameClock().setTimeScale(1);
    keys().writeInt("FSelection", 1);
    for (const char* key : {"cakeBaked", "Level2Cake", "Level3Cake", "Level5Cake"}) keys().writeInt(key, 0);
}

SoundManager23* CakeMakingManager4::sounds() {
    return instanceFor(SoundManager23::instance, *this, "SoundManager23");
}

// The sound is named by a pointer to a member of the holder, so the holder is looked up afresh on
// each call. With no holder in the scene nothing plays and the game goes on, but a holder whose
// source is unset is not checked for.
void CakeMakingManager4::playSound(rt::Ref<rt::SoundSource> SoundManager23::*source) {
    if (SoundManager23* s = sounds()) (s->*source)->play();
}

void CakeMakingManager4::stopSound(rt::Ref<rt::SoundSource> SoundManager23::*source) {
    if (SoundManager23* s = sounds()) (s->*source)->stop();
}

void CakeMakingManager4::openSceneLogged(const std::string& scene) {
    rt::gameClock().setTimeScale(1);
    trace("open " + scene);
    rt::runtime().openScene(scene);
}

void CakeMakingManager4::trace(const std::string& what) const {
    rt::logLine("CakeMakingManager4: " + what);
}

void CakeMakingManager4::Replay() {
    openSceneLogged(rt::runtime().activeSceneName());
}

void CakeMakingManager4::Home() {
    openSceneLogged("CakeSelection");
}

void CakeMakingManager4::Next() {
    openSceneLogged("CakeDecoration");
}

void CakeMakingManager4::CupCakeDecoration() {
    openSceneLogged("CupCakeDecoration");
}

void CakeMakingManager4::GoTolevel1() {
    openSceneLogged("level1");
}

// "cakeBaked" names the level to go on with; other values open nothing.
void CakeMakingManager4::GoTolevel2() {
    // A key never written reads as 0 and opens "level2". With 2 stored the switch opens "level3",
    // 4 gives "level4" and 6 wraps round to "level1"; an odd value such as 3 leaves the player
    // where they are.
    switch (keys().readInt("cakeBaked", 0)) {
    case 0:
        openSceneLogged("level2");
        break;
    case 2:
        openSceneLogged("level3");
        break;
    case 4:
        openSceneLogged("level4");
        break;
    case 6:
        openSceneLogged("level1");
        break;
    default:
        break;
    }
}

void CakeMakingManager4::GoToSelection() {
    openSceneLogged("selection1");
}

// The key is written before the scene is opened, so the scene can already read it as it starts.
void CakeMakingManager4::LoadL2() {
    keys().writeInt("Level2", 1);
    openSceneLogged("Level2N");
}

void CakeMakingManager4::LoadL6() {
    keys().writeInt("Level6", 1);
    openSceneLogged("Level6N");
}

// The first use finds "Donut" at 0, stores 1 and opens "FryDonuts"; later uses find 1 and open
// "FryDonutsChocolate". This class does not set the key back.
void CakeMakingManager4::FryDonuts() {
    if (keys().readInt("Donut", 0) != 0) {
        openSceneLogged("FryDonutsChocolate");
        return;
    }
    keys().writeInt("Donut", 1);
    openSceneLogged("FryDonuts");
}

// Only a "Level4" of exactly 1 takes the fourth level's way out; a missing key or another value
// marks "OvenDone" and opens "Level3N".
void CakeMakingManager4::Skip34() {
    if (keys().readInt("Level4", 0) == 1) {
        SkipLevel4();
        return;
    }
    keys().writeInt("OvenDone", 1);
    openSceneLogged("Level3N");
}

void CakeMakingManager4::SkipLevel4() {
    keys().writeInt("OvenDone4", 1);
    openSceneLogged("Level4N");
}

void CakeMakingManager4::SoundSwitch() {
    // Works on the UI object selected at this moment, so it must be called from the sound button
    // itself, which has to carry a UiImage.
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

void CakeMakingManager4::tweenOnUpdateCallBack(float newValue) {
    setCameraSize(newValue);
}

void CakeMakingManager4::tweenOnUpdateCallBack2(float newValue) {
    setCameraSize(newValue);
}

} // namespace game
