/*
 * Plays brush steps and tap items of the second make-up level and checks what they leave behind. A
 * brush step counts spots in MaskCounter, shows the share done on the status slider, and at the
 * last spot moves the look to the layer and clears the counters. The other tests break in on that
 * path with a girl switch, a category change during the brush's arrival, and a brush laid on a
 * spot without a press.
 */
#include <gtest/gtest.h>

#include "SecondMakeUpFixture.h"
#include "platform/draw/MaskShape.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// A world position, compared with position(); the rest place after a finished step is checked in
// local space instead.
constexpr rt::Vec3 kParked{-12, 0, 0};

// A spot is off when its object, its mask and its hit circle are all off, so one left on makes
// this false.
bool spotOff(const rt::SceneObject& spot) {
    return !spot.activeSelf() && !spot.requirePart<rt::MaskShape>().enabled() &&
           !spot.requirePart<rt::HitCircle>().enabled();
}

// Each spot of a category's brush step: the bar after it and the stars lit in the next frame.
struct Paint {
    // Category k takes its looks from the sprite list numbered k + 1: category 1 from
    // decoSprites2, category 2 from decoSprites3.
    int category;
    int spots; // N, the spots left in girl 1's group
    std::vector<std::pair<bool, bool>> starsAfter;
};

// Gives the test's parameter a readable form in failure output.
void PrintTo(const Paint& p, std::ostream* os) {
    *os << "N = " << p.spots;
}

class BrushStep : public ::testing::TestWithParam<Paint> {};

} // namespace

