/*
 * Plays the grooming and the closing care of the salon scene under the name "Level 2", where the
 * wash leads to the mask tool instead of the dryer. One test walks step by step from the first
 * mask to the razor and watches the beard's sprite change with them. The other skips through that
 * part with groomToSpray and checks the spray, second mask, dryer, steamer and perfume. Both rely
 * on visit and holdUntilLocked to wait for each tool.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"

using namespace game;
using namespace game::test;

namespace {

struct SalonGrooming : ::testing::Test {
    SalonScene s{"Level 2"};
    const std::string beard = "girl/cutMaskParent/spot";
    // Tells how the beard is drawn against the mask shapes: outside them once the first mask is
    // showered off, and without regard to them after the comb.
    rt::MaskInteraction beardMasking() const {
        return s.c->Beard->requirePart<rt::SpriteView>().maskInteraction();
    }
};

} // namespace

TEST_F(SalonGrooming, ScissorsAndCombEndAtNContactsInOneCountAndTheBeardFollowsTheSteps) {
    s.wash();
    s.visit("trays/set2/maskTool", {"girl/maskLayer/spot0", "girl/maskLayer/spot1"});
    s.visit("trays/set2/shower2", {"girl/maskLayer/spot0", "girl/maskLayer/spot1"});
    EXPECT_EQ(beardMasking(), rt::MaskInteraction::VisibleOutsideMask);
    // The same spot twice counts twice.
    s.visit("trays/set4/scessor", {beard + "0", beard + "1", beard + "0"});
    EXPECT_EQ(s.f.logCount("scessorCollider done"), 1);
    EXPECT_TRUE(s.hitOn("trays/set4/comb"));
    // The scissors, still free, count toward the comb.
    s.visit("trays/set4/scessor", {beard + "2"});
    // The scissors' touch on spot 2 was the first contact, so two more from the comb make the
    // three that end this step.
    s.visit("trays/set4/comb", {beard + "1", beard + "0"});
    EXPECT_EQ(s.f.logCount("combCollider done"), 1);
    EXPECT_FALSE(s.c->rays->activeSelf());
    EXPECT_TRUE(s.c->CreamMask->activeSelf());
    EXPECT_EQ(beardMasking(), rt::MaskInteraction::None);
    s.visit("trays/set7/cream", {"girl/CreamMask/spot0", "girl/CreamMask/spot1"});
    // The beard is switched off with a delay after the cream, so the check waits.
    s.f.runSeconds(0.6);
    EXPECT_FALSE(s.c->Beard->activeSelf());
    s.visit("trays/set7/razor", {"girl/CreamMask/spot0", "girl/CreamMask/spot1"});
    EXPECT_FALSE(s.c->CreamLayer->activeSelf());
    EXPECT_TRUE(s.hitOn("trays/set7/spray"));
}

TEST_F(SalonGrooming, SprayMaskDryerSteamerAndPerfumeEndTheCare) {
    s.wash();
    s.groomToSpray();
    // 196 frames of rising bar and the completing one, far fewer than the 491 of the dryer and the
    // second spray.
    EXPECT_EQ(s.holdUntilLocked("trays/set7/spray", "girl/faceCollider"), 197);
    // The flag is already set before any face mask, so the single mask pass below runs as the
    // second one and leads on to the dryer.
    EXPECT_TRUE(s.c->isSecond);
    s.maskPass("trays/set6/mask2Holder/maskTool2");
    // The second mask parks maskTool4; MaskTool2 stays armed and free.
    EXPECT_TRUE(s.c->maskTool4->compareTag("Done"));
    EXPECT_FALSE(SalonScene::dragOf(*s.c->MaskTool2).isStop);
    EXPECT_EQ(s.holdUntilLocked("trays/set8/Dryer", "girl/faceCollider"), 491);
    // The locked dryer needs a moment to travel back to its parking place.
    s.f.runSeconds(0.4);
    EXPECT_EQ(s.c->Dryer->localPosition(), (rt::Vec3{-1.78f, -5.14f, 0}));
    s.visit("trays/set8/steamer", {});
    // The perfume is armed some time after the steamer's press; 4.1 s is enough for it.
    s.f.runSeconds(4.1);
    EXPECT_TRUE(s.hitOn("trays/set8/spray2"));
    EXPECT_EQ(s.holdUntilLocked("trays/set8/spray2", "girl/faceCollider"), 491);
    s.f.runSeconds(0.4);
    EXPECT_EQ(s.c->set8->localPosition(), (rt::Vec3{-15, 0, 0}));
    EXPECT_TRUE(s.c->LevelComplete->activeSelf());
    EXPECT_FALSE(s.c->rays->activeSelf());
}
