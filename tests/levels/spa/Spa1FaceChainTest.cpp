/*
 * Plays the face treatment in the loaded level and checks what each step leaves behind: the bar,
 * the foam masks, the drops' alpha, tags and locks. The steps build on each other, from soap,
 * shower and towel through the dark circles and heads to lotion and perfume, so a test of a late
 * step first plays the earlier ones. Tests wait until a tool is armed or pressable before using
 * it, which keeps them in step with the controller. The last test loads the level afresh several
 * times to compare runs with equal seeds.
 */
#include <gtest/gtest.h>

#include "Spa1Fixture.h"
#include "levels/common/LevelTweens.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

struct Spa1FaceChain : ::testing::Test {
    Spa1 s;
    const char* spots[4] = {"Girl/foam/spot0", "Girl/foam/spot1", "Girl/foam/spot2", "Girl/foam/spot3"};

    float dropAlpha(int i) {
        return s.at("Girl/waterDrops2/drop" + std::to_string(i)).requirePart<rt::SpriteView>().color().a;
    }
    // Checks a foam spot's two switches, which change separately. A spot the soap has counted
    // shows its mask but takes no contact; one ready for the shower has both on.
    bool spotIs(const char* path, bool mask, bool hit) {
        rt::SceneObject& spot = s.at(path);
        return spot.requirePart<rt::MaskShape>().enabled() == mask &&
               spot.requirePart<rt::HitCircle>().enabled() == hit;
    }
    // Plays the chain up to the dark circles.
    void untilCircles() {
        for (const char* tool : {"Girl/soap2", "Girl/shower2"}) {
            s.untilArmed(s.at(tool));
            s.pressAndVisit(s.at(tool), {spots[0], spots[1], spots[2], spots[3]});
            s.f.release();
        }
        // The towel is rubbed until it locks, not led from spot to spot, because its step ends on
        // the length of contact and not on a count.
        s.untilArmed(s.at("Girl/towel2"));
        s.rubUntilLocked(s.at("Girl/towel2"), s.at("Girl/faceCollider"));
        s.f.release();
    }
};

} // namespace

TEST_F(Spa1FaceChain, TheFoamStepsCountEachSpotOnceAndTheDropsFollowTheShowersBar) {
    rt::SceneObject& soap = s.at("Girl/soap2");
    s.untilArmed(soap);
    EXPECT_TRUE(s.f.logHas("Level1Manager: soap2 ready"));
    EXPECT_TRUE(s.c->rays->activeSelf());
    EXPECT_LT(rt::distance(s.c->rays->position(), soap.position()), 0.05f);
    s.pressAndVisit(soap, {spots[0], spots[1]});
    EXPECT_FLOAT_EQ(s.bar(), 0.5f);
    EXPECT_TRUE(spotIs(spots[0], true, false));
    // Back on a counted spot: it counts no more.
    s.f.drag(s.at(spots[0]), 1);
    s.f.run(1);
    EXPECT_FLOAT_EQ(s.bar(), 0.5f);
    EXPECT_EQ(s.c->MaskCounter, 2);
    s.f.drag(s.at(spots[2]), 1);
    s.f.run(1);
    EXPECT_FLOAT_EQ(s.bar(), 0.75f);
    s.f.drag(s.at(spots[3]), 1);
    s.f.run(1);
    // The fourth spot ends the step at once. The bar never gets read as 1: it is already hidden
    // and back at 0 by the time of these checks.
    EXPECT_TRUE(soap.compareTag("done"));
    EXPECT_TRUE(s.dragOf(soap).isStop);
    EXPECT_FALSE(s.barShown());
    EXPECT_EQ(s.bar(), 0);
    for (const char* spot : spots) EXPECT_TRUE(spotIs(spot, true, false)) << spot;
    s.f.release();

    rt::SceneObject& shower = s.at("Girl/shower2");
    s.untilArmed(shower);
    // The soap left the hit circles off. They have to be on again before the shower can count the
    // same four spots.
    for (const char* spot : spots) EXPECT_TRUE(spotIs(spot, true, true)) << spot;
    s.f.press(shower);
    EXPECT_TRUE(shower.child(0).requirePart<rt::HitBox>().enabled()) << "the tip works while held";
    // The three drops share one alpha that follows the bar: the first spot gives 0.25 to each of
    // them, not full alpha to one drop.
    for (int k = 1; k <= 3; ++k) {
        s.f.drag(s.at(spots[k - 1]), 1);
        s.f.run(1);
        EXPECT_FLOAT_EQ(s.bar(), k / 4.0f);
        for (int d = 0; d < 3; ++d) EXPECT_FLOAT_EQ(dropAlpha(d), k / 4.0f);
    }
    EXPECT_TRUE(shower.child(1).activeSelf()) << "the spray";
    s.f.drag(s.at(spots[3]), 1);
    s.f.run(1);
    EXPECT_TRUE(shower.compareTag("done"));
    EXPECT_TRUE(s.dragOf(shower).isStop);
    // The tip has its own Drag beside its parent's, so both have to be locked.
    EXPECT_TRUE(s.dragOf(shower.child(0)).isStop);
    EXPECT_FALSE(s.at("Girl/foam").activeSelf());
    // The finished step resets the bar to 0, but the drops stay fully visible. The towel's step
    // then starts from them.
    for (int d = 0; d < 3; ++d) EXPECT_EQ(dropAlpha(d), 1);
    EXPECT_FALSE(shower.child(1).activeSelf());
    EXPECT_FALSE(s.barShown());
}

