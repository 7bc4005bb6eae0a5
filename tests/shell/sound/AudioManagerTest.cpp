#include <gtest/gtest.h>

#include "SoundHubScene.h"
#include "platform/ui/UiImage.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;
using namespace game::test;

TEST(AudioManager, TheFirstSoundObjectOutlivesEveryLaterSceneAndItsCopies) {
    SceneFixture f;
    addScene(f.runtime, "one", hubObjects());
    addScene(f.runtime, "two", hubObjects());
    addScene(f.runtime, "three", {{{"name", "Plain"}}});
    ASSERT_TRUE(f.runtime.loadSceneNow("one"));
    f.runSeconds(0.5);
    AudioManager* audio = f.runtime.findFirstOfType<AudioManager>();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(f.runtime.isPersistent(audio->object()));
    SettingsManager::Instance->BGMControl(1); // music off
    SoundSource& music = source("bgm");
    ASSERT_TRUE(music.isPlaying());
    const float playedFor = music.time();

    f.runtime.openScene("two");
    f.run(1); // switches at its end
    f.run(1); // the new scene's first frame
    EXPECT_EQ(f.runtime.findAllOfType<AudioManager>(), (std::vector<AudioManager*>{audio}));
    // The music goes on, unrestarted, still muted: the flags are not stored and not reset.
    EXPECT_EQ(music.calls(), (std::vector<std::string>{"play bgm"}));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), playedFor + 2 / 60.f, 1e-4f);
    EXPECT_FALSE(audio->isBGMPlaying);
    // The new scene's buttons show the persistent flags once its manager has found the object.
    UiImage& musicBtn = f.runtime.findObject("MusicBtn")->requirePart<UiImage>();
    EXPECT_FALSE(musicBtn.sprite());
    SettingsManager::RevealSnd();
    EXPECT_TRUE(source("reveal").calls().empty()); // the new manager is not linked yet
    f.runSeconds(0.3);
    f.run(1);
    EXPECT_EQ(musicBtn.sprite(), SettingsManager::Instance->btnSprs[1]);
    SettingsManager::RevealSnd();
    EXPECT_EQ(source("reveal").calls(), (std::vector<std::string>{"play reveal"}));

    // A scene without a settings manager: the last one's forwarders still reach the object.
    f.runtime.openScene("three");
    f.run(1);
    EXPECT_FALSE(SettingsManager::Instance);
    SettingsManager::DropSnd();
    SettingsManager::PlayAtOnce(1);
    EXPECT_EQ(source("drop").calls(), (std::vector<std::string>{"play drop"}));
    EXPECT_EQ(source("special1").calls(), (std::vector<std::string>{"playOneShot clip1"}));
    EXPECT_FALSE(f.logHas("SettingsManager."));
}

TEST(AudioManager, WithoutAnySettingsManagerTheForwardersAreLoggedNoOps) {
    SceneFixture f;
    addScene(f.runtime, "bare", {audioObject()});
    ASSERT_TRUE(f.runtime.loadSceneNow("bare"));
    f.runSeconds(1);
    SettingsManager::BtnClickSnd();
    SettingsManager::ChangeBGM(1);
    EXPECT_TRUE(source("btnClick").calls().empty());
    EXPECT_EQ(source("bgm").calls(), (std::vector<std::string>{"play bgm"}));
    EXPECT_EQ(f.logCount("no settings manager has found an audio manager; nothing played"), 2);
}

TEST(AudioManager, AnUndefinedTagKeepsTheObjectAndSaysSo) {
    SceneFixture f;
    f.object("Audio").with<AudioManager>();
    f.run(1);
    EXPECT_TRUE(f.logHas("AudioManager on Audio: the tag \"Audio\" is not defined"));
    EXPECT_TRUE(f.runtime.findFirstOfType<AudioManager>());
}
