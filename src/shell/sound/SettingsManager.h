#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "shell/sound/AudioManager.h"

namespace rt {
class StateAnimator;
class UiButton;
class UiImage;
class UiSlider;
class UiToggle;
} // namespace rt

namespace game {

// The settings corner of a scene: the gear and its button strip, the music and sound buttons,
// the volume sliders and toggles (stored in the key store), and the sound forwarders that play
// effects on the persistent AudioManager.
//
// The forwarders are static: call them as SettingsManager::BtnClickSnd(). They act on the audio
// manager that the current Instance has found, and keep doing so in later scenes that have no
// settings manager, after Instance reads empty. Until a new Instance has found it (0.3 s after
// that manager begins) they play nothing.
class SettingsManager : public rt::SceneScript {
public:
    // The settings manager of the scene loaded now: written at creation and at onBegin, never
    // cleared.
    static inline rt::Ref<SettingsManager> Instance;

    rt::Ref<rt::UiSlider> BGMSlider;
    rt::Ref<rt::UiSlider> soundSlider;
    rt::Ref<rt::UiToggle> VibrateToggle;
    rt::Ref<rt::UiToggle> TutorialToggle;
    rt::Ref<rt::UiButton> settingsBtn;
    rt::Ref<rt::SceneObject> btnsMask;
    rt::Ref<rt::StateAnimator> btns;
    rt::Ref<rt::UiImage> bgmBtn;
    rt::Ref<rt::UiImage> soundBtn;
    // Music on, music off, sound on, sound off.
    std::vector<rt::SpritePtr> btnSprs;
    // Degrees per frame.
    float rotSpeed = 0;
    bool isSettingsOpen = false;
    bool isRotating = false;
    bool isVibrate = false;
    bool isTutorial = false;
    // Found 0.3 s after onBegin; empty until then, or when no object is tagged "Audio".
    rt::Ref<AudioManager> audioMngr;

    void onCreate() override;
    void onBegin() override;
    void onFrame() override;
    void GetAudioManager();

    // Sound forwarders.
    static void BtnClickSnd();
    static void SettingBtnClickSnd();
    static void RevealSnd();
    static void DropSnd();
    static void FireSnd();
    static void StopFire();
    static void LevelFinishSnd();
    static void StarSnd();
    static void BurstSnd();
    static void JumpSnd();
    static void SlideSnd();
    static void PlayParticleSnd(int n);
    // Clip n once on the first special source, over whatever it plays.
    static void PlayAtOnce(int n);
    static void PlayAtOnce1(int n);
    // The click, level-finish, particle and special sources; not the music or the others.
    static void StopSounds();
    static void PlayBGM();
    static void PauseBGM();
    // Nothing when track n is the one last chosen, so it does not restart.
    static void ChangeBGM(int n);

    // Popup entries bound by scene data.
    void SettingsControl();
    void HideMask();
    void EnableSettingsBtn();
    // n not 0 flips the flag, n 1 with a click first; n 0 only shows the flag on the button.
    void BGMControl(int n);
    void SoundControl(int n);
    void BGMVolumeControl();
    void SoundVolumeControl();
    void vibrateToggleControl();
    void TutorialToggleControl();
    // The stored settings into the sliders, the toggles and the sound object.
    void VolumeControl();
    void ClosePopup() {}
    void GotoHome(int n);
    void GotoMenu(int n);
    void GotoRestart();

    static void describe(rt::Schema& s);

private:
    // The audio manager that the forwarders act on: the one the latest Instance found.
    static inline rt::Ref<AudioManager> forwardTo_;
    static AudioManager* forwardTarget(std::string_view op);
    static void callOn(AudioManager::Source source, void (rt::SoundSource::*call)(), std::string_view op);
    static void play(AudioManager::Source source, std::string_view op);
    void becomeInstance();
    // A sound button: click on a press, flip on n not 0, then the sprite of the flag.
    void showFlag(int n, bool (AudioManager::*control)(int), const rt::Ref<rt::UiImage>& button,
                  int onSprite);
    // A volume slider: the key, then the sound object's volume field and its apply step.
    void storeVolume(const rt::Ref<rt::UiSlider>& slider, const std::string& key, float AudioManager::*volume,
                     void (AudioManager::*apply)());

    // Scene data binds the static forwarders through these.
    template <void (*F)()> void forward() { F(); }
    template <void (*F)(int)> void forwardInt(int n) { F(n); }
};

} // namespace game
