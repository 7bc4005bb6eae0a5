/*
 * Drives the cake's decorating stage through UI clicks and checks the grids, the piping, the
 * stickers and the rejected button names, with a fresh Cake for each case so that counts and coins
 * start anew. A case goes through stageIn, then category, then design, because a design is picked
 * from the grid its category brought in. Piping also needs 0.35 s after the design press; the
 * coneDecApply handlers are then called directly, one spot a call. Those calls add up in
 * MaskCounter until the design completes, which pays the coin.
 */
#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

// The cake on its stand and the stage in, as tryGo leaves them.
void stageIn(Cake& s) {
    s.quiet();
    // Set by hand because tryGo, which would leave the cake here, is not called.
    s.c->dollCake->setLocalPosition({0.18f, -3, 0});
    s.c->startRoutine(s.c->decGridCome());
    s.f.runSeconds(0.6);
}

// The wait lets the grids finish moving: the first test finds them within 0.001 of their places
// after it.
void category(Cake& s, int i) {
    s.f.clickUi(s.at("Canvas/gridBtns/" + rt::toText(i)));
    s.f.runSeconds(0.6);
}

// Presses without waiting, so that a test can look at what the press itself leaves. The caller
// runs the 0.35 s that piping needs.
void design(Cake& s, int grid, int button) {
    s.f.clickUi(s.at("Canvas/decGrids/grid" + rt::toText(grid) + "/" + rt::toText(button)));
}

rt::SpritePtr spriteOf(const level5::ObjectRef& o) {
    return o->requirePart<rt::SpriteView>().sprite();
}

} // namespace

// A second category replaces the first one's moves: the chosen grid ends on its anchor, the others
// 10 to its right; each press logs its index.
TEST(Decoration, ACategoryBringsItsGridAndParksTheOthers) {
    Cake s(std::nullopt);
    stageIn(s);
    EXPECT_EQ(s.c->gridBtns->position(), s.c->gridPos1->position());
    s.f.clickUi(s.at("Canvas/gridBtns/0"));
    // Shorter than the 0.6 s in category, so the press on 4 follows closely and has to override
    // the moves begun by the press on 0.
    s.f.runSeconds(0.2);
    category(s, 4);
    rt::Vec3 anchor = s.c->gridPos2->position();
    for (int g = 0; g < 9; ++g) {
        rt::Vec3 want = g == 4 ? anchor : anchor + rt::Vec3{10, 0, 0};
        EXPECT_NEAR(s.c->decGrids[g]->position().x, want.x, 1e-3f) << g;
    }
    EXPECT_EQ(s.f.logCount("currentvalue0"), 1);
    EXPECT_EQ(s.f.logCount("currentvalue4"), 1);
    EXPECT_EQ(s.c->decConeTurn, 4);
    EXPECT_EQ(s.c->clickSound->calls().size(), 2u);
}

