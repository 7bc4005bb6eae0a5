/*
 * Plays clips built from scene data and checks when their events call methods on the object's
 * script. Starter sits beside the ClipPlayer, notes each event with its frame through Listener,
 * and can also start, stop or restart the player from inside onFrame or from an event. The tests
 * count frames of 1/60 s to pin each event, and cover game time, loops, inactive objects and data
 * that must fail to load.
 */
#include <gtest/gtest.h>

#include "Listener.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/Tweens.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Got = std::vector<std::string>;

namespace {

// Plays the named clip from its own onFrame, once.
struct Starter : Listener {
    // Empty means there is nothing to start.
    std::string clip;
    void onFrame() override {
        // The exchange empties clip as it hands the name over, so later frames do not restart the
        // clip.
        if (!clip.empty()) object().requirePart<ClipPlayer>().play(std::exchange(clip, {}));
    }
    void Stop() { object().requirePart<ClipPlayer>().stop(); }
    // Without a name, play() starts the current clip. Playing by name makes a clip current, so the
    // "again" clip restarts itself here.
    void Again() { object().requirePart<ClipPlayer>().play(); }
    // Notes itself before playing, so this note stands ahead of the clip's first event even when
    // both fall in one frame.
    void PlayRub() {
        note("PlayRub");
        object().requirePart<ClipPlayer>().play("rub");
    }
    static void describe(Schema& s) {
        // Registers the inherited Hit, Take and Say too. Clip events find their methods by name,
        // so they have to be described for this type as well.
        Listener::describe(s);
        s.method("Stop", &Starter::Stop)
            .method("Again", &Starter::Again)
            .method("PlayRub", &Starter::PlayRub);
    }
};

// Loads a table with four clips and adds the Starter that receives their events. The events of
// "rub" are listed out of time order on purpose: they must fire at 0, 0.25 and 0.5 s regardless.
// "halt" and "again" act on the player from within their own events.
struct Clips : ::testing::Test {
    SceneFixture f;
    ClipPlayer* player = nullptr;
    Starter* starter = nullptr;
    Clips() {
        EXPECT_TRUE(
            loadScene(f, R"({"objects": [{"name": "table", "parts": [{"type": "ClipPlayer", "clip": "rub",
          "clips": [
            {"name": "rub", "length": 0.5, "events": [
              {"time": 0.5, "method": "Say", "arg": "end"}, {"time": 0, "method": "Hit"},
              {"time": 0.25, "method": "Take", "arg": 3}]},
            {"name": "spin", "length": 0.1, "loop": true, "events": [{"time": 0.05, "method": "Hit"}]},
            {"name": "halt", "length": 1, "events": [{"time": 0.1, "method": "Stop"}, {"time": 0.1, "method": "Hit"}]},
            {"name": "again", "length": 1, "events": [{"time": 0.1, "method": "Again"}]}
          ]}]}]})"));
        SceneObject* table = f.runtime.findObject("table");
        player = table->getPart<ClipPlayer>();
        starter = &table->addPart<Starter>();
    }
};

} // namespace

TEST_F(Clips, EventsCallMethodsByNameWhenTheirTimeIsReached) {
    f.run(1);
    starter->clip = "rub";
    f.run(1); // frame 2 starts it: only the event at 0 is due
    EXPECT_EQ(starter->got, (Got{"Hit@2"}));
    f.run(14);
    EXPECT_EQ(starter->got.size(), 1u);
    f.run(1); // 15 frames of 1/60 s reach 0.25 s
    EXPECT_EQ(starter->got.back(), "Take3@17");
    f.run(14);
    EXPECT_TRUE(player->isPlaying());
    // Frame 32 is 30 frames after the start, which is 0.5 s and the full length of the clip. An
    // event at the very end still fires before the clip stops.
    f.run(1);
    EXPECT_EQ(starter->got.back(), "end@32");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->playCount("rub"), 1);
}

