// What the two braid salons do differently, one row each, and what level3 lacks.
#include <gtest/gtest.h>

#include "BraidFixture.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ToolParts.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/UiSlider.h"

using namespace game;
using namespace game::test;

namespace {

// The expectations for one salon. The rows fill this struct by position, so reordering or
// inserting a field means changing both rows too.
struct TraitRow {
    const char* salon;
    // Style 0's expectation is derived from this field too: 3 here means 2 braids there, and
    // otherwise 1.
    int braidsOfStyle7;
    rt::Vec3 workingPlace;
    rt::Vec3 pressedLayerScale;
    // lowerStyle's alpha after one spot of three in the style step.
    float alphaAfterOneOfThree;
    // Whether lowerStyle's child 3 is shown once style 1's style step is done.
    bool extraPieceWithStyle1;
    // Whether the bar is still visible right after the braid step, before the delayed
    // stopToolSound hides it.
    bool barOnShowAfterBraid;
    bool tipOnAfterLayerPick;
    // lowerStyle2's sorting order after a commit on style 1 and on style 2, from 5.
    int orderStyle1, orderStyle2;
};

// In level2 the sorting order after a commit depends on the style, 20 or 17; in level3 it stays at
// the 5 that the test sets beforehand.
const TraitRow kRows[] = {
    {"level2", 3, {1.56f, 3.27f, 0}, {0.54f, 0.54f, 0}, 2.0f / 3, true, false, true, 20, 17},
    {"level3", 1, {-0.08f, 3.27f, 0}, {0.54f, 0.54f, 0.54f}, 1, false, true, false, 5, 5},
};

class BraidTraitRows : public ::testing::TestWithParam<TraitRow> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in
    // member initialisers. The reference c needs s to be built first.
    BraidScene s{GetParam().salon};
    BraidSalonCore& c = *s.c;
    const TraitRow& row = GetParam();

    float alpha(const rt::SceneObject& o) { return o.requirePart<rt::SpriteView>().color().a; }
    // One more spot in the group, at the first one's place.
    rt::SceneObject& addSpot(rt::SceneObject& group) {
        // Unlike its counterpart in the rules test, this spot starts inactive; the test sets the
        // group's pattern itself afterwards.
        rt::SceneObject& spot = s.f.object("extra", &group).at(group.child(0).position());
        spot.setTag("mask");
        spot.addPart<rt::MaskShape>();
        spot.addPart<rt::HitCircle>().setRadius(0.35f);
        spot.setActive(false);
        return spot;
    }
    // Plays a style through to one layer 0 commit and returns lowerStyle2's sorting order. The
    // order is set to 5 first, so a salon that leaves it alone returns 5.
    int commitOn(int style) {
        s.toColourStage(style);
        c.lowerStyle2->requirePart<rt::SpriteView>().setSortingOrder(5);
        s.pickGroup(style, 0);
        s.pickLayer(0, 0);
        s.paint(3, s.colourSpot(style, 0));
        return c.lowerStyle2->requirePart<rt::SpriteView>().sortingOrder();
    }
};

} // namespace

TEST_P(BraidTraitRows, BraidsPerStyle) {
    s.pickStyle(7);
    EXPECT_EQ(c.braidCounter, row.braidsOfStyle7);
    s.pickStyle(0);
    EXPECT_EQ(c.braidCounter, row.braidsOfStyle7 == 3 ? 2 : 1);
}

TEST_P(BraidTraitRows, WorkingPlaceOfTheBrushes) {
    s.pickStyle(3);
    s.f.runSeconds(0.6);
    EXPECT_EQ(s.brush(1).localPosition(), row.workingPlace);
}

TEST_P(BraidTraitRows, ScaleOfThePressedLayerButton) {
    s.toColourStage(0);
    s.pickGroup(0, 0);
    // Layer 2 is pressed, so button 2 takes the salon's pressed scale while button 0 shows the
    // common resting scale. The z values count as well, as the vectors are compared whole.
    s.pickLayer(0, 2);
    EXPECT_EQ(c.Colorbutton2[2]->localScale(), row.pressedLayerScale);
    EXPECT_EQ(c.Colorbutton2[0]->localScale(), (rt::Vec3{0.5f, 0.5f, 0}));
}

