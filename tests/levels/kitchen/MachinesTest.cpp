/*
 * Runs the kitchen controller in "level3" and "level4" frame by frame and checks how long its held
 * machines take, what their ends switch on or off, and how a failed heat step restarts. The tests
 * skip the play that leads to a machine: they set the controller's flags, buttons and positions
 * directly, then press, hold or drag through the fixture and read sliders, panels and log lines. A
 * fresh Kitchen is built for each test and each table row, so no meter or flag carries over. An
 * item has to be armed before it is pressed.
 */
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// One row of the table: `run` plays a machine in a fresh `scene` and returns a frame count, which
// must equal `expected` exactly. `what` only labels a failure.
struct Count {
    const char* what;
    const char* scene;
    std::function<int(Kitchen&)> run;
    int expected;
};

// The grinder step as the sugar leaves it.
void startGrinder(Kitchen& k) {
    // The button must be active to be held. The flag marks the grinder step as running; it drops
    // when the step ends and a retry raises it again.
    k.c->MachineButton->setActive(true);
    k.c->startBlender = true;
}

rt::SceneObject& stars(Kitchen& k, int which) {
    // `which` is a child index on the bar, 3 for the first star and 4 for the second. The part
    // that lights is that child's own first child.
    return k.c->statusSlider->object().child(which).child(0);
}

// The pan on the stove and the first bowl beside it, armed.
rt::SceneObject& panReady(Kitchen& k) {
    k.c->stove->setLocalPosition({0.98f, -1.19f, 0});
    rt::SceneObject& bowl1 = k.at("Bowl1");
    bowl1.setPosition({-3, 2, 0});
    k.armNow(bowl1);
    return bowl1;
}

// The moulds in and the jug armed.
void mouldsReady(Kitchen& k) {
    // The same spot where the mixer's end leaves the moulds, so the count starts from the layout
    // of normal play.
    k.c->redBowl->setLocalPosition({0.8f, 0.3f, 0});
    rt::SceneObject& jugGroup = k.at("jugGroup");
    jugGroup.setActive(true);
    jugGroup.setLocalPosition({-3.6f, 0.14f, 0});
    k.armNow(*k.c->MachineJug);
}

} // namespace

// Every meter is counted in single precision, per frame or per physics step.
TEST(MachineCounts, EachMeterTakesItsCount) {
    // The counts can't be replaced by a division. The mixer adds 0.002 a frame, so 0.95 would be
    // 475 frames in exact arithmetic, yet the row expects 476; likewise 0.98 gives 490 against
    // 491.
    const std::vector<Count> counts{
        {"mixer to 0.95", "level3",
         [](Kitchen& k) {
             k.c->MachineButton->setActive(true);
             return k.holdUntil(*k.c->MachineButton, [&] { return !k.c->isMixing; });
         },
         476},
        {"crusher to 0.98", "level3",
         [](Kitchen& k) {
             k.c->CrusherButton->setActive(true);
             return k.holdUntil(*k.c->CrusherButton, [&] { return !k.c->isCrusher; });
         },
         491},
        // A star lights in the frame after the bar reaches it.
        {"first star", "level3",
         [](Kitchen& k) {
             k.c->MachineButton->setActive(true);
             return k.holdUntil(*k.c->MachineButton, [&] { return stars(k, 3).activeSelf(); }) - 1;
         },
         190},
        {"second star", "level3",
         [](Kitchen& k) {
             k.c->MachineButton->setActive(true);
             return k.holdUntil(*k.c->MachineButton, [&] { return stars(k, 4).activeSelf(); }) - 1;
         },
         361},
        {"heat held to burnt", "level4",
         [](Kitchen& k) {
             // Holding adds 0.004 a frame, so 120 frames take the heat from 0.5 to about 0.98.
             startGrinder(k);
             return k.holdUntil(*k.c->MachineButton, [&] { return k.c->BurntPanel->activeSelf(); });
         },
         120},
        {"heat let go to unbaked", "level4",
         [](Kitchen& k) {
             startGrinder(k);
             k.f.run(1);
             // The frame already run is added back. Cooling takes 0.002 a frame, so 225 frames
             // bring the heat from 0.5 down to about 0.05.
             return 1 + k.runUntil([&] { return k.c->UnbakePanel->activeSelf(); });
         },
         225},
        {"pan pour", "level3",
         [](Kitchen& k) {
             rt::SceneObject& bowl1 = panReady(k);
             return k.holdOverUntilLocked(bowl1, *k.c->pan);
         },
         491},
        {"one mould", "level3",
         [](Kitchen& k) {
             mouldsReady(k);
             rt::SceneObject& mould = k.c->redBowl->child(0);
             k.f.press(*k.c->MachineJug);
             k.f.drag(mould, 1);
             // A mould switches off its hit box when it is full, which serves as the end signal
             // here.
             return k.runUntil([&] { return !mould.requirePart<rt::HitBox>().enabled(); });
         },
         238},
    };
    for (const Count& c : counts) {
        Kitchen k(c.scene);
        EXPECT_EQ(c.run(k), c.expected) << c.what;
    }
}

