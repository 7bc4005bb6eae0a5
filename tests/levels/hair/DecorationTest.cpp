/*
 * Plays the salon's decoration stage up to the level-up panel. The decGridCome routine brings in
 * the category bar; a click on a category slides its grid in and parks the others, and a click on
 * an item uses the button's name as an index into that slot's pictures. Both clicks write to
 * current, which holds the category first and the item's index afterwards, so it has to be read
 * right after the click in question. The closing tests cover the two ways to the panel and a full
 * run from styling to the verdict.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

using namespace game;
using namespace game::test;

namespace {

// The reference bar is taken from s, so s has to be declared first.
struct Decoration : ::testing::Test {
    Salon s;
    rt::SceneObject& bar = *s.c->gridBtns;

    rt::SceneObject& grid(int i) { return *s.c->decGrids.at(i); }
    rt::SceneObject& item(int grid, const std::string& name) {
        return s.at("Canvas/decGrids/grid" + std::to_string(grid) + "/" + name);
    }
    // Both resting places are measured from the anchor gridPos2: 10 units to its left when parked,
    // 1.8 to its right when chosen.
    float parkedX() { return s.c->gridPos2->position().x - 10; }
    float chosenX() { return s.c->gridPos2->position().x + 1.8f; }
    // Starts the routine directly instead of through a button. The 0.55 s cover its opening delay
    // of 0.1 s and the bar's move.
    void arrive() {
        s.c->startRoutineByName("decGridCome");
        s.f.runSeconds(0.55);
    }
    // The category's grid brought in, so that its buttons are on the screen.
    void choose(int category) {
        s.f.clickUi(s.at("Canvas/gridBtns/" + std::to_string(category)));
        s.f.runSeconds(0.55);
    }
    rt::SpriteView& slot(int n) {
        // Slots are numbered from 1 like the dec fields, hence n - 1: slot(1) is dec1.
        rt::SceneObject* slots[] = {&*s.c->dec1, &*s.c->dec2, &*s.c->dec3, &*s.c->dec4, &*s.c->dec5,
                                    &*s.c->dec6, &*s.c->dec7, &*s.c->dec8, &*s.c->dec9};
        return slots[n - 1]->requirePart<rt::SpriteView>();
    }
    // A UI element that only names an index: pressed, it is the selected object.
    rt::SceneObject& namedElement(const std::string& name) {
        // The element carries text but no UiImage, so the accessory handler finds no picture on
        // it. A handler called after the click reads this object's name as its index.
        rt::SceneObject& o = s.f.object(name, &s.at("Canvas")).at({0, -3, 0});
        o.addPart<rt::UiRect>().setSize({1, 1});
        o.addPart<rt::UiText>();
        s.f.run(1);
        return o;
    }
};

} // namespace

TEST_F(Decoration, TheStageArrivesAndTheChosenGridReplacesItsOwnMoveOut) {
    float barY = bar.position().y;
    s.c->startRoutineByName("decGridCome");
    s.f.runSeconds(0.05);
    EXPECT_EQ(rt::countTweens(bar), 0) << "0.1 s first";
    s.f.runSeconds(0.5);
    EXPECT_FLOAT_EQ(bar.position().x, s.c->gridPos1->position().x + 0.9f);
    EXPECT_FLOAT_EQ(bar.position().y, s.c->gridPos1->position().y);
    EXPECT_NE(bar.position().y, barY + 1) << "the anchor's y";
    for (const auto& g : s.c->decGrids) EXPECT_FLOAT_EQ(g->position().x, parkedX());

    // Clicking 2 twice is the interesting case: every grid is sent out and the chosen one is then
    // brought in, so the grid already on show must end where it was. The click on 5 then has to
    // park grid 2.
    for (int chosen : {2, 2, 5}) {
        s.f.clickUi(s.at("Canvas/gridBtns/" + std::to_string(chosen)));
        s.f.runSeconds(0.55);
        EXPECT_EQ(s.c->current, chosen);
        for (int g = 0; g < 10; ++g)
            EXPECT_FLOAT_EQ(grid(g).position().x, g == chosen ? chosenX() : parkedX()) << chosen << " " << g;
    }
    // A repeated choice is handled in full each time, so category 2 is logged twice.
    EXPECT_EQ(s.f.logCount("currentvalue2"), 2);
    EXPECT_EQ(s.f.logCount("currentvalue5"), 1);
}

TEST_F(Decoration, AnItemPutsItsPictureOnItsSlotAndSomeSlotsShowTheTick) {
    arrive();
    for (int member = 1; member <= 9; ++member) {
        SCOPED_TRACE(member);
        choose(member - 1);
        // Hidden by hand before every item, so that a visible tick afterwards can be credited to
        // this click.
        s.c->tickBtnDec->setActive(false);
        s.f.clickUi(item(member - 1, "1"));
        std::vector<rt::SpritePtr>* pictures[] = {&s.c->decSprites1, &s.c->decSprites2, &s.c->decSprites3,
                                                  &s.c->decSprites4, &s.c->decSprites5, &s.c->decSprites6,
                                                  &s.c->decSprites7, &s.c->decSprites8, &s.c->decSprites9};
        EXPECT_EQ(slot(member).sprite(), pictures[member - 1]->at(1));
        EXPECT_TRUE(slot(member).enabled());
        // The item's index has replaced the category in current. For member 5, it was 4 after
        // choose and is 1 now.
        EXPECT_EQ(s.c->current, 1);
        EXPECT_EQ(s.c->explosion->object().position(), slot(member).object().position());
        EXPECT_TRUE(s.c->explosion->isPlaying());
        EXPECT_TRUE(s.c->decApplySound->isPlaying());
        EXPECT_TRUE(s.c->completion->isPlaying());
        // Slots 2, 5 and 8 apply their picture like the others but leave the tick hidden.
        bool ticks = member != 2 && member != 5 && member != 8;
        EXPECT_EQ(s.c->tickBtnDec->activeSelf(), ticks);
    }
    // A second item of the same grid replaces the first.
    choose(0);
    s.f.clickUi(item(0, "0"));
    EXPECT_EQ(slot(1).sprite(), s.c->decSprites1.at(0));
}

TEST_F(Decoration, AnAccessoryShowsItsOwnPictureAndOneWithoutAPictureShowsNothing) {
    arrive();
    choose(9);
    rt::SceneObject& acc = item(9, "acc1");
    rt::SpriteView& hairDec = s.c->hairDec->requirePart<rt::SpriteView>();
    s.f.clickUi(acc);
    EXPECT_EQ(hairDec.sprite(), acc.requirePart<rt::UiImage>().sprite());
    EXPECT_TRUE(hairDec.enabled());
    EXPECT_TRUE(s.c->tickBtnDec->activeSelf());
    EXPECT_EQ(s.c->explosion->object().position(), s.c->hairDec->position());

    // Tick and sound are reset, so the checks below show the effect of the second call and not
    // what the first left behind.
    s.c->tickBtnDec->setActive(false);
    s.c->decApplySound->stop();
    s.f.clickUi(namedElement("textOnly"));
    // Called directly, as the element has no handler of its own; the click before it made it the
    // selected object.
    s.c->changeHairAccessory();
    // Without a picture, the slot's sprite is cleared, but the renderer, the sound and the tick
    // behave as for any accessory. The log line is the one difference to notice.
    EXPECT_EQ(hairDec.sprite(), nullptr);
    EXPECT_TRUE(hairDec.enabled());
    EXPECT_TRUE(s.c->decApplySound->isPlaying());
    EXPECT_TRUE(s.c->tickBtnDec->activeSelf());
    EXPECT_EQ(s.f.logCount("level1: the accessory button has no picture"), 1);
}

// A button whose name is no entry of what its handler reads changes nothing; the category's
// click still sounds.
TEST_F(Decoration, ABadButtonNameAppliesNothingAndSaysSo) {
    // With nothing selected yet, the handler has no name to read; it logs that and returns.
    s.c->decgridIn1(); // before any UI press
    EXPECT_EQ(s.f.logCount("level1.decgridIn1: no button pressed"), 1);
    arrive();
    choose(3);
    rt::SpritePtr slotBefore = slot(1).sprite();
    struct Case {
        const char* name;
        const char* line;
    } cases[] = {
        {"x", "button name \"x\" is not an index"},
        {"-1", "button name \"-1\" is not an index"},
        {"10", "button 10 has no entry (10 there)"},
        {"2", "button 2 has no entry (2 there)"},
    };
    // The first three names go to the category handler, where 10 is one past grids 0 to 9. The
    // name 2 would be a valid category, so it goes to changeDec1, whose list ends at index 1.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        s.f.clickUi(namedElement(k.name));
        // Silenced after the click and before the handler, so a sound that is playing afterwards
        // came from the handler.
        s.c->clickSound->stop();
        s.c->decApplySound->stop();
        // Counted after the click, so whatever the click itself logged is left out of the expected
        // single line.
        int lines = static_cast<int>(s.f.log().size());
        bool category = std::string(k.name) != "2";
        if (category)
            s.c->decgridIn1();
        else
            s.c->changeDec1();
        EXPECT_EQ(static_cast<int>(s.f.log().size()), lines + 1);
        EXPECT_TRUE(s.f.logHas(k.line));
        EXPECT_EQ(s.c->clickSound->isPlaying(), category);
        EXPECT_FALSE(s.c->decApplySound->isPlaying());
        EXPECT_EQ(s.c->current, 3);
        EXPECT_EQ(slot(1).sprite(), slotBefore);
        // Long enough for a wrongly started slide to finish, which would show as grid 3 leaving
        // its place.
        s.f.runSeconds(0.6);
        EXPECT_FLOAT_EQ(grid(3).position().x, chosenX());
    }
}

TEST_F(Decoration, TheClosingTimelineHidesTheTickSendsTheStageOutAndEndsInThePanel) {
    arrive();
    s.c->tickBtnDec->setActive(true);
    s.f.clickUi(s.at("Canvas/gridBtns/done"));
    // The tick is hidden 0.1 s after the press; this check and the next one enclose that moment.
    s.f.runSeconds(0.05);
    EXPECT_TRUE(s.c->tickBtnDec->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_FALSE(s.c->tickBtnDec->activeSelf());
    s.f.runSeconds(0.4);
    // The bar leaves to 10 units left of its own anchor, and the grids return to their parked
    // place.
    EXPECT_FLOAT_EQ(bar.position().x, s.c->gridPos1->position().x - 10);
    for (const auto& g : s.c->decGrids) EXPECT_FLOAT_EQ(g->position().x, parkedX());
    s.f.runSeconds(0.3); // 0.85 s
    EXPECT_FALSE(s.c->explosion->isPlaying());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->explosion->isPlaying());
    EXPECT_TRUE(s.c->completion->isPlaying());
    // The waits so far add up to 3.35 s. The panel must still be hidden here and visible 0.1 s
    // later.
    s.f.runSeconds(2.4); // 3.35 s
    EXPECT_FALSE(s.c->levelUp->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->levelUp->activeSelf());
}

TEST_F(Decoration, TheFinishingTickLocksFourToolsAndShowsThePanel) {
    s.toStyling();
    // Locks just the four tools listed first. The others keep their hit box and drag, as the
    // second loop confirms.
    s.c->tickPress1();
    for (const char* name : {"straightner", "curler", "grower", "scissor"}) {
        rt::SceneObject& tool = s.tool(name);
        EXPECT_FALSE(tool.requirePart<rt::HitBox>().enabled()) << name;
        EXPECT_TRUE(s.dragOf(tool).isStop) << name;
    }
    for (const char* name : {"straightner2", "curler2", "curler3", "0", "4"}) {
        rt::SceneObject& tool = s.tool(name);
        EXPECT_TRUE(tool.requirePart<rt::HitBox>().enabled() && !s.dragOf(tool).isStop) << name;
    }
    // The panel comes 1.5 s after the press, between the checks at 1.45 s and 1.55 s.
    s.f.runSeconds(1.45);
    EXPECT_FALSE(s.c->levelUp->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->levelUp->activeSelf());
}

// The sample's own steps after the wash chain, as its input script plays them.
TEST(SalonSample, TheStylingDecorationAndVerdictOfTheScriptLeaveTheSalonSo) {
    Salon s;
    // toStyling leaves the scene ready for the scissor. The tools are then used in the order in
    // which each one's turn comes, and the pauses let one step finish before the next tool is
    // taken.
    s.toStyling();
    s.useOn(s.tool("scissor"), {&s.cutSpot(0), &s.cutSpot(1)});
    s.f.runSeconds(1.5);
    s.useOn(s.tool("grower"), {&s.cutSpot(0), &s.cutSpot(1)});
    s.f.runSeconds(1.5);
    s.useOn(s.tool("straightner"), {&s.styleSpot(0), &s.styleSpot(1), &s.styleSpot(2)});
    s.f.runSeconds(1.8);
    s.useOn(s.tool("4"), {&s.styleSpot(0), &s.styleSpot(1), &s.styleSpot(2)});
    s.f.runSeconds(1.3);
    s.f.clickUi(s.at("Canvas/gridTools1/decorate"));
    s.f.runSeconds(1);
    s.f.clickUi(s.at("Canvas/gridBtns/0"));
    s.f.runSeconds(1);
    s.f.clickUi(s.at("Canvas/decGrids/grid0/0"));
    s.f.runSeconds(1);
    s.f.clickUi(s.at("Canvas/gridBtns/9"));
    s.f.runSeconds(1);
    rt::SceneObject& accessory = s.at("Canvas/decGrids/grid9/acc0");
    s.f.clickUi(accessory);
    s.f.runSeconds(1);
    // Unlike the two timelines above, this tick shows the panel at once, as the check without any
    // wait demands.
    s.f.clickUi(s.at("Canvas/tickBtnDec"));

    EXPECT_EQ(s.c->hairType, 1);
    EXPECT_EQ(s.c->colorCount, 4);
    EXPECT_TRUE(s.c->isScissorTurn);
    EXPECT_EQ(s.c->dec1->requirePart<rt::SpriteView>().sprite(), s.c->decSprites1.at(0));
    EXPECT_EQ(s.c->hairDec->requirePart<rt::SpriteView>().sprite(),
              accessory.requirePart<rt::UiImage>().sprite());
    EXPECT_TRUE(s.c->levelUp->activeSelf());
    EXPECT_EQ(s.storedCoins(), 5);
    // The adLoadBg object follows 1 s after the tick, between the checks at 0.95 s and 1.05 s.
    s.f.runSeconds(0.95);
    EXPECT_FALSE(s.c->adLoadBg->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->adLoadBg->activeSelf());
}
