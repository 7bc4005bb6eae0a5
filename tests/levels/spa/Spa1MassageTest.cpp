/*
 * Plays the closing steps of the Level1Part2 scene: oil drops on the hand, then the massage that
 * finishes the level. The fixture first runs the whole damaged-nail chain, so each test starts
 * with the oil tray in place. The bottle has to finish before the hand takes a press, which is why
 * the massage test calls oil() first. That test counts the filling steps itself, so the bar can be
 * checked exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "Spa1Fixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

using namespace game;
using namespace game::test;

namespace {

struct Spa1Massage : ::testing::Test {
    Spa1 s{"Level1Part2"};
    // Both references come out of s, so they must stay declared after it: members are built in
    // declaration order.
    rt::SceneObject& bottle = s.at("FifththSet/OilBottle");
    rt::SceneObject& hand = s.at("FifththSet/MassageHand");

    Spa1Massage() {
        s.playDamagedNails();
        s.f.runSeconds(1.6); // the oil tray comes in
    }
    bool hit(const rt::SceneObject& o) { return o.requirePart<rt::HitBox>().enabled(); }
    rt::SpriteView& look(const rt::SceneObject& o) { return o.requirePart<rt::SpriteView>(); }
    rt::SoundSource& dropSound() { return *SoundsManagerr::instance->DropSound; }
    void oil() {
        s.pressAndVisit(bottle,
                        {"hand/OilDropParent/drop0", "hand/OilDropParent/drop1", "hand/OilDropParent/drop2"});
        s.f.release();
    }
};

} // namespace

TEST_F(Spa1Massage, OilEndsOneDropShortAndCutsItsSound) {
    s.pressAndVisit(bottle, {"hand/OilDropParent/drop0", "hand/OilDropParent/drop1"});
    rt::SceneObject& drop = s.at("hand/OilDropParent/drop0");
    // Two drops make 0.5, a quarter each, so the third ends the step where the bar would have read
    // 0.75.
    EXPECT_FLOAT_EQ(s.bar(), 0.5f);
    EXPECT_FALSE(hit(drop));
    EXPECT_TRUE(look(drop).enabled() && drop.requirePart<ScaleHelper2>().enabled());
    EXPECT_TRUE(dropSound().isSounding());
    s.f.drag(s.at("hand/OilDropParent/drop2"), 1);
    s.f.run(1);
    // This relies on the sounding check before the drag: a sound that never started would be
    // silent here too.
    EXPECT_FALSE(dropSound().isSounding());
    EXPECT_FALSE(s.barShown());
    EXPECT_TRUE(bottle.compareTag("done"));
    EXPECT_FALSE(hit(bottle));
    for (rt::SceneObject* d : s.c->OilDropParent->children())
        EXPECT_TRUE(!hit(*d) && look(*d).enabled()) << d->name;
    EXPECT_FALSE(s.c->ShowerTool->child(0).activeSelf());
    EXPECT_TRUE(hit(hand) && hand.requirePart<ScaleHelper2>().enabled());
    EXPECT_TRUE(s.c->DummyCollider->activeSelf());
}

// 0.005 a physics step in single precision: done on the 197th. Lifting the hand pauses it.
TEST_F(Spa1Massage, TheMassageFillsOnItsOwnStepsFadesTheLayersAndEndsWithThePanel) {
    oil();
    s.untilPressable(hand);
    rt::SceneObject& area = *s.c->DummyCollider;
    // The hand held on the area, lifted off it for 30 frames, and back: the massage counts the
    // physics steps that raise the bar, and the one that ends it.
    int steps = 0;
    float b = 0;
    auto counted = [&](auto&& runFrame) {
        float before = s.bar();
        runFrame();
        // The ending step hides the bar, so looking for a rise alone could miss it; isStop gets
        // that step counted as well.
        if (Spa1::dragOf(hand).isStop || s.bar() > before) ++steps;
    };
    auto frame = [&] { counted([&] { s.f.run(1); }); };
    s.f.press(hand);
    // The drag runs a frame of its own, so it has to be counted like the plain frames.
    counted([&] { s.f.drag(area, 1); });
    for (int i = 0; i < 100; ++i) frame();
    counted([&] { s.f.drag(rt::Vec2{1200, 650}, 1); });
    b = s.bar();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(s.bar(), b) << "lifted, the hand fills nothing";
    // Summed one step at a time in float, because 0.005f times steps may round differently and
    // fail the exact comparison.
    float expected = 0;
    for (int i = 0; i < steps; ++i) expected += 0.005f;
    EXPECT_EQ(b, expected);

    rt::SpriteView& drops = look(s.at("hand/OilDropParent/drop1"));
    rt::SpriteView& wrinkles = *s.c->WrinkleLayer;
    rt::SpriteView& sheen = *s.c->OilLayer;
    EXPECT_FLOAT_EQ(drops.color().a, 1 - b);
    EXPECT_FLOAT_EQ(wrinkles.color().a, 1 - b);
    EXPECT_FLOAT_EQ(sheen.color().a, b);
    EXPECT_EQ(look(wrinkles.object().child(0)).color(), wrinkles.color());
    EXPECT_EQ(look(sheen.object().child(0)).color(), sheen.color());

    counted([&] { s.f.drag(area, 1); });
    while (!Spa1::dragOf(hand).isStop && steps < 300) frame();
    // 197 steps of 0.005 come to about 0.985, so the massage ends just short of a full bar.
    EXPECT_EQ(steps, 197);
    EXPECT_TRUE(hand.compareTag("done"));
    EXPECT_FALSE(hit(hand));
    EXPECT_FALSE(s.barShown());
    EXPECT_FALSE(area.activeSelf());
    EXPECT_FALSE(wrinkles.object().activeSelf());
    EXPECT_FALSE(s.c->OilDropParent->activeSelf());
    s.f.release();

    // The panel and the win sound 5 s after the massage ends.
    s.f.runSeconds(4.95);
    // 4.95 s, then 0.1 s more, puts the two checks three frames either side of the 5 s mark.
    EXPECT_FALSE(s.c->LevelDonePanel->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->LevelDonePanel->activeSelf());
    EXPECT_TRUE(SoundsManagerr::instance->WinSound->isSounding());
    EXPECT_TRUE(s.f.logHas("Level1Manager: level done"));
    EXPECT_EQ(s.f.runtime.lastSceneRequest(), "");
}
