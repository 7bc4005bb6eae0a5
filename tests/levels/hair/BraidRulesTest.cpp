// Restarts, the colour stage's rules and the buttons whose names are no index, in the first
// braid salon (the second shares the code).
#include <gtest/gtest.h>

#include "BraidFixture.h"
#include "levels/common/MaskSpots.h"
#include "levels/hair/BraidShared.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitCircle.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"

using namespace game;
using namespace game::test;

namespace {

rt::SpriteView& spriteOf(const rt::SceneObject& o) {
    return o.requirePart<rt::SpriteView>();
}

// Every test starts from a fresh level2 scene. The reference c is bound from s, and members
// initialise in declaration order, so s has to stay declared first.
struct BraidRules : ::testing::Test {
    BraidScene s{"level2"};
    BraidSalonCore& c = *s.c;

    // One more spot in the group, armed like the rest, at the first one's place.
    rt::SceneObject& addSpot(rt::SceneObject& group) {
        // The new spot copies the active state of the group's first child. Added before the group
        // is armed, it starts unarmed and waits for the step that arms the group; added
        // afterwards, it is ready at once. The extra child also enlarges the group, so a single
        // rub no longer finishes the step and a test can look at the state in between.
        rt::SceneObject& spot = s.f.object("extra", &group).at(group.child(0).position());
        spot.setTag("mask");
        spot.addPart<rt::MaskShape>();
        spot.addPart<rt::HitCircle>().setRadius(0.35f);
        spot.setActive(group.child(0).activeSelf());
        return spot;
    }
    // Counts each spot's own active flag, so a spot under a hidden parent still counts. In an
    // upperStyle2 object the spot groups are children 2 to 4, with layer 0 at child 2, which is
    // why k starts at 2.
    int armedSpots() {
        int n = 0;
        for (auto* groups : {&c.styleMasks, &c.braidMasks})
            for (const auto& g : *groups)
                for (rt::SceneObject* spot : g->children()) n += spot->activeSelf();
        for (const auto& colour : c.upperStyle2)
            for (int k = 2; k < 5; ++k)
                for (rt::SceneObject* spot : colour->child(k).children()) n += spot->activeSelf();
        return n;
    }
    // Reads the sprite off the layer button itself, so the expected colour follows the scene:
    // picture(1, 0) looks at Canvas/colorBtnsGrid/group1/0/picture.
    rt::SpritePtr picture(int group, int layer) {
        return s
            .at("Canvas/colorBtnsGrid/group" + std::to_string(group) + "/" + std::to_string(layer) +
                "/picture")
            .requirePart<rt::UiImage>()
            .sprite();
    }
};

} // namespace

TEST_F(BraidRules, ANewStyleMidBraidDisarmsEveryBraidGroupAndSendsBrush2Back) {
    s.pickStyle(0);
    s.paint(1, s.styleSpot(0));
    // Guards the premise: the finished style step must have armed the braid spots, or the later
    // check that they are off would prove nothing.
    ASSERT_TRUE(s.braidSpot(0).activeSelf());
    s.pickStyle(7);
    EXPECT_FALSE(s.braidSpot(0).activeSelf()) << "the abandoned style's braid spots";
    EXPECT_FALSE(c.isBraidDone);
    EXPECT_EQ(armedSpots(), 2) << "only style 7's style spots";
    // Gives both brush moves time to end before the exact position checks.
    s.f.runSeconds(0.6);
    EXPECT_EQ(s.brush(2).localPosition(), kBrushWaitingPlace);
    EXPECT_EQ(s.brush(1).localPosition(), c.traits().workingPlace);
}

TEST_F(BraidRules, TheFadeCoversAsManyBraidsAsTheNewStyleHas) {
    s.toColourStage(0); // two braids committed
    s.pickStyle(7);     // three braids
    // The group now holds three spots. Handing a spot straight to the handler, without a drag,
    // makes exactly one of them count.
    rt::SceneObject& spot = addSpot(*c.styleMasks[7]);
    c.brushRubbing1(spot);
    // One spot of three gives 1 - 1/3 = 2/3 on children 0 to 2, one for each of style 7's three
    // braids. Child 3 lies beyond that count and stays opaque, although the hair on show was
    // committed with two braids.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(spriteOf(c.lowerStyle->child(k)).color().a, 2.0f / 3) << k;
    EXPECT_FLOAT_EQ(spriteOf(c.lowerStyle->child(3)).color().a, 1);
    // The second rub already ends the step in this group of three. Completion puts the alpha back
    // to 1 and hides the children instead of fading on.
    c.brushRubbing1(s.styleSpot(7));
    EXPECT_FLOAT_EQ(spriteOf(*c.lowerStyle).color().a, 1) << "full opacity at the step's end";
    for (rt::SceneObject* child : c.lowerStyle->children()) EXPECT_FALSE(child->activeSelf());
}