TEST_P(BraidTraitRows, OldHairFadesDuringTheStyleStep) {
    s.pickStyle(5);
    // The extra spot is appended last, which makes it the third entry of the pattern below. The
    // expected share is taken over all three children, not over the two switched on: level2 fades
    // to 1 - 1/3, and level3 stays at 1.
    rt::SceneObject& spot = addSpot(*c.styleMasks[5]);
    setSpots(*c.styleMasks[5], {true, false, true});
    c.brushRubbing1(spot);
    EXPECT_FLOAT_EQ(alpha(*c.lowerStyle), row.alphaAfterOneOfThree);
    EXPECT_FLOAT_EQ(alpha(*c.lowerStyle2), row.alphaAfterOneOfThree);
}

TEST_P(BraidTraitRows, ExtraPieceOfStyle1) {
    s.pickStyle(1);
    s.paint(1, s.styleSpot(1));
    // Looked at after both steps, since the braid step could still change a piece that the style
    // step has set.
    EXPECT_EQ(c.lowerStyle->child(3).activeSelf(), row.extraPieceWithStyle1);
    s.paint(2, s.braidSpot(1));
    EXPECT_EQ(c.lowerStyle->child(3).activeSelf(), row.extraPieceWithStyle1) << "kept by the braid step";
}

TEST_P(BraidTraitRows, BarAfterTheBraidStep) {
    s.pickStyle(2);
    s.paint(1, s.styleSpot(2));
    s.paint(2, s.braidSpot(2));
    // Both salons have emptied the bar at this point, but level3 leaves it visible until the
    // delayed stopToolSound runs.
    EXPECT_EQ(c.statusSlider->object().activeSelf(), row.barOnShowAfterBraid);
    EXPECT_EQ(c.statusSlider->value(), 0);
    s.f.runSeconds(1.0);
    EXPECT_FALSE(c.statusSlider->object().activeSelf()) << "stopToolSound hides it";
}

TEST_P(BraidTraitRows, Brush3TipRightAfterALayerPick) {
    s.toColourStage(0);
    s.pickGroup(0, 0);
    // The tip is switched on beforehand, so a tip found off afterwards was switched off by the
    // layer pick.
    setTip(s.brush(3), true);
    s.pickLayer(0, 0);
    EXPECT_EQ(s.brush(3).child(0).requirePart<rt::HitBox>().enabled(), row.tipOnAfterLayerPick);
}

TEST_P(BraidTraitRows, SortingOrderOfTheCommittedColour) {
    // Styles 1 and 2 are committed in separate tests, so each starts from a new scene and no
    // earlier commit can affect the order.
    EXPECT_EQ(commitOn(1), row.orderStyle1);
}

TEST_P(BraidTraitRows, SortingOrderOfTheCommittedColourOnAnotherStyle) {
    EXPECT_EQ(commitOn(2), row.orderStyle2);
}

INSTANTIATE_TEST_SUITE_P(Salons, BraidTraitRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.salon); });

// Asks the registered schemas which names each salon offers, so nothing has to be run for most of
// the checks. The level3 scene is used at the end, where a message for a method it does not have
// must produce a log line.
TEST(BraidSalonSchema, OnlyTheFirstSalonHasTheClosingTimelineAndItsReplayButton) {
    BraidScene s("level3");
    const rt::Schema& second = rt::Registry::instance().find("level3")->schema;
    const rt::Schema& first = rt::Registry::instance().find("level2")->schema;
    for (const char* name : {"tickPress1", "GoTolevel2"}) {
        EXPECT_NE(first.findMethod(name), nullptr) << name;
        EXPECT_EQ(second.findMethod(name), nullptr) << name;
    }
    EXPECT_NE(first.findRoutine("tickBtnPress1"), nullptr);
    EXPECT_EQ(second.findRoutine("tickBtnPress1"), nullptr);
    EXPECT_EQ(first.findMethod("GoTolevel4"), nullptr);
    EXPECT_NE(second.findMethod("GoTolevel4"), nullptr);

    s.f.runtime.sendToObject(s.at("controller"), "tickPress1");
    EXPECT_TRUE(s.f.logHas("no method \"tickPress1\" on controller"));
}
