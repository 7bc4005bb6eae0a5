/*
 * Checks the three buttons that fill one shared status bar while held: the machine's handle, the
 * stove and the dough machine. A press sets the button's working flag, each held frame adds 0.002
 * to the bar, and a release clears the flag but keeps the value. Completion logs the done line,
 * then empties and hides the bar for the next step. Since the bar is shared, the order in which
 * the flags are served matters, and tests set flags and bar directly to reach a given point
 * quickly.
 */
#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/RotateHelper.h"

using namespace game;
using namespace game::test;

namespace {

struct HoldButton {
    const char* path;
    // A pointer to member, so that one loop can read each button's own flag as s.c->*b.working.
    bool level5::*working;
    const char* done;
    rt::Vec3 where; // where its step shows it
};

// The handle's position stays empty because readyButton waits for the handle instead of placing
// it.
const HoldButton kButtons[] = {
    {"machine/handle", &level5::isMachineWorking, "level5: handle done", {}},
    {"stove", &level5::isStoveWorking, "level5: stove done", {1.45f, -4.1f, 0}},
    {"doughBtn", &level5::isDoughWorking, "level5: doughBtn done", {3.5f, -1, 0}},
};

// The button pressable: the handle as the making pass arms it, the others at once.
rt::SceneObject& readyButton(Cake& s, const HoldButton& b) {
    rt::SceneObject& button = s.at(b.path);
    if (b.working == &level5::isMachineWorking)
        s.untilReady(button);
    else {
        s.f.run(1); // the level begun, its bar emptied
        s.holdReadyNow(button, b.where);
    }
    return button;
}

// Only for children 0 to 2, the fading sprites; child 3 is used as the steam's emitter.
rt::SpriteView& layer(Cake& s, int i) {
    return s.c->bowl->child(i).requirePart<rt::SpriteView>();
}

} // namespace

TEST(HoldFill, EachButtonCompletesOnThe487thHeldFrameAndARelease) {
    for (const HoldButton& b : kButtons) {
        Cake s;
        rt::SceneObject& button = readyButton(s, b);
        rt::UiSlider& bar = *s.c->statusSlider;

        // A release at 0.5 keeps the value with the bar shown; the next hold goes on from there.
        s.f.press(button);
        EXPECT_TRUE(s.c->*b.working) << b.path;
        // The press already fills one frame, so 249 more make 250, and 250 * 0.002 = 0.5.
        s.f.run(249);
        s.f.release();
        EXPECT_FALSE(s.c->*b.working) << b.path;
        EXPECT_NEAR(bar.value(), 0.5f, 1e-4f) << b.path;
        float kept = bar.value();
        s.f.run(30);
        EXPECT_EQ(bar.value(), kept) << b.path;
        EXPECT_TRUE(bar.object().activeSelf()) << b.path;
        s.f.press(button);
        EXPECT_FLOAT_EQ(bar.value(), kept + 0.002f) << b.path;
        s.f.release();

        // From an empty bar: 486 held frames reach 0.9719946, the 487th completes.
        bar.setValue(0);
        s.f.press(button);
        // 485 frames and the press make 486. The sum would be 0.972 exactly; adding 0.002 in
        // floats gives 0.9719946, still short of completion.
        s.f.run(485);
        EXPECT_FLOAT_EQ(bar.value(), 0.9719946f) << b.path;
        EXPECT_FALSE(s.f.logHas(b.done)) << b.path;
        s.f.run(1);
        EXPECT_EQ(s.f.logCount(b.done), 1) << b.path;
        EXPECT_FALSE(s.c->*b.working) << b.path;
        EXPECT_FALSE(bar.object().activeSelf()) << b.path;
        EXPECT_EQ(bar.value(), 0) << b.path;
        EXPECT_TRUE(s.dragOf(button).isStop) << b.path;
        EXPECT_FALSE(button.requirePart<rt::HitBox>().enabled()) << b.path;
        // Still held: the done step started once and nothing fills any more.
        s.f.run(20);
        EXPECT_EQ(s.f.logCount(b.done), 1) << b.path;
        EXPECT_EQ(bar.value(), 0) << b.path;
        s.f.release();
    }
}

TEST(HoldFill, TheMachineComesBeforeTheStoveAndTheStoveBeforeTheDoughMachine) {
    Cake s;
    s.f.run(1);
    rt::UiSlider& bar = *s.c->statusSlider;
    float layer2 = layer(s, 2).color().a;
    // Set without presses, so that all three compete in the same frame; one step of 0.002 then
    // shows that only one was served.
    s.c->isMachineWorking = s.c->isStoveWorking = s.c->isDoughWorking = true;
    s.f.run(1);
    EXPECT_FLOAT_EQ(bar.value(), 0.002f);
    EXPECT_EQ(layer(s, 2).color().a, layer2) << "the stove waits for the machine";

    bar.setValue(0.98f);
    s.f.run(1);
    EXPECT_EQ(s.f.logCount("level5: handle done"), 1);
    // Completion clears only the machine's own flag, which lets the stove take over on the next
    // frame.
    EXPECT_FALSE(s.c->isMachineWorking);
    EXPECT_TRUE(s.c->isStoveWorking);
    s.f.run(1);
    EXPECT_FLOAT_EQ(bar.value(), 0.002f) << "the stove fills from the emptied bar";

    // With the stove's flag gone the dough machine is next in line, and 0.98 + 0.002 is enough to
    // complete it.
    s.c->isStoveWorking = false;
    bar.setValue(0.98f);
    s.f.run(1);
    EXPECT_EQ(s.f.logCount("level5: doughBtn done"), 1);
    EXPECT_FALSE(s.f.logHas("level5: stove done"));
}