TEST_P(BrushStep, CompletesAtTheNthSpotWithTheStarsOnTheWayAndHidesBothAtTheEnd) {
    const Paint& p = GetParam();
    SecondMakeUp m;
    // Spots beyond N leave the group.
    rt::SceneObject& group = m.layer(1, p.category).child(1);
    while (group.childCount() > p.spots) group.child(group.childCount() - 1).setParent(nullptr, true);
    m.readyToPaint(1, p.category);
    rt::SceneObject& brush = *m.c->brush;
    m.f.press(brush);
    for (int i = 0; i < p.spots; ++i) {
        m.f.drag(m.spot(1, p.category, i), 1);
        m.f.run(1);
        const bool last = i == p.spots - 1;
        // The log count covers the whole run, so it also shows that the step finished once and not
        // early.
        EXPECT_EQ(m.f.logCount("levelMakeUp: category " + std::to_string(p.category) + " done"),
                  last ? 1 : 0);
        EXPECT_EQ(m.c->statusSlider->object().activeSelf(), !last);
        // With N = 4 the bar reads 0.25, 0.5 and 0.75, then 0 instead of 1, because the last spot
        // resets it in the same frame.
        EXPECT_FLOAT_EQ(m.c->statusSlider->value(), last ? 0 : float(i + 1) / p.spots);
        m.f.run(1);
        EXPECT_EQ(m.star(1).activeSelf(), p.starsAfter[i].first) << "spot " << i;
        EXPECT_EQ(m.star(2).activeSelf(), p.starsAfter[i].second) << "spot " << i;
    }
    // From here the step is over while the brush is still held: the counter is back at 0, and the
    // lock and both disabled hit boxes keep the brush from painting on.
    EXPECT_EQ(m.c->MaskCounter, 0);
    EXPECT_TRUE(m.dragOf(brush).isStop);
    EXPECT_FALSE(brush.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(brush.child(0).requirePart<rt::HitBox>().enabled());
    for (int i = 0; i < p.spots; ++i) EXPECT_TRUE(spotOff(m.spot(1, p.category, i)));
    const auto& looks = p.category == 1 ? m.c->decoSprites2 : m.c->decoSprites3;
    // The finished look now belongs to the layer itself, so the front that was being uncovered can
    // go.
    EXPECT_EQ(m.spriteOf(m.layer(1, p.category)), looks[0]);
    EXPECT_FALSE(m.front(1, p.category).activeSelf());
    m.f.runSeconds(0.45);
    EXPECT_EQ(brush.localPosition(), (rt::Vec3{-12, 0.66f, 0}));
}

// Star 1 is dark at 0.25 and lit at 0.5; star 2 is dark at 0.5 and lit at 0.75. N = 1 goes
// straight to the end, so no star shows, and N = 2 passes 0.5 and shows the first alone.
INSTANTIATE_TEST_SUITE_P(
    SpotCounts, BrushStep,
    ::testing::Values(Paint{2, 1, {{false, false}}}, Paint{2, 2, {{true, false}, {false, false}}},
                      Paint{1, 4, {{false, false}, {true, false}, {true, true}, {false, false}}}));

TEST(SecondMakeUpSteps, TheSampleStepsPaintGirl1sEyeShadowAndPutOnATapItem) {
    SecondMakeUp m;
    m.chooseGirl(1);
    EXPECT_EQ(m.at("girls/girl1").position(), (rt::Vec3{-0.2f, -8.32f, 0}));
    // The girl not chosen waits ten units below the chosen one.
    EXPECT_EQ(m.at("girls/girl0").position(), (rt::Vec3{-0.2f, -18.32f, 0}));
    rt::SceneObject& eyes = *m.c->eyeClos2;
    m.openCategory(1);
    // The category's reset keeps the eyes open; the brush item closes them.
    EXPECT_FALSE(eyes.activeSelf());
    m.pickBrushItem(1, 0);
    EXPECT_TRUE(eyes.activeSelf());
    EXPECT_EQ(m.c->brush->localPosition(), (rt::Vec3{-1.74f, -1.91f, 0}));
    EXPECT_TRUE(m.c->brush->requirePart<ScaleHelper2>().enabled());

    // The stars on the way are the brush step table's N = 4 row.
    m.paint(*m.c->brush, {&m.spot(1, 1, 0), &m.spot(1, 1, 1), &m.spot(1, 1, 2), &m.spot(1, 1, 3)});
    m.f.release();
    EXPECT_EQ(m.spriteOf(m.layer(1, 1)), m.c->decoSprites2[0]);
    // With the eyes open again, the shadow needs its open-eye picture, taken from the same item
    // index 0.
    EXPECT_TRUE(m.c->shadowBack2->activeSelf());
    EXPECT_EQ(m.spriteOf(*m.c->shadowBack2), m.c->shadowOpenSprites[0]);
    EXPECT_FALSE(eyes.activeSelf());
    EXPECT_EQ(m.f.logCount("levelMakeUp: category 1 done"), 1);

    m.openCategory(3);
    // A tap item needs no brush: the click alone shows the front, with no time run before the
    // checks.
    m.f.clickUi(m.item(3, 0));
    EXPECT_TRUE(m.front(1, 3).activeSelf());
    EXPECT_EQ(m.spriteOf(m.front(1, 3)), m.c->decoSprites4[0]);
    EXPECT_EQ(m.c->ApplyEffect->object().position(), m.front(1, 3).position());
    EXPECT_TRUE(m.c->ApplyEffect->isPlaying());
    // The applied eye shadow stays through the next category's reset.
    EXPECT_EQ(m.spriteOf(m.layer(1, 1)), m.c->decoSprites2[0]);
}

TEST(SecondMakeUpSteps, AGirlSwitchMidStepClearsItAndLeavesTheBrushParkedAndUnlocked) {
    SecondMakeUp m;
    m.readyToPaint(0, 0);
    m.paint(*m.c->brush, {&m.spot(0, 0, 0)});
    // Released: the brush glides home, and the park ends the glide.
    m.f.release();
    // One painted spot proves the step was really under way, so the zeros below come from the
    // switch.
    ASSERT_EQ(m.c->MaskCounter, 1);
    m.chooseGirl(1);
    EXPECT_FALSE(m.front(0, 0).activeSelf());
    EXPECT_TRUE(spotOff(m.spot(0, 0, 0)));
    EXPECT_TRUE(spotOff(m.spot(0, 0, 1)));
    EXPECT_FALSE(m.c->statusSlider->object().activeSelf());
    EXPECT_EQ(m.c->statusSlider->value(), 0);
    EXPECT_EQ(m.c->MaskCounter, 0);
    EXPECT_EQ(m.c->brush->position(), kParked);
    EXPECT_FALSE(m.c->brush->requirePart<rt::HitBox>().enabled());
    // Parked means out of reach through the disabled hit box, not through the lock, which stays
    // open.
    EXPECT_FALSE(m.dragOf(*m.c->brush).isStop);
    // The level's deco references now point at the new girl's layers.
    EXPECT_EQ(m.c->deco[0].get(), &m.front(1, 0));
}

TEST(SecondMakeUpSteps, AResetDuringTheBrushsArrivalKeepsItParked) {
    SecondMakeUp m;
    m.chooseGirl(1);
    m.openCategory(0);
    m.f.clickUi(m.item(0, 0));
    // Well inside the 0.45 s that pickBrushItem allows for the arrival, so the brush is still
    // moving when the other category is clicked.
    m.f.runSeconds(0.1);
    m.f.clickUi(m.at("Canvas/gridBtns/2"));
    // Longer than the rest of the arrival; a move that survived the reset would have carried the
    // brush off its park by now.
    m.f.runSeconds(0.6);
    EXPECT_EQ(m.c->brush->position(), kParked);
    EXPECT_FALSE(m.c->brush->requirePart<rt::HitBox>().enabled());
}

TEST(SecondMakeUpSteps, TheBrushsOwnHitAreaOverASpotCountsNothing) {
    SecondMakeUp m;
    m.readyToPaint(1, 0);
    // The brush is set down directly, with no press or drag, and two frames give physics the
    // chance to report the overlap. Its first child carries a separate hit box.
    m.c->brush->setPosition(m.spot(1, 0, 0).position());
    m.f.run(2);
    EXPECT_EQ(m.c->MaskCounter, 0);
    EXPECT_TRUE(m.spot(1, 0, 0).requirePart<rt::HitCircle>().enabled());
}
