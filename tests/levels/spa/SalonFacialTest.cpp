/*
 * Plays the facial care of the salon scene "Level 1" by pressing and dragging its tools, then
 * checks the controller's fields, hit boxes, tags and log lines. Each test starts from a fresh
 * SalonScene and has to play the care in order, because a tool becomes pressable only as the steps
 * before it end. The oil test is the exception and arms its tool by hand. Timing checks look just
 * before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// The facial path of "Level 1" played to the steamer's press.
void toSteamer(SalonScene& s) {
    // Each move leaves the tool of the next one pressable, so the order is fixed. The empty target
    // list makes the last visit a plain press and release.
    s.wash();
    s.dryerAndCucumbers();
    s.eyebrows();
    s.visit("trays/set5/steamer", {});
}

struct SalonFacial : ::testing::Test {
    SalonScene s;
};

} // namespace

TEST_F(SalonFacial, TheDryerEndsOnItsStep491AndEachSliceSlidesAway4sAfterItsTouch) {
    s.wash();
    // The count is frames in which the bar rose plus the completing one, so 491 means 490 rises
    // and then the lock.
    EXPECT_EQ(s.holdUntilLocked("trays/set2/Dryer", "girl/faceCollider"), 491);
    EXPECT_TRUE(s.hitOn("trays/set2/cocumberCollider"));
    EXPECT_FALSE(s.c->faceCollider->activeSelf());
    rt::SceneObject& slice = s.at("girl/cocL/cocumber");
    // The place is read before the touch, as the later checks measure the slide against it.
    const float x = slice.position().x;
    s.visit("trays/set2/cocumberCollider", {"girl/cocL/cocumber"});
    EXPECT_TRUE(slice.requirePart<rt::SpriteView>().enabled());
    // One slice of the two has been touched, and that must not yet arm the eyebrow tool.
    EXPECT_FALSE(s.hitOn("trays/set5/EyeBrow"));
    // At 3.8 s after the touch the slice has not moved at all; at 5.1 s it stands a full 10 units
    // further. The delay and the slide must both fit between these two moments.
    s.f.runSeconds(3.8);
    EXPECT_EQ(slice.position().x, x);
    s.f.runSeconds(1.3);
    EXPECT_NEAR(slice.position().x, x + 10, 1e-4f);
}

TEST_F(SalonFacial, EightHairsFallAndGoWithoutTheBar) {
    s.wash();
    s.dryerAndCucumbers();
    s.untilPressable("trays/set5/EyeBrow");
    s.f.press(s.at("trays/set5/EyeBrow"));
    for (int i = 0; i < 8; ++i) {
        const std::string hair = "girl/brows/hair" + std::to_string(i);
        s.f.drag(s.at(hair), 1);
        s.f.run(2);
        EXPECT_FALSE(s.barShown());
        // Only the first hair is timed. With the two frames already run it still exists at about
        // 0.23 s and is gone at about 0.38 s. It is looked up by path each time, since a kept
        // reference would outlive the object.
        if (i == 0) {
            s.f.runSeconds(0.2);
            EXPECT_NE(s.f.runtime.activeScene().findByPath(hair), nullptr);
            s.f.runSeconds(0.15);
            EXPECT_EQ(s.f.runtime.activeScene().findByPath(hair), nullptr);
        }
    }
    s.f.release();
    EXPECT_TRUE(s.hitOn("trays/set5/steamer"));
    for (const auto& circle : s.c->circles) EXPECT_TRUE(circle->activeSelf());
}

TEST_F(SalonFacial, TheSteamerTakesOnePressAndKeepsItsPulseOffUntil10s) {
    s.wash();
    s.dryerAndCucumbers();
    s.eyebrows();
    s.untilPressable("trays/set5/steamer");
    rt::SceneObject& steamer = s.at("trays/set5/steamer");
    s.f.press(steamer);
    s.f.release();
    // The second press comes right after the first and must not start the clip again, hence the
    // play count of 1 below.
    s.f.press(steamer);
    s.f.release();
    EXPECT_EQ(s.c->steamer->requirePart<rt::ClipPlayer>().playCount(), 1);
    ScaleHelper2& pulse = steamer.requirePart<ScaleHelper2>();
    double now = 0;
    // The pulse is switched on half a second before each mark and must be off a tenth after it.
    // For t = 6 the clock stands at 4.1, so 1.4 s are run to 5.5, then 0.6 s to 6.1. A single
    // switch-off at the start would not pass this.
    for (double t : {4.0, 6.0, 8.0, 10.0}) {
        s.f.runSeconds(t - 0.5 - now);
        pulse.setEnabled(true);
        s.f.runSeconds(0.6);
        now = t + 0.1;
        EXPECT_FALSE(pulse.enabled()) << t;
    }
    // Past 10 s nothing turns the pulse off any more, so it survives another 2 s.
    pulse.setEnabled(true);
    s.f.runSeconds(2.0);
    EXPECT_TRUE(pulse.enabled());
}

TEST(SalonFacialOrders, CirclesAndHeadsEndAtTheirOwnCountsInAnyOrder) {
    struct Order {
        const char* name;
        std::vector<char> moves; // 'c': the next circle, 'h': the next head
    };
    for (const Order& o :
         {Order{"circles first", {'c', 'c', 'c', 'h', 'h'}}, Order{"heads first", {'h', 'h', 'c', 'c', 'c'}},
          Order{"mixed", {'h', 'c', 'c', 'h', 'c'}}}) {
        SalonScene s;
        toSteamer(s);
        // Circles and heads are numbered apart, so "mixed" plays head 0, circle 0, circle 1, head
        // 1, circle 2, and no target is used twice.
        int circles = 0, heads = 0;
        for (char m : o.moves) {
            if (m == 'c')
                s.circle(circles++);
            else
                s.head(heads++);
        }
        s.f.runSeconds(1.5);
        EXPECT_EQ(s.f.logCount("removeCircle done"), 1) << o.name;
        EXPECT_EQ(s.f.logCount("hRemoverRub done"), 2) << o.name;
        EXPECT_TRUE(s.hitOn("trays/set6/mask2Holder/maskTool2")) << o.name;
        // The remover must reach the same parked place and angle whether the circles or the heads
        // were finished last.
        rt::SceneObject& remover = *s.c->cRemover;
        EXPECT_TRUE(remover.compareTag("done")) << o.name;
        EXPECT_NEAR(remover.localPosition().x, -0.13f, 1e-4f) << o.name;
        EXPECT_NEAR(remover.localPosition().y, -4.51f, 1e-4f) << o.name;
        EXPECT_NEAR(remover.eulerAngles().z, 0, 1e-3f) << o.name;
    }
}

TEST_F(SalonFacial, AHeadFadesAsTheBarFillsAndIsClearedIn57Steps) {
    toSteamer(s);
    rt::SpriteView& head = s.at("girl/heads/head0").requirePart<rt::SpriteView>();
    rt::SceneObject& remover = s.at("trays/set5/hRemover");
    s.untilPressable("trays/set5/hRemover");
    s.f.press(remover);
    s.f.drag(s.at("girl/heads/head0"), 1);
    int steps = 0;
    // A step is a frame in which the bar changed. The final reset is a change too, so 57 steps are
    // 56 rises and the completing one.
    for (float last = s.bar(); steps < 200 && !SalonScene::dragOf(remover).isStop;) {
        s.f.run(1);
        if (s.bar() == last) continue;
        ++steps;
        last = s.bar();
        // The completing step hides and resets the bar, so the relation alpha = 1 - bar holds only
        // while it shows. A bar at 0.25, for instance, needs an alpha of 0.75. The end value of 0
        // is checked after the loop.
        if (s.barShown()) {
            EXPECT_FLOAT_EQ(head.color().a, 1 - s.bar());
        }
    }
    EXPECT_EQ(steps, 57);
    EXPECT_EQ(head.color().a, 0);
}

TEST_F(SalonFacial, TheMasksEndAtNMinus1TheTowelsAtNAndThePastePassEndsTheCare) {
    toSteamer(s);
    for (int i = 0; i < 3; ++i) s.circle(i);
    s.head(0);
    s.head(1);
    s.visit("trays/set6/mask2Holder/maskTool2",
            {"girl/FaceMask/spot0", "girl/FaceMask/spot1", "girl/FaceMask/spot2"});
    // The untouched spot goes off with the others.
    rt::SceneObject& untouched = s.at("girl/FaceMask/spot3");
    EXPECT_FALSE(untouched.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(untouched.requirePart<rt::MaskShape>().enabled());
    s.f.runSeconds(0.6);
    s.visit("trays/set6/shower3", {"girl/FaceMask/spot0", "girl/FaceMask/spot1", "girl/FaceMask/spot2"});
    // Two of the three drops must not end the towel step. The third comes with a new press, so the
    // count has to survive letting go of the towel.
    s.visit("trays/set6/Towel3", {"girl/WaterParent3/drop0", "girl/WaterParent3/drop1"});
    EXPECT_EQ(s.f.logCount("step 1"), 0);
    s.visit("trays/set6/Towel3", {"girl/WaterParent3/drop2"});
    EXPECT_EQ(s.f.logCount("step 1"), 1);
    s.f.runSeconds(0.6);
    // The second pass reuses the FaceMask object: the flag flips, maskTool4 takes the place of
    // MaskTool2, and the layer gets another sprite.
    EXPECT_TRUE(s.c->isSecond);
    EXPECT_TRUE(s.c->maskTool4->activeInTree());
    EXPECT_FALSE(s.c->MaskTool2->activeInTree());
    EXPECT_EQ(s.c->FaceMask->requirePart<rt::SpriteView>().sprite(), s.c->UbtanLayer);
    s.maskPass("trays/set6/mask4Holder/maskTool4");
    EXPECT_TRUE(s.c->maskTool4->compareTag("Done"));
    EXPECT_TRUE(s.c->LevelComplete->activeSelf());
    EXPECT_EQ(s.f.logCount("LevelComplete shown"), 1);
}

TEST_F(SalonFacial, TheOilStepRunsWhenSceneDataArmsItsTool) {
    s.wash();
    rt::SceneObject& oil = *s.c->OilTool;
    // The tray is moved in and the hit box switched on by hand, as visit waits until the tool is
    // active and its hit box enabled. The steamer then becomes pressable although no eyebrow step
    // was played.
    s.c->set5->setLocalPosition({0, 0, 0});
    oil.requirePart<rt::HitBox>().setEnabled(true);
    s.visit("trays/set5/oil", {"girl/OilDropParent/drop0", "girl/OilDropParent/drop1"});
    EXPECT_TRUE(oil.compareTag("Done"));
    EXPECT_TRUE(s.hitOn("trays/set5/steamer"));
}