// "PlayRub" has seven characters, so substr(7) leaves "@" and the frame number. Putting "Hit"
// before it demands that both notes carry the same frame, whichever frame the tween ends in.
TEST_F(Clips, ClipsRunAfterTheTweensOfTheirFrame) {
    tweenScale(player->object(), {{"scale", 2}, {"time", 0.05}, {"oncomplete", "PlayRub"}});
    f.run(5);
    ASSERT_EQ(starter->got.size(), 2u);
    // Started by a tween's completion, the clip fires its first event in that same frame.
    EXPECT_EQ(starter->got[1], "Hit" + starter->got[0].substr(7));
}

TEST_F(Clips, GameTimeDrivesClipsAndLoopsRepeatTheirEvents) {
    player->play("spin");
    f.runtime.clock().setTimeScale(0);
    // With a time scale of 0 game time stands still, so half a second of frames brings no event.
    f.run(30);
    EXPECT_TRUE(starter->got.empty());
    f.runtime.clock().setTimeScale(1);
    // 60 frames are 1 s, or ten rounds of the 0.1 s clip with one Hit in each.
    f.run(60);
    EXPECT_EQ(starter->got.size(), 10u);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentClip(), "spin");
}

TEST_F(Clips, EventsThatStopOrRestartTheClipEndItsFrame) {
    player->play("halt");
    f.run(60);
    // "Hit" shares the time of "Stop" but comes after it: the clip was stopped first.
    EXPECT_TRUE(starter->got.empty());
    EXPECT_FALSE(player->isPlaying());
    player->play("again");
    f.run(60);
    EXPECT_TRUE(player->isPlaying());
    // The first play, and a restart every 0.1 s from its own event.
    EXPECT_EQ(player->playCount("again"), 11);
}

TEST_F(Clips, UnknownNamesAndInactiveObjectsChangeNothing) {
    // Each unknown name logs a line, hence a count of 2, and leaves "rub" from the scene data as
    // the current clip.
    player->play("nope");
    player->setCurrentClip("nope");
    EXPECT_EQ(f.logCount("ClipPlayer on table: no clip \"nope\""), 2);
    EXPECT_EQ(player->currentClip(), "rub");
    EXPECT_FALSE(player->isPlaying());

    player->object().setActive(false);
    // On an inactive object play() is ignored and not counted.
    player->play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->playCount(), 0);

    player->object().setActive(true);
    player->setCurrentClip("spin");
    player->play();
    f.run(1);
    // Leaving the active tree stops it.
    player->object().setActive(false);
    // Coming back does not resume the clip: the play count stays at 1, though playingClip() still
    // names the clip that was stopped.
    player->object().setActive(true);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->playCount(), 1);
    EXPECT_EQ(player->playingClip(), "spin");
}

TEST(ClipData, BadClipsAreLoadErrors) {
    SceneFixture f;
    // Among these are a negative length, an event later than the clip's end, an array as argument
    // and a missing name.
    const char* bad[] = {
        R"({"name": "a", "length": -1})",
        R"({"name": "a", "length": 1, "events": [{"time": 2, "method": "Hit"}]})",
        R"({"name": "a", "length": 1, "events": [{"time": 0, "method": "Hit", "arg": [1, 2]}]})",
        R"({"length": 1})",
        R"({"name": "a", "speed": 2})",
    };
    for (const char* clip : bad) {
        EXPECT_FALSE(loadScene(
            f, std::string(R"({"objects": [{"name": "o", "parts": [{"type": "ClipPlayer", "clips": [)") +
                   clip + "]}]}]}"))
            << clip;
        // The [0] is the index of the clip in the list. Each scene holds a single clip, so the
        // message must point at the first.
        EXPECT_TRUE(f.logHas("ClipPlayer.clips: [0]")) << clip;
        // Without this, a line logged for an earlier clip could satisfy the check for the next
        // one.
        clearLog();
    }
}
