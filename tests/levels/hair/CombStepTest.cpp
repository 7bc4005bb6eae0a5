/*
 * Plays the salon's comb step on simulated time, from the tick button that skips the wash chain to
 * the moment the scissor can be used. The tick starts a timeline that changes the set, brings in
 * the comb, arms it and shows the picture; rubbing the head then drives fillValue, which drives
 * the bar and the cross-fade of the two hair pictures. Finishing the rub starts the next timeline,
 * with the tool grid, its scroll hint and the scissor. Checks usually come in pairs just before
 * and just after an event, so the waits add up, and changing one shifts those after it.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// The comb and the head are looked up in s, so s has to be declared before them.
struct CombStep : ::testing::Test {
    Salon s;
    rt::SceneObject& comb = s.at("comb");
    rt::SceneObject& head = s.at("girl/head/headCollider");

    // A tool has two separate switches, its hit box and the drag's isStop; it counts as armed when
    // the box is on and the drag is not stopped.
    bool armed(const rt::SceneObject& tool) {
        return tool.requirePart<rt::HitBox>().enabled() && !s.dragOf(tool).isStop;
    }
    float hairSpaAlpha() { return s.c->hairSpa->color().a; }
    // A child of -1 means the hairComb object itself; 0 and up pick one of its children.
    float combedAlpha(int child) {
        rt::SceneObject& hair = *s.c->hairComb;
        return (child < 0 ? hair : hair.child(child)).requirePart<rt::SpriteView>().color().a;
    }
    std::string pictureLayer() { return s.c->picCanvas->requirePart<rt::UiCanvas>().sortingLayer(); }
};

} // namespace

TEST_F(CombStep, TheCombArrivesThenArmsAndDrawsThePictureThenThePictureTakesTheDefaultLayer) {
    const rt::Vec3 below = comb.localPosition();
    s.f.clickUi(s.at("Canvas/tickBtn"));
    // Just short of the first change: the comb has not moved and the wash set is still there.
    s.f.runSeconds(0.75);
    EXPECT_EQ(comb.localPosition(), below);
    EXPECT_TRUE(s.c->bgSpa->activeSelf());

    s.f.runSeconds(0.1); // 0.85 s: the set changes and the comb is on its way
    EXPECT_FALSE(s.c->bgSpa->activeSelf());
    EXPECT_FALSE(s.c->cuttingCloth->activeSelf());
    EXPECT_TRUE(s.c->table2->activeSelf() && s.c->rightArm->activeSelf() && s.c->leftArm->activeSelf());
    EXPECT_NE(comb.localPosition(), below);
    EXPECT_FALSE(armed(comb));
    EXPECT_FALSE(s.f.logHas("girlSelected="));

    s.f.runSeconds(0.1); // 0.95 s
    EXPECT_TRUE(armed(comb));
    EXPECT_TRUE(comb.requirePart<ScaleHelper2>().enabled());
    EXPECT_TRUE(s.f.logHas("level1: comb ready"));
    EXPECT_TRUE(s.c->hairComb->activeSelf());
    EXPECT_TRUE(s.c->picCanvas->activeSelf());
    EXPECT_EQ(s.f.logCount("girlSelected=0"), 1);
    // The comb is armed before its move ends, so being armed does not mean being in place. Tests
    // that need it at rest wait a little longer.
    EXPECT_NE(comb.localPosition(), (rt::Vec3{0, -4.92f, 0})) << "still moving";

    s.f.runSeconds(0.4); // 1.35 s
    EXPECT_EQ(comb.localPosition(), (rt::Vec3{0, -4.92f, 0}));
    // The two checks, at 2.85 s and 2.95 s, enclose the change of sorting layer.
    s.f.runSeconds(1.5); // 2.85 s: 1.9 s after the picture
    EXPECT_EQ(pictureLayer(), "Picture");
    s.f.runSeconds(0.1);
    EXPECT_EQ(pictureLayer(), "Default");
}

TEST_F(CombStep, CombingCrossFadesTheHairAndCompletesOnThe328thOverlappingStep) {
    s.f.clickUi(s.at("Canvas/tickBtn"));
    s.untilArmed(comb);
    s.f.runSeconds(0.5); // in place
    s.f.press(comb);
    // Pressing the comb is what switches the head's hit box on; the end of the step switches it
    // off again.
    EXPECT_TRUE(head.requirePart<rt::HitBox>().enabled());
    s.f.drag(head, 1);
    // runUntil returns the steps it took. Both waits are added up, so stopping halfway to look
    // does not disturb the total of 328.
    int steps = s.runUntil([&] { return s.c->fillValue >= 0.5f; });
    EXPECT_TRUE(s.c->combSound->isPlaying());
    EXPECT_TRUE(s.c->hairParticle->isPlaying());
    EXPECT_TRUE(s.c->statusSlider->object().activeSelf());
    // Old and combed hair always add up to 1 here: at a fill of 0.5 both are half visible, and the
    // combed picture's two children follow their parent.
    EXPECT_FLOAT_EQ(hairSpaAlpha(), 1 - s.c->fillValue);
    EXPECT_FLOAT_EQ(combedAlpha(-1), s.c->fillValue);
    EXPECT_FLOAT_EQ(combedAlpha(0), s.c->fillValue);
    EXPECT_FLOAT_EQ(combedAlpha(1), s.c->fillValue);

    steps += s.runUntil([&] { return s.dragOf(comb).isStop; });
    EXPECT_EQ(steps, 328);
    EXPECT_TRUE(s.f.logHas("level1: comb done"));
    EXPECT_FALSE(head.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(comb.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(comb.requirePart<ScaleHelper2>().enabled());
    EXPECT_EQ(comb.localScale(), (rt::Vec3{0.9f, 0.9f, 0.9f}));
    // Angles are read back in the range from 0 to 360, so 315 is a turn of -45 degrees.
    EXPECT_NEAR(comb.eulerAngles().z, 315, 1e-3);
    EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
    EXPECT_EQ(s.c->fillValue, 0);
    // fillValue is back at 0, yet the hair keeps its final alphas. If they were still derived from
    // the fill, the old hair would return at 1 - 0 = 1.
    EXPECT_EQ(hairSpaAlpha(), 0);
    EXPECT_EQ(combedAlpha(-1), 1);
    EXPECT_EQ(combedAlpha(1), 1);
    EXPECT_FALSE(s.c->combSound->isPlaying());
    EXPECT_FALSE(s.c->hairParticle->isPlaying());
    EXPECT_EQ(s.storedCoins(), 1);
    s.f.release();
    s.f.runSeconds(0.5);
    EXPECT_EQ(comb.localPosition(), (rt::Vec3{0, -4.92f, 0})) << "home, then out after 0.9 s";
}

TEST_F(CombStep, TheGridArrivesWithAScrollHintThenTheScissorIsTheToolToUse) {
    s.f.clickUi(s.at("Canvas/tickBtn"));
    s.untilArmed(comb);
    s.rubUntilLocked(comb, head);
    s.f.release();
    rt::SceneObject& grid = s.c->gridTools1->object();
    // True when every grid button's raycast flag equals the given value; one that differs makes it
    // false, so entriesOn(false) means that all of them are off.
    auto entriesOn = [&](bool on) {
        for (const auto& e : s.c->gridBtnsT)
            if (e->requirePart<rt::UiImage>().raycastTarget() != on) return false;
        return true;
    };
    // A grid entry that carries a hit area has it switched with its picture.
    rt::HitBox& entryBox = s.c->gridBtnsT[1]->addPart<rt::HitBox>();

    // Time now runs from the end of combing. The grid shows at 1.4 s, between the checks at 1.35 s
    // and 1.45 s.
    s.f.runSeconds(1.35);
    EXPECT_FALSE(grid.activeSelf());
    s.f.runSeconds(0.1); // 1.45 s: 0.9 + 0.5
    EXPECT_TRUE(grid.activeSelf());
    EXPECT_TRUE(entriesOn(false));
    EXPECT_FALSE(entryBox.enabled());
    EXPECT_EQ(s.c->comb->localPosition(), (rt::Vec3{-0.03f, -13.26f, 0}));
    float start = s.c->sb->value();
    // Half of the 2.2 s scroll, so about half of the starting value is left. The tolerance covers
    // the short time the scroll had already run when start was read.
    s.f.runSeconds(1.1);
    EXPECT_NEAR(s.c->sb->value(), start / 2, 0.02f) << "linear over 2.2 s";
    // The scroll is over, but the buttons stay off until 2.5 s after the grid appeared, so the
    // hint cannot be interrupted by a press on an entry.
    s.f.runSeconds(1.15); // 3.7 s
    EXPECT_EQ(s.c->sb->value(), 0);
    EXPECT_TRUE(entriesOn(false));
    EXPECT_FALSE(s.tool("scissor").requirePart<ScaleHelper2>().enabled());
    EXPECT_FALSE(s.dragOf(s.tool("grower")).isStop) << "as scene data left it";

    s.f.runSeconds(0.3); // 4 s: 2.5 s after the grid showed
    EXPECT_TRUE(entriesOn(true));
    EXPECT_TRUE(entryBox.enabled());
    EXPECT_TRUE(armed(s.tool("scissor")));
    EXPECT_TRUE(s.tool("scissor").requirePart<ScaleHelper2>().enabled());
    rt::SceneObject& grower = s.tool("grower");
    EXPECT_FALSE(grower.requirePart<rt::HitBox>().enabled());
    // The grower's drag was free until now; arming the scissor also locks the tools whose turn it
    // is not.
    EXPECT_TRUE(s.dragOf(grower).isStop);
    EXPECT_FALSE(grower.requirePart<ScaleHelper2>().enabled());
    for (const auto& spot : s.c->maskScissor) EXPECT_TRUE(spot->activeSelf());
    EXPECT_TRUE(s.c->isScissorTurn);
    EXPECT_EQ(s.c->maskCounter, 0);
}

// Skip ends whatever step of the wash chain is under way: the shampoo's arrival never arms it,
// and a held steamer never reaches a second comb step.
TEST_F(CombStep, SkipEndsAPendingWashArrivalAndAHeldSteamer) {
    rt::SceneObject& shampoo = s.at("shampoo");
    // The skip comes while the arrival is still pending. By the check after the next 0.85 s, 1.15
    // s have passed in all, well beyond the 0.7 s at which the shampoo would have been armed.
    s.f.runSeconds(0.3); // the shampoo's arrival arms it at 0.7 s
    s.f.clickUi(s.at("Canvas/tickBtn"));
    EXPECT_FALSE(shampoo.activeSelf());
    EXPECT_FALSE(s.at("Canvas/tickBtn").activeSelf());
    s.f.runSeconds(0.85);
    EXPECT_FALSE(armed(shampoo));
    EXPECT_FALSE(s.f.logHas("level1: shampoo ready"));
    EXPECT_FALSE(armed(comb));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(armed(comb));

    Salon held;
    rt::SceneObject& btn = held.at("steamer/steamerBtn");
    // The steamer is put in place and its button enabled by hand, which saves playing the wash
    // steps before it.
    held.at("steamer").setLocalPosition({0.09f, 2.77f, 0});
    btn.requirePart<rt::HitBox>().setEnabled(true);
    held.f.press(btn);
    held.f.runSeconds(7); // most of the hold
    held.c->skip();       // the skip button, pressed with another finger
    EXPECT_FALSE(held.c->isSteamerWorking);
    EXPECT_FALSE(held.c->steamerSound->isPlaying());
    // With the 7 s before, the button is now held longer than the steamer needs. A hold that
    // survived the skip would log its end and start the comb timeline again, giving a second
    // girlSelected line.
    held.f.runSeconds(6);
    EXPECT_FALSE(held.f.logHas("level1: steamer done"));
    EXPECT_EQ(held.f.logCount("girlSelected="), 1);
}