TEST(HoldFill, TheStoveCrossFadesTheBowlsLayersByTheBar) {
    Cake s;
    rt::SceneObject& stove = readyButton(s, kButtons[1]);
    rt::Color before[3] = {layer(s, 0).color(), layer(s, 1).color(), layer(s, 2).color()};
    s.c->statusSlider->setValue(0.4f);
    s.f.press(stove);
    // The fade uses the bar as it stood before this frame's 0.002: layer 2 gets 0.4 and the other
    // two get 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(layer(s, 2).color().a, 0.4f);
    EXPECT_FLOAT_EQ(layer(s, 0).color().a, 0.6f);
    EXPECT_FLOAT_EQ(layer(s, 1).color().a, 0.6f);
    EXPECT_TRUE(s.c->bowl->child(3).requirePart<rt::EffectEmitter>().isPlaying());

    s.c->statusSlider->setValue(0.975f);
    s.f.run(1);
    ASSERT_TRUE(s.f.logHas("level5: stove done"));
    EXPECT_EQ(layer(s, 2).color().a, 255) << "stored as written";
    EXPECT_EQ(layer(s, 0).color().a, 0);
    EXPECT_EQ(layer(s, 1).color().a, 0);
    // Only alpha may change; red, green and blue must match the copies taken before the press.
    for (int i = 0; i < 3; ++i) {
        rt::Color now = layer(s, i).color();
        EXPECT_EQ(rt::Vec3(now.r, now.g, now.b), rt::Vec3(before[i].r, before[i].g, before[i].b)) << i;
    }
    // The bowl's steam goes on after the stove is done, until the bowl moves on.
    s.f.release();
    EXPECT_TRUE(s.c->bowl->child(3).requirePart<rt::EffectEmitter>().isPlaying());
}

// A release stops the whole machine, the press's own move on its moving part included; the next
// press starts the move and the scale again from where they stand, with their full times.
TEST(HoldFill, ReleasingTheHandleStopsTheMachineAndTheNextPressRestartsItsTweens) {
    Cake s;
    rt::SceneObject& handle = readyButton(s, kButtons[0]);
    rt::SceneObject& part = s.c->machine->child(0);
    rt::SceneObject& content = s.c->bowl->child(0);
    s.f.press(handle);
    s.f.run(249);
    s.f.release();

    EXPECT_FALSE(s.c->machineSound->isPlaying());
    EXPECT_FALSE(s.c->machineParticle->isPlaying());
    EXPECT_FALSE(handle.requirePart<RotateHelper>().enabled());
    EXPECT_NEAR(handle.eulerAngles().z, 10, 1e-3f);
    EXPECT_TRUE(s.c->handIndi->activeSelf());
    // A tween left on one of these would go on moving it after the release, which the 30 idle
    // frames below would show.
    for (const rt::SceneObject* o : {&*s.c->machine, &*s.c->bowl, &content, &part})
        EXPECT_EQ(rt::countTweens(*o), 0) << o->name;
    rt::Vec3 stood = part.localPosition();
    rt::Vec3 size = content.localScale();
    s.f.run(30);
    EXPECT_EQ(part.localPosition(), stood);
    EXPECT_EQ(content.localScale(), size);

    s.f.press(handle);
    // With the press this makes 60 frames, a tenth of the move and a twelfth of the scale, so the
    // full times are 600 and 720 frames. Had the move kept only its remaining 350 frames, it would
    // stand at about 0.17 of the way.
    s.f.run(59);
    rt::Vec3 moveEnd{0.88f, 4.78f, 0};
    rt::Vec3 scaleEnd{0.9f, 1, 1};
    rt::Vec3 expectMove = stood + (moveEnd - stood) * (1.0f / 10);
    rt::Vec3 expectScale = size + (scaleEnd - size) * (1.0f / 12);
    EXPECT_NEAR(part.localPosition().y, expectMove.y, 0.01f);
    EXPECT_NEAR(part.localPosition().x, expectMove.x, 0.01f);
    EXPECT_NEAR(content.localScale().x, expectScale.x, 0.001f);

    // From 0.5 the bar completes about 237 frames into this hold, long before the scale's 720 are
    // over. The final size therefore comes from the done step, and the 10 frames after it show
    // that no tween overwrites it.
    s.runUntil([&] { return s.dragOf(handle).isStop; });
    EXPECT_EQ(content.localScale(), (rt::Vec3{0.8f, 1, 0}));
    s.f.run(10);
    EXPECT_EQ(content.localScale(), (rt::Vec3{0.8f, 1, 0}));
}