TEST_F(BraidRules, StopToolSoundResetsTheBarOfTheStepThatFollows) {
    s.pickStyle(3);
    // Added while the braid group is still unarmed; finishing the style step below arms it with
    // the others.
    rt::SceneObject& extra = addSpot(*c.braidMasks[3]);
    s.paint(1, s.styleSpot(3));
    // Rubbed before the style step's delayed stopToolSound has run, so that the reset falls into
    // the braid step.
    c.brushRubbing2(extra);
    EXPECT_TRUE(c.statusSlider->object().activeSelf());
    EXPECT_FLOAT_EQ(c.statusSlider->value(), 1.0f / 3);
    // The late reset hides the bar and zeroes fillValue, but the rub already counted is kept: one
    // more spot completes the braid.
    s.f.runSeconds(1.0);
    EXPECT_FALSE(c.statusSlider->object().activeSelf());
    EXPECT_EQ(c.fillValue, 0);
    c.brushRubbing2(s.braidSpot(3));
    EXPECT_TRUE(c.isBraidDone) << "completion counts spots only";
}

TEST_F(BraidRules, ASecondLayerMidPaintClearsTheFirstAndKeepsEarlierCommits) {
    s.toColourStage(0);
    s.pickGroup(0, 0);
    s.pickLayer(0, 0);
    s.paint(3, s.colourSpot(0, 0));
    // Layer 0 is committed by now; picking it again starts a second painting of the same layer,
    // which the extra spot keeps from finishing at the first rub.
    s.pickLayer(0, 0);
    rt::SceneObject& extra = addSpot(c.upperStyle2[0]->child(2));
    c.brushRubbing3(extra);
    ASSERT_EQ(c.maskCounter, 1);
    // Switching layers drops the count and the half-painted upper picture and moves the armed
    // spots from layer 0 to layer 1. What was committed to lowerStyle2 is not touched.
    s.pickLayer(0, 1);
    EXPECT_EQ(c.maskCounter, 0);
    EXPECT_FALSE(c.statusSlider->object().activeSelf());
    EXPECT_FALSE(spriteOf(*c.upperStyle2[0]).enabled());
    EXPECT_FALSE(s.colourSpot(0, 0).activeSelf());
    EXPECT_TRUE(s.colourSpot(0, 1).activeSelf());
    EXPECT_TRUE(spriteOf(*c.lowerStyle2).enabled()) << "the earlier commit stays";
}

TEST_F(BraidRules, Layer0CommittedTwiceKeepsTheSecondColour) {
    s.toColourStage(0);
    // Both rounds paint layer 0 of style 0, and just the colour group changes, so the second
    // commit has to replace the first.
    for (int group : {0, 1}) {
        s.pickGroup(0, group);
        s.pickLayer(group, 0);
        s.paint(3, s.colourSpot(0, 0));
    }
    // A layer 0 commit lands on lowerStyle2 itself, while its first two children stay switched
    // off.
    EXPECT_EQ(spriteOf(*c.lowerStyle2).sprite(), picture(1, 0));
    EXPECT_FALSE(spriteOf(c.lowerStyle2->child(0)).enabled());
    EXPECT_FALSE(spriteOf(c.lowerStyle2->child(1)).enabled());
    EXPECT_EQ(s.storedCoins(), 4);
}

