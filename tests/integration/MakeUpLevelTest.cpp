/*
 * Plays the recorded level4 input through the runner up to the step into level5 and checks the
 * outcome from three sides. An observer inspects the live scene at frame 1500, the log gives the
 * order of the finished steps, and the key store is reopened after the run to read the coins. The
 * sprites have to be compared during the run, since they appear in neither the log nor the store.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PlatformFeed.h"
#include "Runner.h"
#include "SampleRun.h"
#include "levels/makeup/level4/level4.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"

using namespace runner;

namespace {

// Cuts the eight characters of the prefix, so "level4: open level5" comes back as "open level5".
std::vector<std::string> level4Lines(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("level4: ", 0) == 0) out.push_back(line.substr(8));
    return out;
}

// A prefix counts at the very start of the log or right after a newline; the first test is needed
// because no newline precedes the first line.
bool hasLineStarting(const std::string& log, const std::string& prefix) {
    return log.rfind(prefix, 0) == 0 || log.find("\n" + prefix) != std::string::npos;
}

} // namespace

TEST(MakeUpLevel, TheSampleScenePlaysToTheLevelUpPanelsNextButton) {
    Options o = test::sampleRun("level4", "level4.input", 27, "makeup-level.db");
    PlatformFeed feed;
    std::ostringstream out;

    // What the player made of girl 1, read in the last frame before the panel's next button
    // (25 s, the 1501st frame) opens the cake scene.
    bool checked = false;
    auto atEnd = [&](rt::Runtime& runtime, int frames, bool) {
        if (frames != 1500) return;
        checked = true;
        game::level4* c = runtime.findFirstOfType<game::level4>();
        // A failed ASSERT here leaves the lambda and not the test, so the run still goes on.
        ASSERT_NE(c, nullptr);
        auto sprite = [&](const std::string& path) -> const rt::SpritePtr& {
            return runtime.activeScene()
                .findByPath("girls/girl1/face/" + path)
                ->requirePart<rt::SpriteView>()
                .sprite();
        };
        EXPECT_EQ(sprite("back/back0"), c->decSprites1[0]);
        EXPECT_EQ(sprite("back/back1"), c->decSprites2[0]);
        EXPECT_EQ(sprite("back/back5"), c->lashesBack2[0]);
        EXPECT_EQ(sprite("back/back5/lashes"), c->decSprites14[0]);
        EXPECT_EQ(sprite("back/back6"), c->decSprites15[0]);
        EXPECT_TRUE(runtime.activeScene()
                        .findByPath("girls/girl1/face/front/front1/second")
                        ->requirePart<rt::SpriteView>()
                        .enabled());
        EXPECT_EQ(sprite("front/front7"), c->decSprites8[0]);
        // The two lenses take neighbouring entries of one array, 0 and 1.
        EXPECT_EQ(sprite("front/front7/lens2"), c->decSprites8[1]);
        EXPECT_TRUE(c->levelUp->activeSelf());
    };
    ASSERT_EQ(run(o, out, feed, atEnd), 0) << out.str();
    std::string log = out.str();
    // Without this flag, a run that ended before frame 1500 would pass with none of the sprite
    // checks made.
    EXPECT_TRUE(checked);

    EXPECT_FALSE(hasLineStarting(log, "fault:")) << log;
    EXPECT_FALSE(hasLineStarting(log, "input:")) << log;
    std::vector<std::string> lines = level4Lines(log);
    std::vector<std::string> done;
    for (const std::string& l : lines)
        if (l.ends_with(" done")) done.push_back(l);
    EXPECT_EQ(done, (std::vector<std::string>{"brushBlush done", "brushShadow done", "brushLash done",
                                              "brushLip2 done"}))
        << log;
    // Guards back() below, which is undefined on an empty vector.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "open level5") << log;
    EXPECT_TRUE(hasLineStarting(log, "scene: level5")) << log;

    auto stored = rt::KeyStore::open(o.store);
    EXPECT_EQ(stored->readInt("TotalCoins", -1), 2);
}
