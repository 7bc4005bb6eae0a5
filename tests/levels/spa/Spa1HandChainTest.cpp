#include <gtest/gtest.h>

#include "Spa1Fixture.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"

using namespace game;
using namespace game::test;

namespace {

const char* kBubbles[] = {"handsSpa/SoapBubbleParent/bubble0", "handsSpa/SoapBubbleParent/bubble1",
                          "handsSpa/SoapBubbleParent/bubble2"};
const char* kDrops[] = {"handsSpa/waterDropParent/drop0", "handsSpa/waterDropParent/drop1",
                        "handsSpa/waterDropParent/drop2", "handsSpa/waterDropParent/drop3"};
const char* kSpots[] = {"handsSpa/maskParent/spot0", "handsSpa/maskParent/spot1",
                        "handsSpa/maskParent/spot2"};

struct Spa1HandChain : ::testing::Test {
    Spa1 s;
    Spa1HandChain() {
        s.playFaceChain();
        s.runUntil([&] { return s.at("part2/Soap").activeInTree() && s.c->rays->activeSelf(); });
    }
    bool hit(const char* path) { return s.at(path).requirePart<rt::HitBox>().enabled(); }
    bool shown(const char* path) { return s.at(path).requirePart<rt::SpriteView>().enabled(); }
    bool masked(const char* path) { return s.at(path).requirePart<rt::MaskShape>().enabled(); }

    // The tool over the targets one by one: the bar after each, and whether the step was over
    // after the last.
    std::vector<float> visit(const char* tool, std::vector<const char*> targets) {
        std::vector<float> bars;
        s.f.press(s.at(tool));
        for (const char* t : targets) {
            s.f.drag(s.at(t), 1);
            s.f.run(1);
            bars.push_back(s.barShown() ? s.bar() : -1);
        }
        s.f.release();
        return bars;
    }
};

} // namespace

// Each step's bar after each target; -1 is the bar hidden by the step's end. Every step ends
// below a full bar when it needs fewer than all its targets.
TEST_F(Spa1HandChain, EachStepEndsOnItsOwnShareOfTargets) {
    EXPECT_EQ(visit("part2/Soap", {kBubbles[0], kBubbles[1], kBubbles[2]}),
              (std::vector<float>{1 / 3.0f, 2 / 3.0f, -1}));
    EXPECT_TRUE(s.at("part2/Soap").compareTag("done"));
    EXPECT_FALSE(s.Spa1::dragOf(s.at("part2/Soap")).isStop) << "the soap is not locked";
    EXPECT_TRUE(shown(kBubbles[0]) && hit(kBubbles[0]));
    EXPECT_FALSE(s.at("handsSpa/DustLaye").activeSelf());
    EXPECT_TRUE(hit("part2/shower"));

    // The shower: all drops but two; every drop shows at its end and every bubble goes.
    EXPECT_EQ(visit("part2/shower", {kDrops[0], kDrops[1]}), (std::vector<float>{0.25f, -1}));
    EXPECT_EQ(s.f.logCount("shower1"), 2);
    for (const char* d : kDrops) EXPECT_TRUE(shown(d) && hit(d)) << d;
    EXPECT_FALSE(s.at(kBubbles[1]).activeSelf());
    EXPECT_TRUE(s.at("part2/shower").compareTag("done"));
    EXPECT_FALSE(s.at("part2/shower").child(1).requirePart<rt::HitBox>().enabled());

    // The towel: all drops but one, then it is locked.
    EXPECT_EQ(visit("part2/towel", {kDrops[0], kDrops[1], kDrops[2]}), (std::vector<float>{0.25f, 0.5f, -1}));
    EXPECT_TRUE(s.Spa1::dragOf(s.at("part2/towel")).isStop);
    for (const char* d : kDrops) EXPECT_FALSE(shown(d) || hit(d)) << d;

    // The mask: all spots but one, then the whole mask shows, ready to come off.
    ASSERT_GE(s.runUntil([&] { return s.at("handsSpa/maskParent").activeSelf(); }), 0);
    EXPECT_EQ(visit("part2/maskTool", {kSpots[0], kSpots[1]}), (std::vector<float>{1 / 3.0f, -1}));
    EXPECT_TRUE(s.at("part2/maskTool").compareTag("done"));
    for (const char* p : kSpots) EXPECT_TRUE(masked(p) && hit(p)) << p;

    // The shower again, 2 s later: all spots but one come off.
    s.f.runSeconds(1.9);
    EXPECT_FALSE(s.c->isShowerTurn2);
    s.f.runSeconds(0.2);
    ASSERT_TRUE(s.c->isShowerTurn2);
    EXPECT_TRUE(s.at("part2/shower").compareTag("Untagged"));
    EXPECT_EQ(visit("part2/shower", {kSpots[0], kSpots[1]}), (std::vector<float>{1 / 3.0f, -1}));
    EXPECT_FALSE(s.at("handsSpa/waterDropParent").activeSelf());
    EXPECT_FALSE(s.c->isShowerTurn2);
    EXPECT_TRUE(s.Spa1::dragOf(s.at("part2/shower")).isStop);
    for (const char* p : kSpots) EXPECT_FALSE(masked(p) || hit(p)) << p;
    // The nail chain takes over: the cutter is ready 1.4 + 0.5 s later.
    s.f.runSeconds(1.85);
    EXPECT_FALSE(s.f.logHas("Level1Manager: cutter ready"));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.f.logHas("Level1Manager: cutter ready"));
}

TEST_F(Spa1HandChain, TheCottonTakesTheMaskOffWithTheShowersCount) {
    s.pressAndVisit(s.at("part2/Soap"), {kBubbles[0], kBubbles[1], kBubbles[2]});
    s.f.release();
    s.pressAndVisit(s.at("part2/shower"), {kDrops[0], kDrops[1]});
    s.f.release();
    s.pressAndVisit(s.at("part2/towel"), {kDrops[0], kDrops[1], kDrops[2]});
    s.f.release();
    ASSERT_GE(s.runUntil([&] { return s.at("handsSpa/maskParent").activeSelf(); }), 0);
    s.pressAndVisit(s.at("part2/maskTool"), {kSpots[0], kSpots[1]});
    s.f.release();
    ASSERT_GE(s.runUntil([&] { return s.c->isShowerTurn2; }), 0);
    s.pressAndVisit(s.at("part2/cotton"), {kSpots[0]});
    EXPECT_FALSE(s.at("handsSpa/waterDropParent").activeSelf()) << "the first cleared spot hides the drops";
    s.f.drag(s.at(kSpots[2]), 1);
    s.f.run(1);
    s.f.release();
    EXPECT_TRUE(s.at("part2/shower").compareTag("done"));
    EXPECT_FALSE(s.c->isShowerTurn2);
}
