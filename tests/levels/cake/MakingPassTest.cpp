#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "levels/common/ProgressRules.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "support/StepLines.h"

using namespace game;
using namespace game::test;

namespace {

// The roller armed on the table over the sheet, as the dough machine's end leaves them.
void rollerReadyNow(Cake& s) {
    s.f.run(1);
    s.c->doughcake->setLocalPosition({0.38f, -4.12f, 0});
    s.c->roller->setLocalPosition({0.17f, -3.77f, 0});
    s.c->roller->requirePart<rt::HitBox>().setEnabled(true);
    s.c->roller->requirePart<ScaleHelper2>().setEnabled(true);
}

void expectRolledEnd(Cake& s) {
    EXPECT_FALSE(s.c->doughcake->activeSelf());
    EXPECT_TRUE(s.c->doughcake2->activeSelf());
    EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
    EXPECT_EQ(s.c->statusSlider->value(), 0);
    EXPECT_EQ(s.c->fillValue, 0);
    rt::SceneObject& roller = *s.c->roller;
    EXPECT_TRUE(s.dragOf(roller).isStop);
    EXPECT_FALSE(roller.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(roller.requirePart<ScaleHelper2>().enabled());
    EXPECT_EQ(s.stored("TotalCoins"), 1);
    // The cutters come 1 s after the roller's end.
    EXPECT_GE(s.runUntil([&] { return s.f.logHas("level5: cutter 0 ready"); }, 10), 0);
}

} // namespace

// 365 physics steps of the roller on the sheet, counted across a release that keeps the fill.
TEST(Rolling, TheDoughIsRolledOnThe365thStepOfContactAndPaysOneCoin) {
    Cake s;
    rollerReadyNow(s);
    rt::SceneObject& roller = *s.c->roller;
    // The press frame's physics step comes before the press turns the sheet's hit area on; the
    // drag frame, the frames run and the release frame each rub once.
    s.f.press(roller);
    s.f.drag(*s.c->doughcake, 1);
    s.f.run(198);
    s.f.release();
    float expected = 0;
    for (int i = 0; i < 200; ++i) expected = rubFill(expected, 0.0063f);
    float kept = s.c->fillValue;
    EXPECT_EQ(kept, expected);
    EXPECT_FALSE(s.c->rollerSound->isPlaying());
    EXPECT_FALSE(s.c->doughcake->requirePart<rt::HitBox>().enabled());
    s.f.run(30);
    EXPECT_EQ(s.c->fillValue, kept);
    EXPECT_TRUE(s.c->statusSlider->object().activeSelf());
    EXPECT_EQ(s.stored("TotalCoins"), -1);

    s.f.press(roller); // home is on the sheet: the next step rubs again
    s.f.run(164);
    EXPECT_FALSE(s.dragOf(roller).isStop);
    s.f.run(1);
    EXPECT_TRUE(s.dragOf(roller).isStop) << "the 365th step";
    s.f.release();
    s.f.run(60);
    expectRolledEnd(s);
    EXPECT_EQ(s.f.logCount("level5: TotalCoins"), 1);
}

// The sample's making pass played as a player would, from the machine to the rolled dough.
TEST(MakingPass, TheSampleScenePlaysFromTheMachineToTheRolledDough) {
    Cake s;
    rt::SceneObject& handle = s.at("machine/handle");
    s.untilReady(handle);
    s.dropOn(s.at("choclate"), s.at("machine"));
    s.f.runSeconds(1.2);
    s.untilReady(handle);
    EXPECT_EQ(s.holdUntilLocked(handle), 487);
    s.f.release();

    s.untilReady(*s.c->jug);
    s.dropOn(*s.c->jug, *s.c->bowl);
    s.untilReady(*s.c->bowl);
    s.f.runSeconds(0.5); // the stove arrives
    s.dropOn(*s.c->bowl, *s.c->stove);
    s.untilReady(*s.c->stove);
    EXPECT_EQ(s.holdUntilLocked(*s.c->stove), 487);
    s.f.release();

    s.untilReady(*s.c->doughBtn);
    EXPECT_EQ(s.holdUntilLocked(*s.c->doughBtn), 487);
    s.f.release();

    s.untilReady(*s.c->roller);
    s.f.press(*s.c->roller);
    s.f.drag(*s.c->doughcake, 1);
    ASSERT_GT(s.runUntil([&] { return s.dragOf(*s.c->roller).isStop; }), 0);
    s.f.release();
    s.f.run(60);
    expectRolledEnd(s);

    EXPECT_EQ(stepsDone(s.f.log(), "level5"),
              (std::vector<std::string>{"choclate done", "handle done", "jug done", "bowl done", "stove done",
                                        "doughBtn done", "roller done"}));
}