// Bar := bar + (1 - bar) * k per overlapping physics step, done at 0.9.
TEST_F(Spa1FaceChain, EachRubbingStepEndsOnItsPhysicsStepCountAndALiftPausesIt) {
    for (const char* tool : {"Girl/soap2", "Girl/shower2"}) {
        s.untilArmed(s.at(tool));
        s.pressAndVisit(s.at(tool), {spots[0], spots[1], spots[2], spots[3]});
        s.f.release();
    }
    // The towel, lifted off the face part way.
    rt::SceneObject& towel = s.at("Girl/towel2");
    rt::SceneObject& face = s.at("Girl/faceCollider");
    s.untilArmed(towel);
    s.f.press(towel);
    s.f.drag(face, 1);
    s.f.run(50);
    // The towel fades the drops as its bar fills, so their alpha is the bar's complement.
    EXPECT_NEAR(dropAlpha(0), 1 - s.bar(), 1e-6f);
    // The frame that lifts it still steps physics over the face; the one that brings it back
    // does not yet.
    s.f.drag(rt::Vec2{100, 600}, 1);
    float held = s.bar();
    s.f.run(20);
    EXPECT_EQ(s.bar(), held);
    s.f.drag(face, 1);
    // The 51 are the steps made before the lift: fifty from the run and one from the frame that
    // moved the towel away. Together they match an unbroken rub of 114, so the pause neither adds
    // nor loses progress.
    EXPECT_EQ(s.runUntil([&] { return s.dragOf(towel).isStop; }) + 51, 114);
    // The bar is done at 0.9, where the complement would leave about 0.1, so the end of the step
    // has to clear the drops fully.
    EXPECT_EQ(dropAlpha(0), 0);
    s.f.release();

    for (const char* circle : {"0", "1", "2"}) s.removeCircle(circle);
    rt::SceneObject& hRemover = s.at("Girl/hRemover");
    // One rubbing step. A bottle, where there is one, is pressed first, and the tool that does the
    // rubbing is waited for after that.
    struct Rub {
        const char* tool;
        const char* bottle;
        const char* target;
        int steps;
    };
    // The counts fit k values of 0.02, 0.01 and 0.008. With 0.02 the rest, 0.98 to the power n,
    // first falls to 0.1 at n = 114, since ln 0.1 / ln 0.98 is about 113.97.
    const Rub rubs[] = {{"Girl/hRemover", nullptr, "Girl/heads/head0", 114},
                        {"Girl/hRemover", nullptr, "Girl/heads/head1", 114},
                        {"Girl/lotion2", "Girl/lotion", "Girl/faceCollider", 230},
                        {"Girl/perfume2", "Girl/perfume", "Girl/neckCollider", 287}};
    for (const Rub& r : rubs) {
        if (r.bottle) {
            s.untilPressable(s.at(r.bottle));
            s.f.press(s.at(r.bottle));
            s.f.release();
        }
        s.untilArmed(s.at(r.tool));
        EXPECT_EQ(s.bar(), 0) << r.target;
        EXPECT_EQ(s.rubUntilLocked(s.at(r.tool), s.at(r.target)), r.steps) << r.target;
        s.f.release();
    }
    EXPECT_TRUE(hRemover.compareTag("done"));
    EXPECT_EQ(s.at("Girl/heads/head1").requirePart<rt::SpriteView>().color().a, 0);
    EXPECT_EQ(s.at("Girl/lotionMask").requirePart<rt::SpriteView>().color().a, 1);
    EXPECT_EQ(s.at("Girl/lotionMask").requirePart<rt::ClipPlayer>().playCount(), 1);
}

