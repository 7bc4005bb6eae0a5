/*
 * Checks how SoundManager picks a source by name and how it draws a random speaking clip. The
 * fixture puts one manager in the scene, and add() appends named sources to its Audios list, whose
 * order decides between equal names. Tests run frames to let clips play out, then read each
 * source's call log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Random.h"
#include "shell/sound/SoundManager.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {
struct Title : ::testing::Test {
    SceneFixture f;
    SoundManager& sounds = *f.object("Sounds").with<SoundManager>();
    SoundSource& add(const std::string& name) {
        SoundSource& s = *f.object(name).with<SoundSource>();
        // The clip lasts 1 s, so 30 frames are half of it and 60 the whole.
        s.setClip(makeSoundClip(name, 1));
        sounds.Audios.push_back(&s);
        return s;
    }
};
} // namespace

TEST_F(Title, PlaysTheFirstSourceOfTheNameUnlessItSoundsAlready) {
    SoundSource& touch = add("touch");
    SoundSource& second = add("touch");
    SoundSource& music = add("music");
    sounds.Audios.insert(sounds.Audios.begin(), nullptr); // an unset entry is passed over
    f.run(1);
    EXPECT_EQ(SoundManager::Instance().get(), &sounds);

    sounds.PlayAudio("touch");
    f.run(30);
    sounds.PlayAudio("touch");
    EXPECT_EQ(touch.calls(), (std::vector<std::string>{"play touch"}));
    f.run(30);
    sounds.PlayAudio("touch"); // done sounding: plays again
    // Names match by exact case, so this plays nothing.
    sounds.PlayAudio("Touch");
    sounds.StopAudio("touch");
    sounds.StopAudio("nothing");
    EXPECT_EQ(touch.calls(), (std::vector<std::string>{"play touch", "play touch", "stop"}));
    EXPECT_TRUE(second.calls().empty());
    EXPECT_TRUE(music.calls().empty());
}

TEST_F(Title, SpeaksAClipDrawnFromTheSpeakingClips) {
    sounds.audioSource = f.object("voice").with<SoundSource>().part();
    for (const char* name : {"hello", "wow", "yay"}) sounds.speakingClips.push_back(makeSoundClip(name, 1));
    f.run(1);
    // A fixed seed makes the 30 draws the same in each run, so finding all three clips does not
    // depend on luck.
    seedRandom(7);
    std::vector<std::string> heard;
    for (int i = 0; i < 30; ++i) {
        sounds.speakingSound();
        heard.push_back(sounds.audioSource->clip()->name);
    }
    for (const char* name : {"hello", "wow", "yay"})
        EXPECT_NE(std::find(heard.begin(), heard.end(), name), heard.end()) << name;
    EXPECT_TRUE(sounds.audioSource->isPlaying());

    sounds.speakingClips.clear();
    // With no clips the draw still asks for index 0. The fault is announced beforehand, and
    // guard() runs the call that raises it.
    f.expectFault("index 0 outside an array of 0");
    f.runtime.guard(sounds, "speakingSound", [&] { sounds.speakingSound(); });
}
