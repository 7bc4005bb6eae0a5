/*
 * Drives a SettingsManager in the scene that hubObjects() describes and checks the outcome on the
 * audio sources, button images, sliders and toggles. The manager finds the audio object only about
 * 0.3 s after its first frame, so tests that need sound call waitForLink() first. From then on a
 * call to the manager ends as an entry in a source's call log, which the tests compare with what
 * they expect. The last test builds its own fixtures, because it needs two runs over one store
 * file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "SoundHubScene.h"
#include "platform/anim/StateAnimator.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "support/SceneFixture.h"
#include "support/TempPath.h"

using namespace rt;
using namespace rt::test;
using namespace game;
using namespace game::test;

namespace {

struct Hub : ::testing::Test {
    SceneFixture f;
    SettingsManager* settings = nullptr;
    AudioManager* audio = nullptr;

    // One frame is enough to start the manager but not to link it, so a test can still look at the
    // state before the audio object is found.
    Hub() {
        addScene(f.runtime, "one", hubObjects());
        EXPECT_TRUE(f.runtime.loadSceneNow("one"));
        settings = SettingsManager::Instance.get();
        audio = f.runtime.findFirstOfType<AudioManager>();
        f.run(1);
    }
    // Every call on every source of the sound object so far, by source.
    std::map<std::string, std::vector<std::string>> calls() const {
        std::map<std::string, std::vector<std::string>> out;
        // Keyed by child name, so "fireSrc" is filed under "fire", the form that the table of
        // cases uses.
        for (const std::string& field : kSourceFields) out[childOf(field)] = source(childOf(field)).calls();
        return out;
    }
    // 0.3 s after the manager's first frame.
    void waitForLink() {
        f.runSeconds(0.3);
        // The extra frame carries the clock past 0.3 s, so the link is not judged on the very
        // frame where the wait runs out.
        f.run(1);
        EXPECT_EQ(settings->audioMngr.get(), audio);
    }
    UiImage& image(const char* name) { return f.runtime.findObject(name)->requirePart<UiImage>(); }
};

} // namespace

TEST_F(Hub, ForwardersPlayNothingUntilTheAudioObjectIsFoundThenEachReachesItsSource) {
    ASSERT_TRUE(settings);
    // A snapshot is needed rather than empty logs, since the music plays from the start and has
    // logged its own call.
    const auto before = calls();
    SettingsManager::BtnClickSnd();
    settings->callByName("PlayAtOnce", 0);
    // Still short of the 0.3 s wait, so this second click is dropped like the first.
    f.runSeconds(0.25);
    SettingsManager::BtnClickSnd();
    EXPECT_EQ(calls(), before);
    EXPECT_FALSE(f.logHas("SettingsManager."));
    waitForLink();

    // One forwarder: the method and argument to call, the child whose source must receive it, and
    // the log entry expected there.
    struct Case {
        const char* method;
        Value arg;
        const char* source;
        const char* call;
    };
    // The order matters, as the log names the clip being played: PlayBGM must come before
    // ChangeBGM, which leaves the music source on theme1. The arguments are indexes into the clip
    // lists, so PlayParticleSnd with 1 plays sparkle1.
    const Case cases[] = {
        {"BtnClickSnd", {}, "btnClick", "play btnClick"},
        {"SettingBtnClickSnd", {}, "settingClick", "play settingClick"},
        {"RevealSnd", {}, "reveal", "play reveal"},
        {"DropSnd", {}, "drop", "play drop"},
        {"FireSnd", {}, "fire", "play fire"},
        {"StopFire", {}, "fire", "stop"},
        {"LevelFinishSnd", {}, "levelFinish", "play levelFinish"},
        {"StarSnd", {}, "star", "play star"},
        {"BurstSnd", {}, "burst", "play burst"},
        {"JumpSnd", {}, "jump", "play jump"},
        {"SlideSnd", {}, "slide", "play slide"},
        {"PlayParticleSnd", 1, "particle1", "play sparkle1"},
        {"PlayAtOnce", 1, "special1", "playOneShot clip1"},
        {"PlayAtOnce1", 0, "special2", "playOneShot clip0"},
        {"PauseBGM", {}, "bgm", "pause"},
        {"PlayBGM", {}, "bgm", "play bgm"},
        {"ChangeBGM", 1, "bgm", "play theme1"},
    };
    for (const Case& c : cases) {
        // The expectation is the full snapshot plus one entry, so a forwarder that also touched a
        // second source would fail here.
        auto expected = calls();
        expected[c.source].push_back(c.call);
        // As scene data calls them, by name on the part.
        settings->callByName(c.method, c.arg);
        EXPECT_EQ(calls(), expected) << c.method;
    }
}

TEST_F(Hub, StopSoundsLeavesTheMusicAndTheRevealDropAndFireSoundsRunning) {
    waitForLink();
    // Every source is started first so that stopping shows. No frame runs before the checks, so
    // none of the one-second clips can end by itself.
    for (const std::string& field : kSourceFields) source(childOf(field)).play();
    SettingsManager::StopSounds();
    for (const char* stopped : {"btnClick", "levelFinish", "particle1", "particle2", "special1", "special2"})
        EXPECT_FALSE(source(stopped).isPlaying()) << stopped;
    // With the six stopped above, these nine account for all fifteen sources.
    for (const char* playing :
         {"bgm", "settingClick", "reveal", "drop", "fire", "star", "burst", "jump", "slide"})
        EXPECT_TRUE(source(playing).isPlaying()) << playing;
}

TEST_F(Hub, ChangeBGMToTheTrackLastChosenDoesNotRestartIt) {
    waitForLink();
    SettingsManager::ChangeBGM(1);
    f.run(30);
    const auto before = source("bgm").calls();
    SettingsManager::ChangeBGM(1);
    EXPECT_EQ(source("bgm").calls(), before);
    // The 30 frames make 0.5 s of play; a restart would have put the time back to 0.
    EXPECT_NEAR(source("bgm").time(), 0.5f, 1e-3f);
    // Track 0 counts as chosen at launch.
    SettingsManager::ChangeBGM(0);
    SettingsManager::ChangeBGM(0);
    EXPECT_EQ(source("bgm").calls().back(), "play theme0");
    // Going back to track 0 adds one play, and the repeated call adds none.
    EXPECT_EQ(source("bgm").calls().size(), before.size() + 1);
}

TEST_F(Hub, TheSoundButtonsClickFlipMuteAndShowTheirSprite) {
    // Without the audio object nothing changes, the sprites included.
    settings->BGMControl(1);
    EXPECT_FALSE(image("MusicBtn").sprite());
    EXPECT_TRUE(audio->isBGMPlaying);
    waitForLink();
    // Linking shows the flags without a click.
    EXPECT_EQ(image("MusicBtn").sprite(), settings->btnSprs[0]);
    // The sprites come in pairs: 0 and 1 are music on and off, 2 and 3 are effects on and off.
    EXPECT_EQ(image("SoundBtn").sprite(), settings->btnSprs[2]);
    EXPECT_TRUE(source("btnClick").calls().empty());

    settings->BGMControl(1);
    EXPECT_TRUE(source("bgm").mute());
    EXPECT_EQ(image("MusicBtn").sprite(), settings->btnSprs[1]);
    // The argument is the same as before, yet the mute is lifted: the new state comes from
    // flipping the flag, not from the argument.
    settings->BGMControl(1);
    EXPECT_FALSE(source("bgm").mute());
    EXPECT_EQ(image("MusicBtn").sprite(), settings->btnSprs[0]);
    EXPECT_EQ(source("btnClick").calls(), (std::vector<std::string>{"play btnClick", "play btnClick"}));
    EXPECT_TRUE(source("bgm").isPlaying()); // muted music plays on

    // Effects mute all fourteen sources; the volume reaches ten.
    settings->SoundControl(1);
    EXPECT_EQ(image("SoundBtn").sprite(), settings->btnSprs[3]);
    f.runtime.findObject("SoundSlider")->requirePart<UiSlider>().setValue(0.25f); // bound: stored, applied
    for (const std::string& field : kSourceFields) {
        const SoundSource& s = source(childOf(field));
        bool ownVolume =
            field == "starSrc" || field == "burstSrc" || field == "jumpSrc" || field == "slideSrc";
        EXPECT_EQ(s.mute(), field != "bgmSrc") << field;
        // The condition is the whole "or" expression: music and the four sources with their own
        // volume stay at 1, the other ten follow the slider to 0.25.
        EXPECT_EQ(s.volume(), field == "bgmSrc" || ownVolume ? 1.f : 0.25f) << field;
    }
}

TEST_F(Hub, TheGearOpensAndClosesTheStripAndIgnoresTapsWhileItTurns) {
    SceneObject& gear = *f.runtime.findObject("Gear");
    SceneObject& mask = *settings->btnsMask; // hidden, so findObject does not see it
    StateAnimator& strip = f.runtime.findObject("Strip")->requirePart<StateAnimator>();
    EXPECT_FALSE(mask.activeSelf());
    waitForLink();

    f.clickUi(gear); // two frames; the gear turns in the second
    EXPECT_TRUE(settings->isSettingsOpen);
    EXPECT_TRUE(mask.activeSelf());
    EXPECT_TRUE(strip.isInState("SettingsAnimIn"));
    EXPECT_FALSE(gear.requirePart<UiButton>().interactable());
    // Angles read back between 0 and 360, so one step of -5 degrees from 0 shows as 355.
    EXPECT_NEAR(gear.eulerAngles().z, 355, 1e-3f);
    // The button is not interactable while the gear turns, so this click neither closes the strip
    // nor plays a second sound.
    f.clickUi(gear);
    EXPECT_TRUE(settings->isSettingsOpen);
    EXPECT_EQ(source("settingClick").calls().size(), 1u);

    f.runSeconds(0.8);
    EXPECT_TRUE(gear.requirePart<UiButton>().interactable());
    const float rest = gear.eulerAngles().z;
    // Ten more frames at the same angle show that the turning has ended, not just that the button
    // is usable again.
    f.run(10);
    EXPECT_EQ(gear.eulerAngles().z, rest);
    // 0.8 s is 48 frames, and the click's own frame makes 49 steps: 360 - 245 = 115 degrees.
    EXPECT_NEAR(rest, 360 - 5 * 49, 1e-2f); // -5 degrees in the click's frame and each of 0.8 s after

    f.clickUi(gear);
    EXPECT_FALSE(settings->isSettingsOpen);
    EXPECT_TRUE(strip.isInState("SettingsAnimOut"));
    // Opening turned the gear by -5 degrees a frame; the positive speed turns it back.
    EXPECT_EQ(settings->rotSpeed, 5);
    // The mask outlasts the click by nearly the 0.8 s of the closing state, so it is still there
    // now and gone 0.1 s later.
    f.runSeconds(0.7);
    EXPECT_TRUE(mask.activeSelf());
    f.runSeconds(0.1);
    EXPECT_FALSE(mask.activeSelf());
    EXPECT_EQ(source("settingClick").calls().size(), 2u);
}

TEST(SettingsKeys, AreWrittenByTheControlsAndReadBackThroughAReopenedStore) {
    const std::string path = rt::test::tempPath("settings-keys.db");
    auto removeStore = [&] {
        for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
    };
    // Values left by an interrupted run would break the checks for an empty store below. The
    // "-wal" and "-shm" files go too, as they belong to the same database.
    removeStore();
    auto openHub = [&](SceneFixture& f) {
        // The store is set before the scene loads, so the scene's scripts find it in place from
        // their start.
        f.runtime.setKeyStore(KeyStore::open(path));
        addScene(f.runtime, "one", hubObjects());
        EXPECT_TRUE(f.runtime.loadSceneNow("one"));
        f.runSeconds(0.5);
        return SettingsManager::Instance.get();
    };
    {
        // The inner scope ends this fixture before the next one opens the same path, so the second
        // run can learn the values only from the store.
        SceneFixture f;
        SettingsManager* settings = openHub(f);
        // Nothing stored yet: full volumes, both toggles on.
        settings->VolumeControl();
        EXPECT_EQ(settings->BGMSlider->value(), 1.f);
        EXPECT_TRUE(settings->isVibrate && settings->isTutorial);
        EXPECT_TRUE(settings->VibrateToggle->isOn() && settings->TutorialToggle->isOn());

        // The controls' bindings store and apply each change.
        settings->BGMSlider->setValue(0.25f);
        settings->soundSlider->setValue(0.5f);
        settings->VibrateToggle->setIsOn(false);
        EXPECT_EQ(f.runtime.keyStore().readInt("Vibrate", -1), 0);
        // This toggle is never changed, so its method is called directly; with the toggle on it
        // stores 1 under "MiniTutor".
        settings->TutorialToggleControl();
        EXPECT_EQ(source("bgm").volume(), 0.25f);
        EXPECT_EQ(source("btnClick").volume(), 0.5f);
    }
    SceneFixture f;
    SettingsManager* settings = openHub(f);
    // Until VolumeControl runs, the sources keep their scene-data volume.
    EXPECT_EQ(source("bgm").volume(), 1.f);
    // Reads the stored values into the sliders, toggles and flags and applies the volumes to the
    // sources.
    settings->VolumeControl();
    EXPECT_EQ(settings->BGMSlider->value(), 0.25f);
    EXPECT_EQ(settings->soundSlider->value(), 0.5f);
    EXPECT_FALSE(settings->isVibrate);
    EXPECT_FALSE(settings->VibrateToggle->isOn());
    EXPECT_TRUE(settings->TutorialToggle->isOn());
    // Showing the stored values on the toggles must leave the store as it was: still 0 and 1.
    EXPECT_EQ(f.runtime.keyStore().readInt("Vibrate", -1), 0);
    EXPECT_EQ(f.runtime.keyStore().readInt("MiniTutor", -1), 1);
    EXPECT_EQ(source("bgm").volume(), 0.25f);
    EXPECT_EQ(source("special2").volume(), 0.5f);
    // The star source is outside the effects volume, so it stays at 1 while special2 follows the
    // slider.
    EXPECT_EQ(source("star").volume(), 1.f);
    removeStore();
}
