/*
 * Follows a sound source frame by frame: how long a clip sounds, and what play, stop, pause,
 * one-shots, enabling and activity do to it. The source also records its calls as text, marking
 * the ignored ones, and some tests compare that list in full. The time scale is 0 throughout the
 * fixture's tests, so progress there can come from real time alone.
 */
#include <gtest/gtest.h>

#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Calls = std::vector<std::string>;

namespace {

struct Sound : ::testing::Test {
    // Declared first because source refers to an object created inside this fixture; members are
    // set up in order of declaration.
    SceneFixture f;
    SoundSource& source = *f.object("rub").with<SoundSource>();
    SoundClipPtr rub = makeSoundClip("rub", 1);
    Sound() {
        source.setClip(rub);
        // Sound ignores the time scale.
        f.runtime.clock().setTimeScale(0);
        f.run(1);
    }
};

} // namespace

TEST_F(Sound, SoundsForExactlyTheClipsLengthOfRealTime) {
    source.play();
    // The clip is 1 s long, or 60 frames, so it still sounds after 59 and is over after one more.
    f.run(59);
    EXPECT_TRUE(source.isSounding());
    f.run(1);
    EXPECT_FALSE(source.isSounding());

    source.play();
    f.run(30);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    f.run(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, PlayRestartsFromTheStartEvenWhileSounding) {
    source.play();
    f.run(30);
    // Restarts at 0 with half the clip played. A full 60 frames must pass from here, not the 30
    // that were left.
    source.play();
    EXPECT_EQ(source.time(), 0.f);
    f.run(59);
    EXPECT_TRUE(source.isPlaying());
    f.run(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, OneShotsMixOverTheClipAndStopEndsThemToo) {
    SoundClipPtr ding = makeSoundClip("ding", 0.5f);
    source.playOneShot(ding);
    EXPECT_EQ(source.clip(), rub);
    EXPECT_TRUE(source.isPlaying());
    // The 0.5 s one-shot is over after 30 frames. It counted as playing although the source's own
    // clip was never started.
    f.run(30);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    source.playOneShot(ding);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    // A null clip is logged and recorded as ignored rather than played.
    source.playOneShot(nullptr);
    EXPECT_TRUE(f.logHas("SoundSource on rub: playOneShot without a clip"));
    EXPECT_EQ(source.calls(),
              (Calls{"playOneShot ding", "play rub", "playOneShot ding", "stop", "playOneShot (ignored)"}));
}

TEST_F(Sound, PauseKeepsThePositionAndLoopsSoundUntilStopped) {
    source.play();
    f.run(30);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // Two seconds of pause, twice the clip's length, leave the position at 0.5 s, so another 30
    // frames finish it after unpause.
    f.run(120);
    EXPECT_NEAR(source.time(), 0.5f, 1e-6);
    source.unpause();
    f.run(29);
    EXPECT_TRUE(source.isPlaying());
    f.run(1);
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    source.play();
    // Ten lengths of the clip: a looping source does not end by itself.
    f.run(600);
    EXPECT_TRUE(source.isPlaying());
    // Changing the clip stops the source, even in a loop.
    source.setClip(makeSoundClip("other", 1));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, PlaysOnlyWhenEnabledOnAnActiveObjectAndMuteIsNotStop) {
    source.setEnabled(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.setEnabled(true);
    source.play();
    // Disabling stops the sound, as deactivating the object does further down. Neither enabling
    // nor activating again resumes it; the game has to call play().
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());

    source.setEnabled(true);
    source.object().setActive(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.object().setActive(true);
    source.play();
    source.object().setActive(false);
    source.object().setActive(true);
    EXPECT_FALSE(source.isPlaying());
    // Ignored calls stay in the list with a mark, so it shows both the play on the disabled source
    // and the one on the inactive object.
    EXPECT_EQ(source.calls(), (Calls{"play rub (ignored)", "play rub", "play rub (ignored)", "play rub"}));

    source.play();
    source.setMute(true);
    EXPECT_TRUE(source.isPlaying());
    // Volume is limited to 1, so 1.7 is stored as 1.
    source.setVolume(1.7f);
    EXPECT_EQ(source.volume(), 1.f);
}

// Values from scene data follow the same limits: a volume of 1.5 arrives as 1. A negative clip
// length fails the load instead of being adjusted.
TEST(SoundData, ClipsAndSourcesFromSceneData) {
    SceneFixture f;
    f.runtime.loader().addSceneText("s", R"({"objects": [{"name": "bgm", "parts": [{"type": "SoundSource",
        "clip": {"name": "theme", "length": 12.5, "loop": true}, "volume": 1.5, "mute": true}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("s"));
    auto* source = f.runtime.findObject("bgm")->getPart<SoundSource>();
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->name, "theme");
    EXPECT_EQ(source->clip()->length, 12.5f);
    EXPECT_TRUE(source->clip()->loop);
    EXPECT_EQ(source->volume(), 1.f);
    EXPECT_TRUE(source->mute());

    f.runtime.loader().addSceneText("bad", R"({"objects": [{"name": "o", "parts": [{"type": "SoundSource",
        "clip": {"name": "x", "length": -1}}]}]})");
    EXPECT_FALSE(f.runtime.loadSceneNow("bad"));
    EXPECT_TRUE(f.logHas("SoundSource.clip: expected a length of 0 s or more"));
}