TEST_F(BraidRules, ADecorationIndexAddressesThatStyleAndOneBeyondTheStylesDoesNothing) {
    s.toColourStage(0);
    s.pickGroup(0, 0);
    c.startRoutineByName("decGridCome");
    s.f.runSeconds(0.6);
    // The category click writes its index into current, the same field the colour stage reads as
    // the style. Category 3 therefore makes the next layer pick open style 3, although style 0 was
    // braided.
    s.f.clickUi(s.at("Canvas/gridBtns/3"));
    ASSERT_EQ(c.current, 3);
    s.pickLayer(0, 0);
    EXPECT_TRUE(c.upperStyle2[3]->activeSelf()) << "the style named like the category";
    EXPECT_TRUE(s.colourSpot(3, 0).activeSelf());

    // Valid styles are 0 to 11, so 15 reaches the bounds check. Both the layer pick and the brush
    // handler have to stop there before arming a spot or raising a counter.
    c.current = 15;
    int armed = armedSpots();
    s.pickLayer(0, 1);
    EXPECT_TRUE(s.f.logHas("level2.colorSelect: style 15 has no entry (12 there)"));
    EXPECT_EQ(armedSpots(), armed);
    EXPECT_EQ(c.braidColorCounter, 0);
    c.brushRubbing3(s.colourSpot(3, 0));
    EXPECT_TRUE(s.f.logHas("level2.brushRubbing3: style 15 has no entry (12 there)"));
    EXPECT_EQ(c.maskCounter, 0);
}

namespace {

// One refused click: the button found at the path gets the new name, is pressed, and the log line
// is expected once. With colourStage set, the scene is first taken to the colour stage with group
// 0 open. The label in what also becomes the test's name, so it must stay unique.
struct BadName {
    const char* what;
    bool colourStage;
    const char* button;
    const char* name;
    const char* line;
};

// The numeric cases sit one past the end: 12 with styles 0 to 11, and 2 with groups 0 and 1. The
// "x" cases fail earlier, as no number can be read from them.
const BadName kBadNames[] = {
    {"style x", false, "Canvas/gridTool/content/1", "x",
     "level2.styleSelect: button name \"x\" is not an index"},
    {"style 12", false, "Canvas/gridTool/content/1", "12",
     "level2.styleSelect: button 12 has no entry (12 there)"},
    {"group 2", true, "Canvas/hairGrids/grid0/1", "2",
     "level2.colorBtnsGridCome: button 2 has no entry (2 there)"},
    {"layer x", true, "Canvas/colorBtnsGrid/group0/0", "x",
     "level2.colorSelect: layer button \"x\" is not a layer"},
};

// BraidRules is already a Test, so the parameter comes in through WithParamInterface; deriving
// from TestWithParam as well would bring in a second Test base.
class BraidBadNames : public BraidRules, public ::testing::WithParamInterface<BadName> {};

} // namespace

TEST_P(BraidBadNames, ChangeNothingAndLogOneLine) {
    const BadName& b = GetParam();
    if (b.colourStage) {
        s.toColourStage(0);
        s.pickGroup(0, 0);
    }
    // Switched on by hand so that a handler which hides the accessory before checking the name
    // would be noticed.
    spriteOf(*c.hairDec).setEnabled(true);
    int current = c.current, index = c.index, armed = armedSpots();
    // The button is looked up before it is renamed, because its path ends in the old name.
    rt::SceneObject& button = s.at(b.button);
    button.name = b.name;
    s.f.clickUi(button);
    EXPECT_EQ(s.f.logCount(b.line), 1) << b.what;
    EXPECT_TRUE(spriteOf(*c.hairDec).enabled()) << "not even the accessory";
    EXPECT_EQ(c.current, current);
    EXPECT_EQ(c.index, index);
    EXPECT_EQ(armedSpots(), armed);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BraidBadNames, ::testing::ValuesIn(kBadNames), [](const auto& info) {
    std::string n = info.param.what;
    // Test names may hold only letters, digits and underscores, so "style x" becomes "style_x".
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

TEST_F(BraidRules, Layer3ArmsNoSpots) {
    s.toColourStage(0);
    s.pickGroup(0, 0);
    // From here on the button is found under its new name. Unlike "x", the name 3 is accepted and
    // logged, yet no spot is armed for it.
    s.at("Canvas/colorBtnsGrid/group0/2").name = "3";
    s.f.clickUi(s.at("Canvas/colorBtnsGrid/group0/3"));
    EXPECT_TRUE(s.f.logHas("braidColor=3"));
    EXPECT_EQ(armedSpots(), 0);
    EXPECT_FALSE(s.tool(3).isStop) << "brush 3 comes all the same";
}
