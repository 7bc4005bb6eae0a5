/*
 * Drives the styling stage of the hair level by pressing a tool, dragging it over style or cut
 * spots and stepping frames, then reads the controller's state, the scene objects and the log.
 * SetUp brings a new Salon to the styling stage before each test. The tools share one spot count,
 * one bar and one preview, so what one leaves behind reaches the next, and several tests rely on
 * exactly that. A finished tool also leaves a delayed stopper, so the seconds run between steps
 * decide what is still pending. Local tables hold the expected pictures, places and log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SalonFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/ui/UiSlider.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

using Pictures = std::vector<rt::SpritePtr> level1::*;

// The hair and preview references are initialised from s, so s must stay declared above them:
// members are built in declaration order.
struct Styling : ::testing::Test {
    Salon s;
    rt::SceneObject& hair = *s.c->hairScissor;
    rt::SceneObject& preview = *s.c->hairScissorFront;

    void SetUp() override { s.toStyling(); }

    const rt::SpritePtr& sprite(rt::SceneObject& o) { return o.requirePart<rt::SpriteView>().sprite(); }
    // Asks for three things at once: the tool's own hit box off, its drag stopped and the hit box
    // of its first child off.
    bool locked(rt::SceneObject& tool) {
        return !tool.requirePart<rt::HitBox>().enabled() && s.dragOf(tool).isStop &&
               !tool.child(0).requirePart<rt::HitBox>().enabled();
    }
    // Not the opposite of locked(): the child's hit box is left out, because a spray is ready for
    // use while that box is off. A tool with its box on and its drag stopped is neither locked nor
    // usable.
    bool usable(rt::SceneObject& tool) {
        return tool.requirePart<rt::HitBox>().enabled() && !s.dragOf(tool).isStop;
    }
    // Holds only if both flags match on each spot of the list. The first mismatch ends the search,
    // and an empty list would pass.
    bool styleSpotsAre(bool active, bool hit) {
        for (const auto& spot : s.c->maskCurler)
            if (spot->activeSelf() != active || spot->requirePart<rt::HitCircle>().enabled() != hit)
                return false;
        return true;
    }
    bool masked(rt::SceneObject& spot) { return spot.requirePart<rt::MaskShape>().enabled(); }
    rt::MaskInteraction hairMasking() { return hair.requirePart<rt::SpriteView>().maskInteraction(); }
    // Between two entries a style tip leaves the spot for a cut spot, which it does not count.
    const rt::SceneObject* away() { return &s.cutSpot(1); }
};

} // namespace

// Runs the five style tools one after another in the same scene, so each round also shows that the
// commit before it left the tools, the count and the preview ready for another go.
TEST_F(Styling, EveryStyleToolPreviewsOnPressAndCommitsAfterNMinusOneEntriesOnOneSpot) {
    // The picture arrays are named by pointer to member, so a row can be written without a
    // controller and is read later as s.c->*k.front. The three places are local positions of the
    // preview, its first child and its second child, in that order.
    struct Case {
        const char* tool;
        Pictures front, back;
        rt::Vec3 places[3];
        rt::Vec3 home;
        int hairType;
    } cases[] = {
        {"curler",
         &level1::hairCurlFront1,
         &level1::hairCurlBack1,
         {{-0.004f, 0.797f, 0}, {0.013f, -0.014f, 0}, {-0.03f, 0.029f, 0}},
         {74, 75, 0},
         3},
        {"curler2",
         &level1::hairCurlFront2,
         &level1::hairCurlBack2,
         {{-0.004f, 0.797f, 0}, {0.013f, -0.014f, 0}, {0.089f, 0.538f, 0}},
         {75, 75, 0},
         4},
        {"curler3",
         &level1::hairCurlFront3,
         &level1::hairCurlBack3,
         {{-0.004f, 0.797f, 0}, {0.013f, -0.014f, 0}, {0.089f, 0.538f, 0}},
         {129, 75, 0},
         5},
        {"straightner",
         &level1::hairStraightFront1,
         &level1::hairStraightBack1,
         {{0.08f, 0.519f, 0}, {-0.05f, 0.014f, 0}, {-0.139f, 0.014f, 0}},
         {90, 90, 0},
         1},
        {"straightner2",
         &level1::hairStraightFront2,
         &level1::hairStraightBack2,
         {{0.08f, 0.32f, 0}, {-0.05f, 0.014f, 0}, {-0.139f, 0.014f, 0}},
         {90, 90, 0},
         2},
    };
    // The colour is the index into every picture array here, so the checks below expect entry 2 of
    // the front and back arrays of each row.
    s.c->colorCount = 2;
    rt::SceneObject& spot = s.styleSpot(0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tool);
        rt::SceneObject& tool = s.tool(k.tool);
        // Coins add up over the rounds, so the check after the commit compares with the amount
        // held at the start of this round.
        int coins = s.storedCoins();
        s.f.press(tool);
        ASSERT_TRUE(preview.activeSelf());
        // The preview and its first child both carry the front picture; only the second child
        // carries the back one.
        EXPECT_EQ(sprite(preview), (s.c->*k.front)[2]);
        EXPECT_EQ(sprite(preview.child(0)), (s.c->*k.front)[2]);
        EXPECT_EQ(sprite(preview.child(1)), (s.c->*k.back)[2]);
        EXPECT_EQ(preview.localPosition(), k.places[0]);
        EXPECT_EQ(preview.child(0).localPosition(), k.places[1]);
        EXPECT_EQ(preview.child(1).localPosition(), k.places[2]);
        EXPECT_TRUE(styleSpotsAre(true, true));

        // Four spots: three entries on the same one commit.
        const rt::SceneObject* entries[] = {&spot, away(), &spot, away()};
        // One frame of drag and one more step per stop let the contact register. The path visits
        // the style spot twice and the cut spot twice, which gives a count of 2, one short of the
        // commit.
        for (const rt::SceneObject* at : entries) {
            s.f.drag(*at, 1);
            s.f.run(1);
        }
        EXPECT_EQ(s.c->maskCounter, 2);
        EXPECT_TRUE(s.c->curlerSound->isPlaying());
        EXPECT_TRUE(masked(spot));
        // World positions are taken now because the next entry commits and hides the preview. The
        // hair and its two children are expected to end up at exactly these places.
        rt::Vec3 previewAt[] = {preview.position(), preview.child(0).position(), preview.child(1).position()};
        // Third entry on the same spot: with four style spots the commit comes at 4 - 1 = 3,
        // whichever spots the entries fall on.
        s.f.drag(spot, 1);
        s.f.run(1);

        EXPECT_TRUE(s.f.logHas(std::string("level1: ") + k.tool + " done"));
        EXPECT_TRUE(locked(tool));
        EXPECT_EQ(s.c->maskCounter, 0);
        EXPECT_TRUE(styleSpotsAre(false, false));
        EXPECT_FALSE(masked(spot));
        EXPECT_FALSE(preview.activeSelf());
        // The committed pictures are the ones that were previewed: front on the hair itself, back
        // on its second child.
        EXPECT_EQ(sprite(hair), (s.c->*k.front)[2]);
        EXPECT_EQ(sprite(hair.child(1)), (s.c->*k.back)[2]);
        EXPECT_EQ(hair.position(), previewAt[0]);
        EXPECT_EQ(hair.child(0).position(), previewAt[1]);
        EXPECT_EQ(hair.child(1).position(), previewAt[2]);
        EXPECT_EQ(s.c->hairType, k.hairType);
        EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
        EXPECT_FALSE(s.c->curlerSound->isPlaying());
        EXPECT_EQ(s.storedCoins(), coins + 1);
        // Only the curler's own handler clears the held tool's drag.
        EXPECT_EQ(s.dragOf(tool).isDrag, std::string(k.tool) != "curler");
        s.f.release();

        // A quarter of a second is enough for the trip home, while the stopper is still pending.
        s.f.runSeconds(0.25);
        EXPECT_EQ(tool.localPosition(), k.home);
        s.f.runSeconds(0.8); // the stopper, 1 s after the commit
        // The stopper frees all five style tools, not just the one that committed, and the next
        // round needs this to be able to press its own tool.
        for (const char* name : {"curler", "curler2", "curler3", "straightner", "straightner2"})
            EXPECT_TRUE(usable(s.tool(name))) << name;
        EXPECT_TRUE(s.c->tickBtnDec->activeSelf());
    }
}

// The count belongs to the stage and not to a tool. Two curler entries fill 2 of 4, so the bar
// stands at 0.5, and one straightener entry makes three. The commit goes to the tool in hand then,
// so hairType becomes 1 and not the curler's 3.
TEST_F(Styling, ACurlerLetGoLeavesItsCountAndFillToTheStraightener) {
    s.useOn(s.tool("curler"), {&s.styleSpot(0), &s.styleSpot(1)});
    EXPECT_EQ(s.c->maskCounter, 2);
    EXPECT_TRUE(preview.activeSelf()) << "the preview stays after a release";
    s.f.press(s.tool("straightner"));
    EXPECT_EQ(s.c->maskCounter, 2);
    EXPECT_FLOAT_EQ(s.c->statusSlider->value(), 0.5f);
    s.f.drag(s.styleSpot(2), 1);
    s.f.run(1);
    EXPECT_TRUE(s.f.logHas("level1: straightner done"));
    EXPECT_EQ(s.c->hairType, 1);
}

TEST_F(Styling, CutAndGrowTakeTurnsAndCutHairBandsItsStyleSpots) {
    rt::SceneObject& scissor = s.tool("scissor");
    rt::SceneObject& grower = s.tool("grower");
    rt::SceneObject& banded = *s.c->maskHairCut[0];
    // Probes whether the banded spot counts for a style tip: it returns 1 if the entry was counted
    // and 0 if not. The tip moves off the spot before the release, and the count is set back to 0
    // so that the probe adds nothing to the next cut or grow.
    auto touchBanded = [&] {
        s.f.press(s.tool("straightner2"));
        s.f.drag(banded, 1);
        s.f.run(1);
        int counted = s.c->maskCounter;
        s.f.drag(*away(), 1);
        s.f.release();
        s.c->maskCounter = 0;
        return counted;
    };

    // Two rounds show that cut and grow can repeat. Log and clip counts add up over the rounds:
    // each cut makes two contacts, so after the first contact the clip has played once in turn 1
    // and three times in turn 2.
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        s.f.press(scissor);
        s.f.drag(s.cutSpot(0), 1);
        s.f.run(1);
        EXPECT_EQ(hairMasking(), rt::MaskInteraction::VisibleOutsideMask);
        // Played at the contact; the held scissor's drag stops it again frame by frame.
        EXPECT_EQ(scissor.requirePart<rt::ClipPlayer>().playCount("scissorAni"), 2 * turn - 1);
        EXPECT_TRUE(s.c->scissorSound->isPlaying());
        EXPECT_TRUE(masked(s.cutSpot(0)));
        // The second contact completes the cut and hands the turn to the grower. The scissor is
        // locked at once.
        s.f.drag(s.cutSpot(1), 1);
        s.f.run(1);
        EXPECT_EQ(s.f.logCount("level1: scissor done"), turn);
        EXPECT_FALSE(s.c->isScissorTurn);
        EXPECT_TRUE(locked(scissor));
        EXPECT_TRUE(usable(grower));
        EXPECT_FALSE(grower.requirePart<ScaleHelper2>().enabled());
        // The finished cut leaves the whole list masked, not only the spots the scissor touched.
        for (const auto& cut : s.c->maskScissor) EXPECT_TRUE(masked(*cut));
        EXPECT_TRUE(banded.compareTag("band"));
        s.f.release();
        EXPECT_EQ(touchBanded(), 0) << "a banded spot does not count for a style tip";

        s.f.press(grower); // where the scissor stood: the scissor no longer takes the press
        s.f.drag(s.cutSpot(2), 1);
        s.f.run(1);
        EXPECT_TRUE(grower.child(1).activeSelf());
        EXPECT_TRUE(grower.child(1).requirePart<rt::EffectEmitter>().isPlaying());
        // A single contact of the grower unmasks the spot it touched, but the hair goes on
        // respecting the masks until the growing is complete.
        EXPECT_FALSE(masked(s.cutSpot(2)));
        EXPECT_EQ(hairMasking(), rt::MaskInteraction::VisibleOutsideMask);
        s.f.drag(s.cutSpot(0), 1);
        s.f.run(1);
        EXPECT_EQ(s.f.logCount("level1: grower done"), turn);
        EXPECT_EQ(hairMasking(), rt::MaskInteraction::None);
        EXPECT_EQ(hair.child(0).requirePart<rt::SpriteView>().maskInteraction(), rt::MaskInteraction::None);
        EXPECT_TRUE(s.c->isScissorTurn);
        EXPECT_TRUE(locked(grower));
        EXPECT_TRUE(usable(scissor));
        EXPECT_FALSE(grower.child(1).activeSelf());
        for (const auto& cut : s.c->maskScissor) EXPECT_FALSE(masked(*cut));
        EXPECT_TRUE(banded.compareTag("Finish"));
        s.f.release();
        EXPECT_EQ(touchBanded(), 1) << "grown back, it counts again";
        // Waits out the 1 s stoppers of this turn, so that none of them fires into the next one.
        s.f.runSeconds(1.1);
    }
    EXPECT_EQ(scissor.localPosition(), (rt::Vec3{80, 90, 0}));
    EXPECT_EQ(grower.localPosition(), (rt::Vec3{80, 90, 0}));
    // Two turns with a cut and a grow each make four commits, on top of the one coin held before
    // the first cut.
    EXPECT_EQ(s.storedCoins(), 1 + 4);
}

// A stopper acts 1 s after its commit on whatever tool is in use then; two commits within a
// second run two.
TEST_F(Styling, StoppersActOneSecondAfterTheirCommitOnTheToolInUse) {
    s.useOn(s.tool("scissor"), {&s.cutSpot(0), &s.cutSpot(1)});
    s.f.runSeconds(0.3);
    // The grower is taken up 0.3 s after the cut, so the cut's stopper, due at 1 s, finds it in
    // use.
    s.f.press(s.tool("grower"));
    s.f.drag(s.cutSpot(0), 1);
    s.f.run(1);
    EXPECT_TRUE(s.c->spraySound->isPlaying());
    EXPECT_TRUE(s.c->statusSlider->object().activeSelf());

    // 0.3 s + 0.7 s reaches the second after the cut. The grower's own commit has not happened
    // yet, so the silence and the hidden bar can only come from the cut's stopper.
    s.f.runSeconds(0.7); // the cut's stopper
    EXPECT_FALSE(s.c->spraySound->isPlaying());
    EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
    EXPECT_EQ(s.c->fillValue, 0);
    EXPECT_EQ(s.c->maskCounter, 1) << "this stopper leaves the count";
    EXPECT_FALSE(s.tool("grower").child(1).requirePart<rt::EffectEmitter>().isPlaying());
    EXPECT_TRUE(s.c->tickBtnDec->activeSelf());
    EXPECT_FALSE(s.c->eyeBlink2->activeSelf());

    // The count of 1 survived the stopper, so this one contact makes two and completes the
    // growing.
    s.f.drag(s.cutSpot(1), 1);
    s.f.run(1);
    EXPECT_TRUE(s.f.logHas("level1: grower done"));
    s.f.release();
    // Switched off by hand, because the first stopper had already shown it. Only another stopper
    // can bring it back.
    s.c->tickBtnDec->setActive(false);
    s.f.runSeconds(1.0);
    EXPECT_TRUE(s.c->tickBtnDec->activeSelf()) << "the grow's own stopper";

    // The styles' stopper also zeroes the count a tool in use has made.
    s.useOn(s.tool("curler"), {&s.styleSpot(0), &s.styleSpot(1), &s.styleSpot(2)});
    s.f.runSeconds(0.3);
    s.useOn(s.tool("straightner"), {&s.styleSpot(0)});
    // The curler's commit restarted the count, so this is the straightener's single entry. The
    // curler's stopper wipes it 0.7 s later.
    EXPECT_EQ(s.c->maskCounter, 1);
    s.f.runSeconds(0.7);
    EXPECT_EQ(s.c->maskCounter, 0);
    EXPECT_FALSE(s.c->curlerSound->isPlaying());
}

// Shows a spray that is pressed and let go, a style tool that previews in the sprayed colour, and
// a second spray carried through to its commit.
TEST_F(Styling, ASprayPreviewsTheCommittedStyleInItsColourAndKeepsItWithoutACommit) {
    rt::SceneObject& three = s.tool("3");
    s.f.press(three);
    s.f.release();
    EXPECT_EQ(s.c->colorCount, 3);
    EXPECT_EQ(sprite(preview), s.c->hairStraightFront1[3]) << "no style yet: straight 1";
    EXPECT_EQ(sprite(preview.child(1)), s.c->hairStraightBack1[3]);
    // A spray changes the colour of the hair as it is, so its preview lies where the hair lies,
    // unlike a style tool, which brings places of its own.
    EXPECT_EQ(preview.localPosition(), hair.localPosition());
    EXPECT_EQ(preview.child(1).localPosition(), hair.child(1).localPosition());
    EXPECT_TRUE(styleSpotsAre(true, true));

    s.f.press(s.tool("curler"));
    s.f.release();
    EXPECT_EQ(sprite(preview), s.c->hairCurlFront1[3]) << "the next style previews in that colour";

    rt::SceneObject& one = s.tool("1");
    int coins = s.storedCoins();
    s.useOn(one, {&s.styleSpot(0), &s.styleSpot(1), &s.styleSpot(2)});
    auto log = s.f.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "1"), 3) << "each contact names the spray";
    EXPECT_TRUE(s.f.logHas("level1: spray 1 done"));
    EXPECT_TRUE(locked(one));
    // The curler was pressed but never committed, so hairType is still 0 and the spray colours
    // straight 1, although the curl was the last style previewed.
    EXPECT_EQ(sprite(hair), s.c->hairStraightFront1[1]);
    EXPECT_EQ(s.c->hairType, 0);
    EXPECT_EQ(s.c->colorCount, 1);
    EXPECT_EQ(s.storedCoins(), coins + 1);
    s.f.runSeconds(0.25);
    EXPECT_EQ(one.localPosition(), (rt::Vec3{10, 130, 0}));
    s.f.runSeconds(0.8);
    for (const auto& spray : s.c->colorSpray) {
        EXPECT_TRUE(usable(*spray)) << spray->name;
        // The first child's hit box stays off on a spray that is ready again, which is why
        // usable() does not look at it.
        EXPECT_FALSE(spray->child(0).requirePart<rt::HitBox>().enabled());
    }
}

// A colour or a style outside the pictures is bad scene data: the pictures stay, the rest goes on.
TEST_F(Styling, AnIndexOutsideThePicturesAppliesNoPictures) {
    // Each row spoils one index that its tool does not set itself. The straightener brings its own
    // style but takes the colour 7 as it stands; spray 4 sets the colour to 4 but takes the style
    // 9 as it stands.
    struct Case {
        const char* what;
        int colour, hairType;
        const char* tool;
        const char* line;
    } cases[] = {
        {"colour past the arrays", 7, 0, "straightner", "level1: no pictures for colour 7"},
        {"style past the table", 4, 9, "4", "level1: no pictures for style 9"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        s.c->colorCount = k.colour;
        s.c->hairType = k.hairType;
        rt::SpritePtr before = sprite(preview);
        // The spray's press sets the colour from its name; the straightener keeps the one set.
        s.f.press(s.tool(k.tool));
        s.f.release();
        // The old picture stays, yet the press still shows the preview, opens the style spots and
        // logs its line once.
        EXPECT_EQ(sprite(preview), before);
        EXPECT_TRUE(preview.activeSelf());
        EXPECT_TRUE(styleSpotsAre(true, true));
        EXPECT_EQ(s.f.logCount(k.line), 1);
    }
}