TEST(HeldMachine, ALetGoPausesTheBarAndTheNextPressContinuesIt) {
    Kitchen k("level3");
    rt::SceneObject& button = *k.c->MachineButton;
    button.setActive(true);
    k.f.press(button);
    // The press runs a frame of its own, so 99 more make 100 frames, and 100 times 0.002 is 0.2.
    k.f.run(99);
    k.f.release();
    const float kept = k.c->statusSlider->value();
    EXPECT_NEAR(kept, 0.2f, 1e-4);
    EXPECT_FALSE(k.c->isMixing);
    // A bar that kept running would gain 0.1 in these 50 frames.
    k.f.run(50);
    EXPECT_EQ(k.c->statusSlider->value(), kept);
    k.f.press(button);
    // Continuing gives about 0.202; a bar that started over would read 0.002.
    EXPECT_FLOAT_EQ(k.c->statusSlider->value(), kept + 0.002f);
}

TEST(HeldMachine, TheMixerEndArmsTheJugAndBringsTheMoulds) {
    Kitchen k("level3");
    k.c->MachineButton->setActive(true);
    k.holdUntil(*k.c->MachineButton, [&] { return !k.c->isMixing; });
    k.f.release();
    EXPECT_FALSE(k.c->MachineButton->activeSelf());
    EXPECT_FALSE(k.c->statusSlider->object().activeSelf());
    EXPECT_FALSE(k.c->bowl->activeSelf());
    EXPECT_TRUE(k.armed(*k.c->MachineJug));
    // The moulds have arrived after 0.6 s, while the routine that logs its end is given 1.5 s
    // more.
    k.f.runSeconds(0.6);
    EXPECT_EQ(k.c->redBowl->localPosition(), (rt::Vec3{0.8f, 0.3f, 0}));
    k.f.runSeconds(1.5);
    EXPECT_TRUE(k.f.logHas("Level3N: machineWait done"));
}

// Shares one "level4" kitchen setup among the tests where a step can end burnt or unbaked.
struct Heat : ::testing::Test {
    Kitchen k{"level4"};
    // Bound to a slider inside `k`, so it has to stay declared after it.
    rt::UiSlider& heat = *k.c->ColorSlider;
    // Clicks the panel's first child and checks what both steps have in common after a restart.
    // Which step came back, grinder or burner, is left to the caller.
    void retry(rt::SceneObject& panel) {
        k.f.clickUi(panel.child(0));
        EXPECT_FALSE(k.c->BurntPanel->activeSelf());
        EXPECT_FALSE(k.c->UnbakePanel->activeSelf());
        EXPECT_EQ(k.c->statusSlider->value(), 0);
        // The step runs again in the click's frame: the heat has fallen once.
        EXPECT_FLOAT_EQ(heat.value(), 0.5f - 0.002f);
    }
};

