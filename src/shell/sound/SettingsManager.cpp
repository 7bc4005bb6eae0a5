/*
 * Ties a scene's settings controls to the sound object that outlives the scene. A tag lookup 0.3 s
 * after the start fills audioMngr, which this object's buttons and sliders use, and the static
 * forwardTo_, which the static sound calls use. Until then the forwarders drop their calls instead
 * of failing. Volumes and toggles go to the key store and come back through VolumeControl, while
 * the music and sound flags live only in the AudioManager. Opening or closing the popup locks its
 * button for 0.8 s, so the two movements cannot overlap.
 */
#include "shell/sound/SettingsManager.h"

#include <array>
#include <string>

#include "platform/anim/StateAnimator.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"

namespace game {

namespace {
using A = AudioManager;
rt::KeyStore& store() {
    return rt::runtime().keyStore();
}
} // namespace

// --- linking -----------------------------------------------------------------------------

void SettingsManager::becomeInstance() {
    Instance = this;
    // Copied even while audioMngr is still empty: a new scene's settings manager thereby drops the
    // target its predecessor found, and the forwarders stay quiet until its own lookup succeeds.
    forwardTo_ = audioMngr;
}

void SettingsManager::onCreate() {
    becomeInstance();
}

void SettingsManager::onBegin() {
    becomeInstance();
    if (btnsMask) btnsMask->setActive(false);
    // The method is called by name, so this string must match the one registered in describe.
    callLater("GetAudioManager", 0.3f);
}

// With no object tagged "Audio" this ends without a word and nothing here tries again: audioMngr
// stays empty, so the flag buttons do nothing and volumes are only stored. A tagged object without
// the part is logged, since that points to wrong scene data.
void SettingsManager::GetAudioManager() {
    rt::SceneObject* found = rt::runtime().findWithTag("Audio");
    if (!found) return;
    audioMngr = found->getPart<AudioManager>();
    if (!audioMngr) {
        rt::logLine("SettingsManager on " + object().path() + ": " + found->path() +
                    " is tagged \"Audio\" but has no AudioManager");
        return;
    }
    // Another settings manager may have become Instance during the 0.3 s wait. Its target must not
    // be replaced by this late lookup.
    if (Instance == this) forwardTo_ = audioMngr;
    // Shows the persistent flags on the buttons, without a click and without a flip.
    BGMControl(0);
    SoundControl(0);
}

// --- sound forwarders --------------------------------------------------------------------

AudioManager* SettingsManager::forwardTarget(std::string_view op) {
    // Tested before Instance, because in a scene without a settings manager Instance is empty
    // while this target still works.
    if (AudioManager* a = forwardTo_.get()) return a;
    // A settings manager that is still to find it is the quiet first 0.3 s; with none at all, say so.
    if (!Instance)
        rt::logLine("SettingsManager." + std::string(op) +
                    ": no settings manager has found an audio manager; nothing played");
    return nullptr;
}

void SettingsManager::callOn(AudioManager::Source source, void (rt::SoundSource::*call)(),
                             std::string_view op) {
    AudioManager* a = forwardTarget(op);
    if (!a) return;
    // Two member pointers are resolved in turn: source picks the Ref inside the audio manager,
    // call picks the operation on it. For StopFire this comes to a->fireSrc->stop().
    rt::SoundSource& s = *(a->*source);
    (s.*call)();
}

void SettingsManager::play(AudioManager::Source source, std::string_view op) {
    callOn(source, &rt::SoundSource::play, op);
}

// Each of these names one source, which plays the clip it already holds. The string is used only
// in the log line of forwardTarget, so keep it equal to the method's name.
void SettingsManager::BtnClickSnd() {
    play(&A::btnClickSrc, "BtnClickSnd");
}
void SettingsManager::SettingBtnClickSnd() {
    play(&A::settingClickSrc, "SettingBtnClickSnd");
}
void SettingsManager::RevealSnd() {
    play(&A::revealSrc, "RevealSnd");
}
void SettingsManager::DropSnd() {
    play(&A::dropSrc, "DropSnd");
}
void SettingsManager::FireSnd() {
    play(&A::fireSrc, "FireSnd");
}
void SettingsManager::LevelFinishSnd() {
    play(&A::levelFinishSrc, "LevelFinishSnd");
}
void SettingsManager::StarSnd() {
    play(&A::starSrc, "StarSnd");
}
void SettingsManager::BurstSnd() {
    play(&A::burstSrc, "BurstSnd");
}
void SettingsManager::JumpSnd() {
    play(&A::jumpSrc, "JumpSnd");
}
void SettingsManager::SlideSnd() {
    play(&A::slideSrc, "SlideSnd");
}
void SettingsManager::PlayBGM() {
    play(&A::bgmSrc, "PlayBGM");
}

// StopSounds does not reach fireSrc, so a fire sound started by FireSnd is ended here.
void SettingsManager::StopFire() {
    callOn(&A::fireSrc, &rt::SoundSource::stop, "StopFire");
}

// curBGMId stays as it is, so ChangeBGM with the current track does not resume paused music;
// PlayBGM is the call for that.
void SettingsManager::PauseBGM() {
    callOn(&A::bgmSrc, &rt::SoundSource::pause, "PauseBGM");
}

// Uses the first particle source only, and replaces the clip set on it by an earlier call.
void SettingsManager::PlayParticleSnd(int n) {
    if (AudioManager* a = forwardTarget("PlayParticleSnd")) a->PlayParticle1Snd(n);
}

void SettingsManager::PlayAtOnce(int n) {
    if (AudioManager* a = forwardTarget("PlayAtOnce")) a->specialSrc1->playOneShot(rt::at(a->clips, n));
}

void SettingsManager::PlayAtOnce1(int n) {
    if (AudioManager* a = forwardTarget("PlayAtOnce1")) a->specialSrc2->playOneShot(rt::at(a->clips, n));
}

void SettingsManager::StopSounds() {
    AudioManager* a = forwardTarget("StopSounds");
    if (!a) return;
    for (A::Source s : std::array<A::Source, 6>{&A::btnClickSrc, &A::levelFinishSrc, &A::particleSrc1,
                                                &A::particleSrc2, &A::specialSrc1, &A::specialSrc2})
        (a->*s)->stop();
}

// The chosen track is remembered on the persistent object, so a new scene that asks for the same
// one lets it run on. As curBGMId starts at 0, ChangeBGM(0) does nothing until another track was
// chosen, unless scene data set a different id.
void SettingsManager::ChangeBGM(int n) {
    AudioManager* a = forwardTarget("ChangeBGM");
    if (!a || n == a->curBGMId) return;
    a->bgmSrc->setClip(rt::at(a->BGMClips, n));
    a->bgmSrc->play();
    a->curBGMId = n;
}

// --- the popup ---------------------------------------------------------------------------

void SettingsManager::SettingsControl() {
    // Locked until EnableSettingsBtn runs. Without this a quick second tap could reopen the strip
    // while a HideMask call from the closing is still pending, and the mask would vanish from an
    // open popup.
    settingsBtn->setInteractable(false);
    isRotating = true;
    if (isSettingsOpen) {
        btns->play("SettingsAnimOut");
        // Closing keeps the mask up for the same 0.8 s as the button lock, whereas opening shows
        // it at once.
        callLater("HideMask", 0.8f);
        rotSpeed = 5;
    } else {
        if (btnsMask) btnsMask->setActive(true);
        btns->play("SettingsAnimIn");
        rotSpeed = -5;
    }
    isSettingsOpen = !isSettingsOpen;
    callLater("EnableSettingsBtn", 0.8f);
    SettingBtnClickSnd();
}

void SettingsManager::HideMask() {
    if (btnsMask) btnsMask->setActive(false);
}

void SettingsManager::EnableSettingsBtn() {
    settingsBtn->setInteractable(true);
    isRotating = false;
}

// The step is per frame, so the total turn depends on the frame rate: at 60 frames a second, 0.8 s
// is about 48 frames, and a rotSpeed of 5 gives 240 degrees.
void SettingsManager::onFrame() {
    if (isRotating) settingsBtn->object().rotate({0, 0, 1}, rotSpeed);
}

void SettingsManager::showFlag(int n, bool (AudioManager::*control)(int), const rt::Ref<rt::UiImage>& button,
                               int onSprite) {
    if (!audioMngr) return;
    // Played before the flip, so the click starts under the old mute state; btnClickSrc is itself
    // one of the sources SoundControl mutes.
    if (n == 1) audioMngr->btnClickSrc->play();
    bool on = (*audioMngr.*control)(n);
    // Sprites lie in on/off pairs: for the sound button onSprite is 2, so on shows sprite 2 and
    // off shows sprite 3.
    button->setSprite(rt::at(btnSprs, on ? onSprite : onSprite + 1));
}

void SettingsManager::BGMControl(int n) {
    showFlag(n, &AudioManager::BGMControl, bgmBtn, 0);
}

void SettingsManager::SoundControl(int n) {
    showFlag(n, &AudioManager::SoundControl, soundBtn, 2);
}

void SettingsManager::storeVolume(const rt::Ref<rt::UiSlider>& slider, const std::string& key,
                                  float AudioManager::*volume, void (AudioManager::*apply)()) {
    float v = slider->value();
    // Stored before the test for the sound object, so a slider moved without one is still
    // remembered and reaches the sources at a later VolumeControl. When there is one, its field is
    // set before apply runs, because apply reads the field.
    store().writeFloat(key, v);
    if (!audioMngr) return;
    *audioMngr.*volume = v;
    (*audioMngr.*apply)();
}

void SettingsManager::BGMVolumeControl() {
    storeVolume(BGMSlider, "BGMVolume", &AudioManager::BGMvolume, &AudioManager::BGMVolumeControl);
}

void SettingsManager::SoundVolumeControl() {
    storeVolume(soundSlider, "SoundVolume", &AudioManager::soundVolume, &AudioManager::SoundVolumeControl);
}

// Writes the store only; isVibrate keeps what VolumeControl last read.
void SettingsManager::vibrateToggleControl() {
    store().writeInt("Vibrate", VibrateToggle->isOn() ? 1 : 0);
}

void SettingsManager::TutorialToggleControl() {
    store().writeInt("MiniTutor", TutorialToggle->isOn() ? 1 : 0);
}

// Settings without a stored value fall back to full volume and to toggles switched on. Each widget
// may be absent, which is why the volumes for the sound object are read from the store again and
// not from the sliders. If this runs before the lookup has succeeded, the widgets are set but the
// sources are not.
void SettingsManager::VolumeControl() {
    rt::KeyStore& ks = store();
    if (BGMSlider) BGMSlider->setValue(ks.readFloat("BGMVolume", 1));
    if (soundSlider) soundSlider->setValue(ks.readFloat("SoundVolume", 1));
    isVibrate = ks.readInt("Vibrate", 1) == 1;
    isTutorial = ks.readInt("MiniTutor", 1) == 1;
    if (VibrateToggle) VibrateToggle->setIsOn(isVibrate);
    if (TutorialToggle) TutorialToggle->setIsOn(isTutorial);
    if (!audioMngr) return;
    audioMngr->BGMvolume = ks.readFloat("BGMVolume", 1);
    audioMngr->soundVolume = ks.readFloat("SoundVolume", 1);
    audioMngr->VolumeControl();
}

void SettingsManager::GotoHome(int) {
    rt::runtime().openScene("Home");
}

void SettingsManager::GotoMenu(int) {
    rt::runtime().openScene("Shop");
}

void SettingsManager::GotoRestart() {
    rt::runtime().openScene(rt::runtime().activeSceneName());
}

// --- names -------------------------------------------------------------------------------

void SettingsManager::describe(rt::Schema& s) {
    using M = SettingsManager;
    // Ahead of every other script, so that Instance exists in their onCreate.
    s.executionOrder(-100);
    // audioMngr is not among the fields, as it is looked up at run time.
    s.field("BGMSlider", &M::BGMSlider)
        .field("soundSlider", &M::soundSlider)
        .field("VibrateToggle", &M::VibrateToggle)
        .field("TutorialToggle", &M::TutorialToggle)
        .field("settingsBtn", &M::settingsBtn)
        .field("btnsMask", &M::btnsMask)
        .field("btns", &M::btns)
        .field("bgmBtn", &M::bgmBtn)
        .field("soundBtn", &M::soundBtn)
        .field("btnSprs", &M::btnSprs)
        .field("rotSpeed", &M::rotSpeed)
        .field("isSettingsOpen", &M::isSettingsOpen)
        .field("isRotating", &M::isRotating)
        .field("isVibrate", &M::isVibrate)
        .field("isTutorial", &M::isTutorial);
    s.method("GetAudioManager", &M::GetAudioManager)
        .method("BtnClickSnd", &M::forward<&M::BtnClickSnd>)
        .method("SettingBtnClickSnd", &M::forward<&M::SettingBtnClickSnd>)
        .method("RevealSnd", &M::forward<&M::RevealSnd>)
        .method("DropSnd", &M::forward<&M::DropSnd>)
        .method("FireSnd", &M::forward<&M::FireSnd>)
        .method("StopFire", &M::forward<&M::StopFire>)
        .method("LevelFinishSnd", &M::forward<&M::LevelFinishSnd>)
        .method("StarSnd", &M::forward<&M::StarSnd>)
        .method("BurstSnd", &M::forward<&M::BurstSnd>)
        .method("JumpSnd", &M::forward<&M::JumpSnd>)
        .method("SlideSnd", &M::forward<&M::SlideSnd>)
        .method("PlayParticleSnd", &M::forwardInt<&M::PlayParticleSnd>)
        .method("PlayAtOnce", &M::forwardInt<&M::PlayAtOnce>)
        .method("PlayAtOnce1", &M::forwardInt<&M::PlayAtOnce1>)
        .method("StopSounds", &M::forward<&M::StopSounds>)
        .method("PlayBGM", &M::forward<&M::PlayBGM>)
        .method("PauseBGM", &M::forward<&M::PauseBGM>)
        .method("ChangeBGM", &M::forwardInt<&M::ChangeBGM>);
    // HideMask and EnableSettingsBtn are needed here for callLater too: without them the mask
    // would stay up and the settings button locked.
    s.method("SettingsControl", &M::SettingsControl)
        .method("HideMask", &M::HideMask)
        .method("EnableSettingsBtn", &M::EnableSettingsBtn)
        .method("BGMControl", &M::BGMControl)
        .method("SoundControl", &M::SoundControl)
        .method("BGMVolumeControl", &M::BGMVolumeControl)
        .method("SoundVolumeControl", &M::SoundVolumeControl)
        .method("vibrateToggleControl", &M::vibrateToggleControl)
        .method("TutorialToggleControl", &M::TutorialToggleControl)
        .method("VolumeControl", &M::VolumeControl)
        .method("ClosePopup", &M::ClosePopup)
        .method("GotoHome", &M::GotoHome)
        .method("GotoMenu", &M::GotoMenu)
        .method("GotoRestart", &M::GotoRestart);
}

} // namespace game
