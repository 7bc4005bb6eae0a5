/*
 * Keeps the music and effect sources of one lasting sound object in step with two mute flags and
 * two volumes. Callers write the volume fields directly and then call a volume method, while the
 * flags are flipped through the two control methods, which also set the mute. The effects are
 * walked through two tables of member pointers: mute reaches fourteen sources, volume ten of them.
 * SettingsManager is the main caller, both for its buttons and sliders and for the sounds it
 * forwards.
 */
#include "shell/sound/AudioManager.h"

#include <array>

#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

using M = AudioManager;

// Every effect source: the ones the effect mute reaches.
constexpr std::array<M::Source, 14> kEffects = {
    &M::btnClickSrc,    &M::settingClickSrc, &M::revealSrc,    &M::dropSrc,     &M::fireSrc,
    &M::levelFinishSrc, &M::particleSrc1,    &M::particleSrc2, &M::specialSrc1, &M::specialSrc2,
    &M::starSrc,        &M::burstSrc,        &M::jumpSrc,      &M::slideSrc};

// The effect sources the sound volume reaches.
constexpr std::array<M::Source, 10> kVolumeEffects = {
    &M::btnClickSrc,    &M::settingClickSrc, &M::dropSrc,      &M::revealSrc,   &M::fireSrc,
    &M::levelFinishSrc, &M::particleSrc1,    &M::particleSrc2, &M::specialSrc1, &M::specialSrc2};

} // namespace

void AudioManager::onCreate() {
    // The first sound object of the run survives; each later scene's copy removes itself.
    keepFirstTagged(*this, "Audio");
}

// Both flags are registered fields, so this overrides what scene data gave them. The sources' own
// mute is not touched here; it follows at the next control call, which SettingsManager makes with
// 0 once it has found this object.
void AudioManager::onBegin() {
    isBGMPlaying = true;
    isSoundPlaying = true;
}

// n asks for a flip and is not the wanted state: with music on, 1 turns it off and mutes the
// source, a second 1 turns it on again, and 0 only repeats the current mute.
bool AudioManager::BGMControl(int n) {
    if (n != 0) isBGMPlaying = !isBGMPlaying;
    bgmSrc->setMute(!isBGMPlaying);
    return isBGMPlaying;
}

bool AudioManager::SoundControl(int n) {
    if (n != 0) isSoundPlaying = !isSoundPlaying;
    // A new effect source needs an entry in kEffects as well as a field, or the mute will pass it
    // by.
    for (Source s : kEffects) (this->*s)->setMute(!isSoundPlaying);
    return isSoundPlaying;
}

void AudioManager::BGMVolumeControl() {
    bgmSrc->setVolume(BGMvolume);
}

void AudioManager::SoundVolumeControl() {
    for (Source s : kVolumeEffects) (this->*s)->setVolume(soundVolume);
}

void AudioManager::VolumeControl() {
    BGMVolumeControl();
    SoundVolumeControl();
}

void AudioManager::PlayParticle1Snd(int n) {
    particleSrc1->setClip(rt::at(particleClips, n));
    particleSrc1->play();
}

void AudioManager::PlayParticle2Snd(int n) {
    particleSrc2->setClip(rt::at(particleClips, n));
    particleSrc2->play();
}

// Unlike the particle methods this sets no clip on the source, so the clip that a plain play() on
// btnClickSrc uses is left as it was.
void AudioManager::PlayBtnClickSnd(int n) {
    rt::logLine("Btn Click");
    btnClickSrc->playOneShot(rt::at(clips, n));
}

void AudioManager::describe(rt::Schema& s) {
    s.field("bgmSrc", &M::bgmSrc)
        .field("btnClickSrc", &M::btnClickSrc)
        .field("settingClickSrc", &M::settingClickSrc)
        .field("revealSrc", &M::revealSrc)
        .field("dropSrc", &M::dropSrc)
        .field("fireSrc", &M::fireSrc)
        .field("levelFinishSrc", &M::levelFinishSrc)
        .field("particleSrc1", &M::particleSrc1)
        .field("particleSrc2", &M::particleSrc2)
        .field("specialSrc1", &M::specialSrc1)
        .field("specialSrc2", &M::specialSrc2)
        .field("starSrc", &M::starSrc)
        .field("burstSrc", &M::burstSrc)
        .field("jumpSrc", &M::jumpSrc)
        .field("slideSrc", &M::slideSrc)
        .field("BGMClips", &M::BGMClips)
        .field("clips", &M::clips)
        .field("particleClips", &M::particleClips)
        .field("curBGMId", &M::curBGMId)
        .field("BGMvolume", &M::BGMvolume)
        .field("soundVolume", &M::soundVolume)
        .field("isBGMPlaying", &M::isBGMPlaying)
        .field("isSoundPlaying", &M::isSoundPlaying);
    // BGMControl and SoundControl have no entry here: SettingsManager reaches them by member
    // pointer and registers its own methods of those names.
    s.method("PlayParticle1Snd", &M::PlayParticle1Snd)
        .method("PlayParticle2Snd", &M::PlayParticle2Snd)
        .method("PlayBtnClickSnd", &M::PlayBtnClickSnd)
        .method("BGMVolumeControl", &M::BGMVolumeControl)
        .method("SoundVolumeControl", &M::SoundVolumeControl)
        .method("VolumeControl", &M::VolumeControl);
}

} // namespace game