TEST_F(Heat, ABurntGrinderShowsThePraiseAndTheRetryRestartsIt) {
    startGrinder(k);
    k.holdUntil(*k.c->MachineButton, [&] { return k.c->BurntPanel->activeSelf(); });
    EXPECT_FALSE(k.c->UnbakePanel->activeSelf());
    EXPECT_FALSE(k.c->MachineButton->activeSelf());
    EXPECT_FALSE(k.c->startBlender);
    EXPECT_FALSE(k.c->isGrander);
    EXPECT_TRUE(k.c->Dialogue->activeSelf());
    // The finger is still down from the hold. It must go up first, because retry() expects the
    // heat to fall, not rise.
    k.f.release();
    retry(*k.c->BurntPanel);
    EXPECT_TRUE(k.c->MachineButton->activeSelf());
    EXPECT_TRUE(k.c->startBlender);
}

TEST_F(Heat, AnUnbakedGrinderShowsNoPraiseAndTheRetryRestartsIt) {
    startGrinder(k);
    // Nothing is pressed, so the heat only cools until the panel comes.
    k.runUntil([&] { return k.c->UnbakePanel->activeSelf(); });
    EXPECT_FALSE(k.c->BurntPanel->activeSelf());
    EXPECT_FALSE(k.c->Dialogue->activeSelf());
    retry(*k.c->UnbakePanel);
    EXPECT_TRUE(k.c->startBlender);
    EXPECT_FALSE(k.c->BurnerStart);
}

TEST_F(Heat, OnTheBowlOnTheBurnerTheRetryRestartsTheBurner) {
    rt::SceneObject& bowl7 = k.at("Bowl7");
    rt::SceneObject& burner = *k.c->Burner;
    burner.setLocalPosition({-2.67f, -1, 0});
    bowl7.setPosition({3, 2, 0});
    k.armNow(bowl7);
    k.f.press(bowl7);
    // The finger carries the bowl over the burner and stays down one more frame before the
    // release, and the bowl ends locked as the burner's child.
    k.f.drag(burner, 1);
    k.f.run(1);
    k.f.release();
    EXPECT_TRUE(k.locked(bowl7));
    EXPECT_EQ(bowl7.parent(), &burner);
    EXPECT_TRUE(k.c->granderComplete);
    EXPECT_TRUE(k.c->BurnerStart);
    EXPECT_TRUE(k.c->BurnerButton->activeSelf());
    EXPECT_GT(k.runUntil([&] { return k.c->UnbakePanel->activeSelf(); }), 0);
    EXPECT_FALSE(k.c->BurnerButton->activeSelf());
    retry(*k.c->UnbakePanel);
    EXPECT_TRUE(k.c->BurnerButton->activeSelf());
    EXPECT_TRUE(k.c->BurnerStart);
    // The retry restarts only the step that failed, so the grinder's flag stays down.
    EXPECT_FALSE(k.c->startBlender);
}

// The burner's end hides the heat bar at 0.5; the same frame's heat must not show it again.
TEST_F(Heat, TheBurnersLastFrameLeavesTheHeatBarHidden) {
    k.c->BurnerStart = true;
    k.c->BurnerButton->setActive(true);
    // Starting near the end lets the step finish before the heat, which needs about 120 held
    // frames from 0.5, can burn it.
    k.c->statusSlider->setValue(0.9f);
    k.holdUntil(*k.c->BurnerButton, [&] { return !k.c->BurnerStart; });
    k.f.release();
    EXPECT_TRUE(k.f.logHas("Level3N: AfterBurner done"));
    // Gives a late update time to show the bar again, if one were still pending.
    k.f.run(30);
    EXPECT_FALSE(heat.object().activeSelf());
    EXPECT_EQ(heat.value(), 0.5f);
    EXPECT_FALSE(k.c->BurnerButton->activeSelf());
}