TEST_F(Spa1FaceChain, DarkCirclesPlayTheirOwnClipNeverCountTwiceAndEndAfterThree) {
    // A fourth circle: the step still ends after three.
    rt::SceneObject& extra = s.f.object("3", &s.at("Girl/darkCircles")).at({3, 3, 0});
    extra.setTag("dummy3");
    extra.addPart<rt::HitBox>().setEnabled(false);
    // The circle needs a child because the check after re-arming reads child 0 of this circle, as
    // it does for the level's own.
    s.f.object("mark", &extra);
    s.c->dCirles.push_back(&extra);
    untilCircles();

    rt::SceneObject& remover = s.at("Girl/cRemover");
    rt::ClipPlayer& clips = remover.requirePart<rt::ClipPlayer>();
    s.removeCircle("0");
    // The clip's number is the circle's name plus one: circle 0 plays cRemoverAni1 and circle 2
    // plays cRemoverAni3. Removing them in the order 0, 2, 1 shows that the name decides and not
    // the turn.
    EXPECT_EQ(clips.playingClip(), "cRemoverAni1");
    EXPECT_EQ(s.at("Girl/darkCircles/0").localScale(), (rt::Vec3{0, 0, 0}));
    EXPECT_EQ(s.c->circleCount, 1);

    // Re-armed, the removed circle takes contacts again at zero size: nothing overlaps it.
    s.untilArmed(remover);
    EXPECT_TRUE(s.at("Girl/darkCircles/0").requirePart<rt::HitBox>().enabled());
    EXPECT_TRUE(s.at("Girl/darkCircles/0").child(0).activeSelf());
    EXPECT_TRUE(extra.child(0).activeSelf());
    s.pressAndVisit(remover, {"Girl/darkCircles/0"});
    s.f.run(5);
    EXPECT_FALSE(s.dragOf(remover).isStop);
    EXPECT_FALSE(remover.compareTag("done"));
    s.f.release();

    s.removeCircle("2");
    EXPECT_EQ(clips.playingClip(), "cRemoverAni3");
    s.removeCircle("1");
    // Three removals finish the tool although the added circle is still there, and the count is
    // back at 0 instead of staying at 3.
    EXPECT_TRUE(remover.compareTag("done"));
    EXPECT_EQ(s.c->circleCount, 0);
    EXPECT_EQ(remover.localPosition(), (rt::Vec3{-1.64f, -5.18f, 0}));
    EXPECT_EQ(s.f.logCount("Level1Manager: cRemover done"), 1);
    s.untilArmed(s.at("Girl/hRemover"));
}

TEST_F(Spa1FaceChain, ACircleWhoseNameIsNoIndexStartsNothing) {
    untilCircles();
    rt::SceneObject& remover = s.at("Girl/cRemover");
    // Renamed before the remover is armed. Lookups go by name, so the circle's path changes with
    // it.
    s.at("Girl/darkCircles/1").name = "one";
    s.untilArmed(remover);
    s.pressAndVisit(remover, {"Girl/darkCircles/one"});
    EXPECT_EQ(s.f.logCount("is not a circle index"), 1);
    EXPECT_FALSE(s.dragOf(remover).isStop);
    EXPECT_FALSE(remover.compareTag("done"));
    // The refused contact uses nothing up: the circle still takes contacts, the tool stays
    // unlocked and the count does not move.
    EXPECT_TRUE(s.at("Girl/darkCircles/one").requirePart<rt::HitBox>().enabled());
    EXPECT_EQ(s.c->circleCount, 0);
    s.f.release();
}

TEST_F(Spa1FaceChain, ThePerfumesArrivalRemovesTheLotionsPulseAndPausesNothing) {
    rt::SceneObject& lotion = s.at("Girl/lotion");
    untilCircles();
    for (const char* circle : {"0", "1", "2"}) s.removeCircle(circle);
    for (const char* head : {"Girl/heads/head0", "Girl/heads/head1"}) {
        s.untilArmed(s.at("Girl/hRemover"));
        s.rubUntilLocked(s.at("Girl/hRemover"), s.at(head));
        s.f.release();
    }
    s.untilPressable(lotion);
    s.f.press(lotion);
    s.f.release();
    s.rubUntilLocked(s.at("Girl/lotion2"), s.at("Girl/faceCollider"));
    s.f.release();
    ASSERT_TRUE(lotion.compareTag("done"));
    // The pulse is still present here, just switched off, so its absence further down is due to
    // what happens between the two checks.
    ASSERT_FALSE(lotion.requirePart<ScaleHelper2>().enabled());
    // A move that runs across the removal.
    moveLocal(lotion, {-1.6f, 3, 0}, 2.0f, rt::EaseCurve::linear);
    s.untilPressable(s.at("Girl/perfume"));
    EXPECT_EQ(lotion.getPart<ScaleHelper2>(), nullptr);
    // Read after the pulse is gone. The height must still grow over the next frames, which shows
    // that the two-second move towards y 3 outlived the removal.
    float y = lotion.localPosition().y;
    s.f.run(5);
    EXPECT_GT(lotion.localPosition().y, y);
}

TEST(Spa1, TheSameSeedDrawsTheSameBurst) {
    auto firstBurst = [](uint64_t seed) {
        // Seeded before the level is built, so draws made while it loads and starts are covered
        // too. The name is returned as a copy because the scene ends with this call.
        rt::seedRandom(seed);
        Spa1 s;
        s.untilArmed(s.at("Girl/soap2"));
        return s.c->ApplyEffect->object().name;
    };
    for (uint64_t seed : {3u, 42u}) EXPECT_EQ(firstBurst(seed), firstBurst(seed)) << seed;
}
