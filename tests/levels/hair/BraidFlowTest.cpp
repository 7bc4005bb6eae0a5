// The road both braid salons share, played on each sample: style, braid, colour, decoration and
// the panel, with the state each step leaves.
#include <gtest/gtest.h>

#include "BraidFixture.h"
#include "levels/hair/BraidShared.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"

using namespace game;
using namespace game::test;

namespace {

// Gives the live part and not a copy, so each call shows the object's present picture, order and
// enabled state.
rt::SpriteView& spriteOf(const rt::SceneObject& o) {
    return o.requirePart<rt::SpriteView>();
}

// Each TEST_P below runs once per salon name, each time on a newly loaded scene. s comes before c
// because c is bound to the controller s has found.
class BraidFlow : public ::testing::TestWithParam<const char*> {
protected:
    BraidScene s{GetParam()};
    BraidSalonCore& c = *s.c;
};

} // namespace

TEST_P(BraidFlow, TheStyleStepCommitsTheStyleAndArmsTheBraidStep) {
    s.pickStyle(4);
    EXPECT_EQ(c.current, 4);
    EXPECT_TRUE(s.styleSpot(4).activeSelf());
    EXPECT_FALSE(s.styleSpot(3).activeSelf());
    EXPECT_FALSE(s.tool(1).isStop);
    // One spot is enough: the group has two, and the step ends when all but the last are painted.
    s.paint(1, s.styleSpot(4));

    EXPECT_TRUE(s.f.logHas(s.salon + ": style done"));
    EXPECT_TRUE(s.tool(1).isStop);
    EXPECT_FALSE(s.brush(1).requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(s.styleSpot(4, 1).activeSelf()) << "the last spot is never needed";
    // The commit copies the chosen style's picture to lowerStyle and then switches the upper one
    // off, so the hair looks the same but now belongs to the lower layer.
    EXPECT_EQ(spriteOf(*c.lowerStyle).sprite(), spriteOf(*c.upperStyle[4]).sprite());
    EXPECT_FALSE(spriteOf(*c.upperStyle[4]).enabled());
    EXPECT_TRUE(s.braidSpot(4).activeSelf());
    // Brush 2 is unlocked in the same step that locks brush 1; only their moves take time, which
    // the wait below covers.
    EXPECT_FALSE(s.tool(2).isStop);
    EXPECT_EQ(s.storedCoins(), 1);
    s.f.runSeconds(0.6);
    EXPECT_EQ(s.brush(1).localPosition(), kBrushAwayPlace);
    // The working place is read from the salon's traits, so one check serves both salons.
    EXPECT_EQ(s.brush(2).localPosition(), c.traits().workingPlace);
}

TEST_P(BraidFlow, TheBraidStepCopiesTheBraidsAndBringsTheColourGridIn) {
    s.toColourStage(0);
    EXPECT_TRUE(s.f.logHas(s.salon + ": braid done"));
    EXPECT_TRUE(c.isBraidDone);
    EXPECT_EQ(c.braidBackCounter, c.braidCounter);
    // Each braid piece is shown on lowerStyle with the picture of the same child of the style. The
    // upper style is hidden as a whole afterwards, so a piece left out here would vanish from the
    // hair.
    for (int k = 0; k < c.braidCounter; ++k) {
        EXPECT_TRUE(c.lowerStyle->child(k).activeSelf());
        EXPECT_EQ(spriteOf(c.lowerStyle->child(k)).sprite(), spriteOf(c.upperStyle[0]->child(k)).sprite());
    }
    EXPECT_FALSE(c.upperStyle[0]->activeSelf());
    EXPECT_EQ(c.hairGrids[0]->position(), c.gridPos1->position());
    // Only the grid of the chosen style comes in; the others wait, like this one, 20 units to the
    // right of gridPos2.
    EXPECT_EQ(c.hairGrids[1]->position(), (c.gridPos2->position() + rt::Vec3{20, 0, 0}));
    // One coin for the style and one for the braid.
    EXPECT_EQ(s.storedCoins(), 2);
}

TEST_P(BraidFlow, ALayerCommitReplacesOnlyItsOwnLayerAndShowsTheTick) {
    s.toColourStage(2);
    s.pickGroup(2, 1);
    // For group 1 of style 2 the controller's index is 3, and the entry of that number is shown
    // while entry 0 stays hidden.
    EXPECT_TRUE(c.Colorbutton2[3]->activeSelf());
    EXPECT_FALSE(c.Colorbutton2[0]->activeSelf());
    EXPECT_EQ(c.index, 3);
    s.pickLayer(1, 1);
    EXPECT_TRUE(s.f.logHas("braidColor=1"));
    rt::SpritePtr picture = s.at("Canvas/colorBtnsGrid/group1/1/picture").requirePart<rt::UiImage>().sprite();
    // Layer 0 is the object itself and layer n its child n - 1, so layer 1 is found on child 0.
    // The picture is first set on the upper style and reaches lowerStyle2 when it is painted.
    EXPECT_EQ(spriteOf(c.upperStyle2[2]->child(0)).sprite(), picture);
    EXPECT_TRUE(s.colourSpot(2, 1).activeSelf());
    EXPECT_FALSE(s.colourSpot(2, 0).activeSelf());
    s.paint(3, s.colourSpot(2, 1));

    EXPECT_TRUE(s.f.logHas(s.salon + ": colour 1 done"));
    EXPECT_TRUE(spriteOf(c.lowerStyle2->child(0)).enabled());
    EXPECT_EQ(spriteOf(c.lowerStyle2->child(0)).sprite(), picture);
    EXPECT_FALSE(spriteOf(*c.lowerStyle2).enabled()) << "layer 0 untouched";
    EXPECT_FALSE(spriteOf(c.lowerStyle2->child(1)).enabled()) << "layer 2 untouched";
    EXPECT_TRUE(c.tickBtn->activeSelf());
    EXPECT_TRUE(s.tool(3).isStop);
    // The colour adds the third coin, after those for the style and the braid.
    EXPECT_EQ(s.storedCoins(), 3);

    s.f.clickUi(*c.tickBtn);
    EXPECT_FALSE(c.tickBtn->activeSelf());
    s.f.runSeconds(0.6);
    // The tick sends the buttons out to the left, 20 units from gridPos2, the side opposite to
    // where the waiting grids stand.
    EXPECT_EQ(c.colorBtnsGrid->position(), (c.gridPos2->position() + rt::Vec3{-20, 0, 0}));
    EXPECT_EQ(s.brush(3).localPosition(), kBrushAwayPlace);
}

TEST_P(BraidFlow, DecorationSlotsOneToFourAreImagesAndTheAccessoryBringsNoTick) {
    // Starts the decoration stage directly, so the test needs no painting first.
    c.startRoutineByName("decGridCome");
    s.f.runSeconds(0.6);
    s.f.clickUi(s.at("Canvas/gridBtns/1"));
    // Each grid needs time to slide in before its buttons can be clicked; the same wait follows
    // every choice of grid below.
    s.f.runSeconds(0.6);
    s.f.clickUi(s.at("Canvas/decGrids/grid1/1"));
    // Slots count from 1 and buttons from 0: button 1 fills dec2, and item 1 of its grid takes
    // decSprites2[1].
    auto& image = c.dec2->requirePart<rt::UiImage>();
    EXPECT_TRUE(image.enabled());
    EXPECT_EQ(image.sprite(), c.decSprites2[1]);
    EXPECT_EQ(c.explosion->object().position(), c.dec2->position());
    EXPECT_FALSE(c.tickBtnDec->activeSelf()) << "slot 2 shows no tick";

    s.f.clickUi(s.at("Canvas/gridBtns/9"));
    s.f.runSeconds(0.6);
    s.f.clickUi(s.at("Canvas/decGrids/grid9/acc1"));
    EXPECT_TRUE(spriteOf(*c.hairDec).enabled());
    EXPECT_EQ(spriteOf(*c.hairDec).sprite(),
              s.at("Canvas/decGrids/grid9/acc1").requirePart<rt::UiImage>().sprite());
    EXPECT_FALSE(c.tickBtnDec->activeSelf());

    s.f.clickUi(s.at("Canvas/gridBtns/4"));
    s.f.runSeconds(0.6);
    s.f.clickUi(s.at("Canvas/decGrids/grid4/0"));
    // From slot 5 on the test looks at a SpriteView in place of the UiImage used for slot 2.
    EXPECT_TRUE(spriteOf(*c.dec5).enabled());
    EXPECT_FALSE(c.tickBtnDec->activeSelf()) << "slot 5 shows no tick";
    // Slot 6 comes last because it is the one here that shows the tick; clicked earlier, it would
    // spoil the checks that the tick stays hidden.
    s.f.clickUi(s.at("Canvas/gridBtns/5"));
    s.f.runSeconds(0.6);
    s.f.clickUi(s.at("Canvas/decGrids/grid5/0"));
    EXPECT_TRUE(c.tickBtnDec->activeSelf());
}

TEST_P(BraidFlow, TheDecorationTickLeadsToThePanelWhoseButtonsOpenTheirScenes) {
    // Shown by hand to skip the decorating; the click is what this test is about.
    c.tickBtnDec->setActive(true);
    s.f.clickUi(*c.tickBtnDec);
    // The panel is still hidden at 1.4 s and shown at 1.6 s, which puts its delay near 1.5 s.
    s.f.runSeconds(1.4);
    EXPECT_FALSE(c.levelUp->activeSelf());
    s.f.runSeconds(0.2);
    EXPECT_TRUE(c.levelUp->activeSelf());
    s.f.clickUi(s.at("Canvas/levelUp/home"));
    EXPECT_TRUE(s.f.logHas(s.salon + ": open Selection1"));
    EXPECT_TRUE(s.f.logHas("scene not found: Selection1"));
    EXPECT_TRUE(c.levelUp->activeSelf()) << "no button hides the panel";
}

TEST_P(BraidFlow, TheMoreGamesButtonOpensTheDeveloperPageOfTheSettings) {
    rt::Settings& settings = rt::Settings::current();
    ASSERT_TRUE(settings.loadFile(std::string(GAME_SOURCE_DIR) + "/scenes/settings.json"));
    // The more button sits on the panel, which must be active before it can be clicked.
    c.levelUp->setActive(true);
    s.f.clickUi(s.at("Canvas/levelUp/more"));
    EXPECT_EQ(s.f.runtime.service<rt::Device>().openedLinks(),
              std::vector<std::string>{settings.getString("developerPage")});
    // The settings are shared across tests, so they are emptied again for the next one.
    settings.clear();
}

// The salon's name becomes the end of the test's name. Such names may hold only letters, digits
// and underscores, so a new salon name must keep to that.
INSTANTIATE_TEST_SUITE_P(BothSalons, BraidFlow, ::testing::Values("level2", "level3"),
                         [](const auto& info) { return std::string(info.param); });

namespace {

// One salon's road and its expected end: style is the one picked, extraPiece tells whether child 3
// of lowerStyle ends up shown, and colourOrder is the final sorting order of lowerStyle2.
struct SampleEnd {
    const char* salon;
    int style;
    bool extraPiece;
    int colourOrder;
};

class BraidSampleEnd : public ::testing::TestWithParam<SampleEnd> {};

} // namespace

// The moves of scenes/<salon>.input, and what each salon shows at their end.
TEST_P(BraidSampleEnd, TheSampleRoadLeavesTheSalonAsItsScriptDoes) {
    const SampleEnd& e = GetParam();
    BraidScene s(e.salon);
    BraidSalonCore& c = *s.c;
    // Leaves the colour grid in and two coins stored.
    s.toColourStage(e.style);
    s.pickGroup(e.style, 0);
    s.pickLayer(0, 0);
    s.paint(3, s.colourSpot(e.style, 0));
    EXPECT_TRUE(c.tickBtn->activeSelf());
    // The tick closes the colour stage and brings in the decoration buttons clicked next.
    s.f.clickUi(*c.tickBtn);
    s.f.runSeconds(0.6);
    s.f.clickUi(s.at("Canvas/gridBtns/0"));
    s.f.runSeconds(0.6);
    s.f.clickUi(s.at("Canvas/decGrids/grid0/0"));
    s.f.clickUi(s.at("Canvas/gridBtns/9"));
    s.f.runSeconds(0.6);
    s.f.clickUi(s.at("Canvas/decGrids/grid9/acc0"));
    s.f.clickUi(*c.tickBtnDec);
    // Longer than the panel's delay of about 1.5 s after the tick.
    s.f.runSeconds(1.6);

    EXPECT_EQ(spriteOf(*c.lowerStyle).sprite(), spriteOf(*c.upperStyle[e.style]).sprite());
    EXPECT_EQ(c.lowerStyle->child(3).activeSelf(), e.extraPiece);
    EXPECT_EQ(spriteOf(*c.lowerStyle2).sortingOrder(), e.colourOrder);
    EXPECT_EQ(c.dec1->requirePart<rt::UiImage>().sprite(), c.decSprites1[0]);
    EXPECT_TRUE(spriteOf(*c.hairDec).enabled());
    EXPECT_TRUE(c.levelUp->activeSelf());
    // Style, braid and colour pay one coin each; the decorations and the tick add none.
    EXPECT_EQ(s.storedCoins(), 3);
}

// The two rows differ in each expected value: level2 with style 1 shows the extra piece and sorts
// the colour at 20, level3 with style 0 has no extra piece and sorts it at 17.
INSTANTIATE_TEST_SUITE_P(Samples, BraidSampleEnd,
                         ::testing::Values(SampleEnd{"level2", 1, true, 20},
                                           SampleEnd{"level3", 0, false, 17}),
                         [](const auto& info) { return std::string(info.param.salon); });