// Another design of the same category starts over: spots re-armed, the count from 0. The grid's
// last child keeps its scale. 12 spots complete at the 11th with the bar never shown, and piping
// again replaces the finished design.
TEST(Decoration, APipingRestartsWithANewDesignAndCompletesAtAllSpotsButOne) {
    Cake s(std::nullopt);
    s.c->maskDec1 = s.spots(12);
    stageIn(s);
    category(s, 0);
    rt::SceneObject& grid = *s.c->decGrids[0];
    rt::SceneObject& frame = grid.child(grid.childCount() - 1);
    // 2 differs from both 1 and 1.2, the sizes the press gives the buttons, so a write to this
    // child would show.
    frame.setLocalScale({2, 2, 2});
    design(s, 0, 0);
    s.f.runSeconds(0.35);
    EXPECT_TRUE(s.ready(*s.c->cone));
    s.c->coneDecApply1(*s.c->maskDec1[0]);
    s.c->coneDecApply1(*s.c->maskDec1[1]);
    EXPECT_EQ(s.c->MaskCounter, 2);

    design(s, 0, 1);
    EXPECT_EQ(grid.child(1).localScale(), (rt::Vec3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(grid.child(0).localScale(), (rt::Vec3{1, 1, 1}));
    EXPECT_EQ(frame.localScale(), (rt::Vec3{2, 2, 2})) << "the last child keeps its scale";
    // The press itself hides the two revealed spots again; the count is checked only after the
    // wait.
    EXPECT_EQ(s.revealed(s.c->maskDec1), 0);
    s.f.runSeconds(0.35);
    EXPECT_EQ(s.c->MaskCounter, 0);
    EXPECT_EQ(spriteOf(s.c->dec1), s.c->decSprites1[1]);
    EXPECT_EQ(spriteOf(s.c->shadowDec[0]), s.c->decSprites1[1]);
    // Spots 0 and 1 count a second time because they were re-armed. Ten of 12 is one short of
    // completion, so TotalCoins still reads -1.
    for (int k = 0; k < 10; ++k) s.c->coneDecApply1(*s.c->maskDec1[k]);
    EXPECT_EQ(s.stored("TotalCoins"), -1);
    EXPECT_FALSE(s.c->statusSlider->object().activeSelf()) << "the bar stays hidden while piping";
    s.c->coneDecApply1(*s.c->maskDec1[10]);
    EXPECT_EQ(s.stored("TotalCoins"), 1);
    EXPECT_TRUE(s.c->decback[0]->activeSelf());
    EXPECT_EQ(spriteOf(s.c->decback[0]), s.c->decSprites1[1]);
    EXPECT_FALSE(s.c->itemsShadow2[0]->activeSelf());
    EXPECT_FALSE(s.c->tickBtnDec->activeSelf());

    s.f.runSeconds(0.6);
    design(s, 0, 0);
    s.f.runSeconds(0.35);
    // Indices 0 to 10 are 11 spots, enough to complete again. The repeat pays too, taking the
    // coins from 1 to 2.
    for (int k = 0; k < 11; ++k) s.c->coneDecApply1(*s.c->maskDec1[k]);
    EXPECT_EQ(spriteOf(s.c->decback[0]), s.c->decSprites1[0]);
    EXPECT_EQ(s.stored("TotalCoins"), 2);
}

// Which buttons show the tick: stickers 4, 6, 7 and 9, and the third piping's completion.
TEST(Decoration, TheTickComesWithSomeStickersAndTheThirdPiping) {
    struct Case {
        int grid;
        bool tick;
    } cases[] = {{3, true}, {4, false}, {5, true}, {6, true}, {7, false}, {8, true}};
    for (const Case& k : cases) {
        Cake s(std::nullopt);
        stageIn(s);
        category(s, k.grid);
        design(s, k.grid, 1);
        // Slots count from 1 and grids from 0, so grid 3 fills dec4.
        rt::SceneObject& slot = s.at("dollCake/stickers/dec" + rt::toText(k.grid + 1));
        EXPECT_TRUE(slot.requirePart<rt::SpriteView>().enabled());
        const level5::Sprites* sprites[] = {&s.c->decSprites4, &s.c->decSprites5, &s.c->decSprites6,
                                            &s.c->decSprites7, &s.c->decSprites8, &s.c->decSprites9};
        // The array starts at decSprites4, so grid 3 reads entry 0; the sprite is number 1 because
        // design pressed button 1.
        EXPECT_EQ(slot.requirePart<rt::SpriteView>().sprite(), (*sprites[k.grid - 3])[1]) << k.grid;
        EXPECT_EQ(s.c->tickBtnDec->activeSelf(), k.tick) << k.grid;
        EXPECT_EQ(s.c->explosion->object().position(), slot.position());
        EXPECT_EQ(s.stored("TotalCoins"), -1) << "stickers pay nothing";
    }
    for (int piping : {0, 1, 2}) {
        Cake s(std::nullopt);
        stageIn(s);
        category(s, piping);
        design(s, piping, 0);
        s.f.runSeconds(0.35);
        const level5::Objects& spots = piping == 0   ? s.c->maskDec1
                                       : piping == 1 ? s.c->maskdec2
                                                     : s.c->maskdec3;
        // Stops one spot short of all: 5 spots give i = 0 to 3, four reveals. The scene must hold
        // at least two spots, or no handler would be called.
        for (size_t i = 0; i + 1 < spots.size(); ++i) {
            if (piping == 0) s.c->coneDecApply1(*spots[i]);
            if (piping == 1) s.c->coneDecApply2(*spots[i]);
            if (piping == 2) s.c->coneDecApply3(*spots[i]);
        }
        EXPECT_EQ(s.stored("TotalCoins"), 1) << piping;
        EXPECT_EQ(s.c->tickBtnDec->activeSelf(), piping == 2) << piping;
        EXPECT_EQ(s.c->shadowDec[2]->activeSelf(), false);
    }
}

// A button whose name is no index of what its handler touches changes nothing and says so once:
// no click, no tick, no sprite.
TEST(Decoration, ABadButtonNameChangesNothing) {
    struct Case {
        const char* button;
        const char* rename;
        const char* line;
    } cases[] = {
        {"Canvas/gridBtns/5", "x", "level5.decgridIn1: button name \"x\" is not an index"},
        {"Canvas/gridBtns/5", "9", "level5.decgridIn1: button 9 has no entry (9 there)"},
        {"Canvas/decGrids/grid3/1", "", "level5.changeDec4: button name \"\" is not an index"},
        {"Canvas/decGrids/grid3/1", "2", "level5.changeDec4: button 2 has no entry (2 there)"},
        {"Canvas/decGrids/grid0/1", "7", "level5.changeDec1: button 7 has no entry (2 there)"},
    };
    for (const Case& k : cases) {
        Cake s(std::nullopt);
        stageIn(s);
        // A button inside a grid needs its category opened first; the category buttons themselves
        // are ready after stageIn.
        bool grid = std::string(k.button).find("decGrids") != std::string::npos;
        if (grid) category(s, std::string(k.button).find("grid3") != std::string::npos ? 3 : 0);
        // Read after category, whose own press already plays a click.
        size_t clicks = s.c->clickSound->calls().size();
        int current = s.c->current;
        // Looked up before the rename, because the path holds the old name; the click then goes to
        // the object itself.
        rt::SceneObject& button = s.at(k.button);
        button.name = k.rename;
        s.f.clickUi(button);
        // Longer than the 0.35 s a good design press takes to ready the cone, so a late effect
        // would be caught as well.
        s.f.runSeconds(0.4);
        EXPECT_EQ(s.f.logCount(k.line), 1) << k.line;
        EXPECT_EQ(s.c->clickSound->calls().size(), clicks) << k.line;
        EXPECT_EQ(s.c->current, current) << k.line;
        EXPECT_FALSE(s.c->tickBtnDec->activeSelf()) << k.line;
        EXPECT_FALSE(s.c->cone->activeSelf()) << k.line;
        EXPECT_FALSE(s.at("dollCake/stickers/dec4").requirePart<rt::SpriteView>().enabled()) << k.line;
    }
}