TEST_F(Heat, TheGrindersLastFrameChangesTheHeatOnceMoreAndAsksForTheOven) {
    startGrinder(k);
    k.c->statusSlider->setValue(0.9f);
    float before = 0;
    k.holdUntil(*k.c->MachineButton, [&] {
        // The condition is checked as the frames pass, so `before` keeps the heat from the last
        // check with the step still running. The final value must then lie exactly one held step
        // above it.
        if (k.c->startBlender) before = heat.value();
        return !k.c->startBlender;
    });
    EXPECT_FLOAT_EQ(heat.value(), before + 0.004f);
    EXPECT_TRUE(k.f.logHas("Level3N: open CakeMaking"));
}

TEST(Shaker, OnlyAPressThatFindsTheBowlLowCompletesAndTheDescentGoesOnUntilLetGo) {
    Kitchen k("level3");
    // Returns a pointer to an object that the scene holds, ready to be assigned to a controller
    // field.
    auto make = [&](const char* name, rt::Vec3 at) { return &k.f.object(name).at(at).object(); };
    k.c->redBowl2 = make("redbowl2", {-4, -2, 0});
    k.c->redBowl3 = make("redbowl2", {-3, -2, 0});
    k.c->ExtraPillar = make("ExtraPillar", {9, 9, 0});
    // The pillar and the cake's hit box start off, so finding them on later proves that the
    // completing press did it.
    k.c->ExtraPillar->setActive(false);
    k.c->shakeButton = make("shakeButton", {0, 0, 0});
    rt::SceneObject& cake = *make("doughCake1", {0, 0, 0});
    cake.addPart<rt::HitBox>().setEnabled(false);
    k.c->doughcake = &cake;

    // This press finds the bowl at -2, which is too high to complete; it only starts the descent.
    k.c->shakeOn();
    EXPECT_FALSE(k.f.logHas("Level3N: shakeOn done"));
    k.f.runSeconds(1);
    k.c->shakeOff();
    // The height at the release. Half a second later it must be exactly the same, since the
    // descent runs only while pressed.
    const float y = k.c->redBowl2->position().y;
    EXPECT_LT(y, -2.8f);
    k.f.runSeconds(0.5);
    EXPECT_EQ(k.c->redBowl2->position().y, y);

    // Now the bowl is already below -2.8, so the press completes at once, with no frame run before
    // the checks.
    k.c->shakeOn();
    EXPECT_TRUE(k.f.logHas("Level3N: shakeOn done"));
    EXPECT_TRUE(k.c->ExtraPillar->activeSelf());
    EXPECT_FALSE(k.c->shakeButton->activeSelf());
    EXPECT_TRUE(cake.requirePart<rt::HitBox>().enabled());
    k.f.runSeconds(0.5);
    EXPECT_LT(k.c->redBowl2->position().y, y);
}

TEST(TapMachine, ThePressBringsTheBowlAndTheTickStaysUntilDone) {
    Kitchen k("level3");
    k.f.runSeconds(1.1);
    rt::SceneObject& tap = k.at("machineParent/tap");
    k.f.press(tap);
    EXPECT_TRUE(tap.child(1).activeSelf());
    EXPECT_TRUE(k.c->tick1->activeSelf());
    // Moves the finger before letting go. The release still switches off the tap's second child,
    // while the tick stays.
    k.f.drag(rt::Vec2{100, 100}, 3);
    k.f.release();
    EXPECT_FALSE(tap.child(1).activeSelf());
    EXPECT_TRUE(k.c->tick1->activeSelf());
    k.f.runSeconds(0.4);
    EXPECT_EQ(k.c->Bowl->position().x, tap.position().x);
    // The tick's click ends the tap step and brings up the crusher's button.
    k.f.clickUi(*k.c->tick1);
    EXPECT_FALSE(k.c->tick1->activeSelf());
    EXPECT_TRUE(k.c->CrusherButton->activeSelf());
}
