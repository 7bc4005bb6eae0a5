/*
 * Checks a bubble that pops up with a word when ShowDream is called and shrinks away on a timer.
 * DreamScene wires the bubble, its text and the places before any frame runs. Each test then runs
 * one frame, which hides the bubble, calls ShowDream and lets time pass.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiText.h"
#include "shell/behaviours/DreamControl.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

struct DreamScene {
    SceneFixture f;
    // The references are set in order of declaration: the bubble needs the fixture, and the text
    // needs the bubble.
    SceneObject& bubble = f.object("bubble").object();
    UiText& text = bubble.addPart<UiText>();
    DreamControl& c = f.object("dreamer").with<DreamControl>();

    DreamScene(std::vector<std::string> words, int places) {
        // A resting scale other than 1 shows that the pop returns to the bubble's own size.
        bubble.setLocalScale({2, 2, 2});
        c.dream = bubble;
        c.dreamTxt = text;
        c.words = std::move(words);
        for (int i = 0; i < places; ++i) {
            SceneObject& p = f.object("place" + std::to_string(i)).object();
            // The places stand at x = 1, 2 and so on, so a bubble left at the origin is noticed.
            p.setPosition({float(i + 1), 0, 0});
            c.poses.push_back(p);
        }
    }
};

} // namespace

TEST(Dream, WordsComeInTheShuffledOrderAndRepeat) {
    seedRandom(3);
    DreamScene t({"wow", "yay", "nice"}, 2);
    t.f.run(1);
    EXPECT_FALSE(t.bubble.activeSelf());
    std::vector<std::string> firstRound, secondRound;
    for (int i = 0; i < 6; ++i) {
        t.c.ShowDream();
        (i < 3 ? firstRound : secondRound).push_back(t.text.text());
        float x = t.bubble.position().x;
        EXPECT_TRUE(x == 1 || x == 2) << x;
        // Long enough for the bubble to pop in and shrink away before the next show.
        t.f.runSeconds(2.5);
    }
    // Equal rounds mean the words are shuffled once and then cycled, not shuffled anew for each
    // round.
    EXPECT_EQ(firstRound, secondRound);
    std::vector<std::string> sorted = firstRound;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"nice", "wow", "yay"}));
}

TEST(Dream, PopsInForASecondAndShrinksFromOnePointFourSeconds) {
    DreamScene t({"wow"}, 0);
    t.bubble.setPosition({4, 4, 0});
    t.f.run(1);
    t.c.ShowDream();
    EXPECT_TRUE(t.bubble.activeSelf());
    EXPECT_EQ(t.text.text(), "wow");
    EXPECT_FLOAT_EQ(t.bubble.position().x, 4); // no places: where it stands
    t.f.runSeconds(1.2);
    EXPECT_NEAR(t.bubble.localScale().x, 2, 1e-3);
    t.f.runSeconds(1.3);
    EXPECT_NEAR(t.bubble.localScale().x, 0, 1e-3);
    EXPECT_TRUE(t.bubble.activeSelf());
}

TEST(Dream, ASecondShowWithinTheTimerIsShrunkByTheFirstTimer) {
    DreamScene t({"wow"}, 0);
    t.f.run(1);
    t.c.ShowDream();
    t.f.runSeconds(1.0);
    t.c.ShowDream();
    t.f.runSeconds(0.45); // the first timer fires at 1.4 s
    // The second show came at 1.0 s, so its own timer is due at 2.4 s. The clock is now at about
    // 2.35 s, and the bubble is already small through the first timer.
    t.f.runSeconds(0.9);
    EXPECT_LT(t.bubble.localScale().x, 0.5f);
}

TEST(Dream, NoWordsLogsOneLineAndShowsNothing) {
    DreamScene t({}, 0);
    t.f.run(1);
    t.c.ShowDream();
    EXPECT_EQ(t.f.logCount("DreamControl has no words"), 1);
    EXPECT_FALSE(t.bubble.activeSelf());
}
