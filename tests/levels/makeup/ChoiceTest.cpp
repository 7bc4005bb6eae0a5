/*
 * Checks the steps before painting: choosing a girl, opening a category and pressing its buttons.
 * A choice copies the girl's layers, spot groups and finished looks into the controller's working
 * lists, which the later steps use. Opening a category resets the painting state, draws a burst
 * and brings in one grid while the others wait to the side. The tests step time past or into these
 * movements to see what two quick presses do to each other.
 */
#include <gtest/gtest.h>

#include "MakeUpFixture.h"
#include "platform/core/Random.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

// Where a girl who is not chosen ends up; the name "2" sends both girls here.
constexpr rt::Vec3 kAway{0.67f, -19.16f, 0};

struct Choice : ::testing::Test {
    MakeUp m;
    bool barTappable(int girl) {
        // Category 3 serves as a sample for the whole bar; no test here presses it.
        return m.categoryButton(girl, 3).requirePart<rt::UiImage>().raycastTarget();
    }
    // The place where an opened grid comes to rest. A waiting grid stands 80 units to the right of
    // it.
    rt::Vec3 anchor() { return m.at("Canvas/gridPos2").position(); }
};

} // namespace

TEST_F(Choice, AGirlButtonChoosesByItsName) {
    struct Case {
        const char* name;
        int selected;          // GirlSelected after, or -1: unchanged
        bool girl0Bar;         // bars after
        rt::Vec3 girl0, girl1; // places 0.6 s later
        bool copiesGirl1;
    };
    const Case cases[] = {
        {"0", 0, true, {0.07f, -3.21f, 0}, kAway, false},
        {"1", 1, false, kAway, {1.05f, -3.32f, 0}, true},
        {"2", 2, true, kAway, kAway, false},
        {"x", -1, true, {-4.5f, -3.2f, 0}, {4.5f, -3.2f, 0}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case needs a fresh scene, because a choice overwrites the working lists and moves
        // the girls.
        MakeUp s;
        // A layer shown before the press tells whether the reset ran.
        s.c->MakeUpFrontItems[2]->setActive(true);
        rt::SceneObject& button = s.at("Canvas/girlBtns/0");
        // The same button is renamed for each case, so that only its name can decide the outcome.
        button.name = k.name;
        s.f.clickUi(button);
        s.f.runSeconds(0.6);
        // For "x" the value stays 0, which looks the same as choosing girl 0. The layer shown
        // beforehand and the log line tell the two apart.
        EXPECT_EQ(s.c->GirlSelected, k.selected < 0 ? 0 : k.selected);
        EXPECT_EQ(s.c->gridBtns->activeSelf(), k.girl0Bar);
        EXPECT_EQ(s.c->gridBtns2->activeSelf(), !k.girl0Bar);
        EXPECT_EQ(s.at("girls/girl0").position(), k.girl0);
        EXPECT_EQ(s.at("girls/girl1").position(), k.girl1);
        // Only "1" copies girl 1's set. After "2" the working lists still hold girl 0's entries.
        EXPECT_EQ(s.c->MakeUpFrontItems[0].get(), &s.front(k.copiesGirl1 ? 1 : 0, 0));
        EXPECT_EQ(s.c->maskMakeUp[7].get(), &s.group(k.copiesGirl1 ? 1 : 0, 7));
        EXPECT_EQ(s.c->eyeClose.get(), k.copiesGirl1 ? s.c->eyeClose2.get() : s.c->eyeClose1.get());
        EXPECT_EQ(s.c->MakeUpFrontItems[2]->activeSelf(), k.selected < 0);
        EXPECT_EQ(s.f.logCount("level4: girl: button \"x\""), k.selected < 0 ? 1 : 0);
    }
}

TEST_F(Choice, ShorterGirlSetsCopyOnlyWhatTheyHold) {
    // With three front layers left, entries 0 to 2 come from girl 1 and entry 3 stays girl 0's.
    // The working list keeps its length of 8, so later indexes remain valid.
    m.c->MakeUpFrontItems2.resize(3);
    m.c->lashesBack2.resize(1);
    m.chooseGirl(1);
    EXPECT_EQ(m.c->MakeUpFrontItems.size(), 8u);
    EXPECT_EQ(m.c->MakeUpFrontItems[2].get(), &m.front(1, 2));
    EXPECT_EQ(m.c->MakeUpFrontItems[3].get(), &m.front(0, 3));
    EXPECT_EQ(m.c->MakeUpBackItems[7].get(), &m.back(1, 7));
    EXPECT_EQ(m.c->lashesBack[0], m.c->lashesBack2[0]);
    EXPECT_EQ(m.c->lashesBack[1], m.c->lashesBack1[1]);
    EXPECT_EQ(m.c->linerBack[1], m.c->linerBack2[1]);
}

TEST_F(Choice, ACategoryDrawsItsBurstAndItsGridEntersElasticallyWhileGirl0sBarWaits) {
    rt::seedRandom(7);
    // A second generator with the same seed foretells the draw. One more random draw before the
    // category press would shift the sequence and could change the pick.
    rt::Random expected(7);
    const int pick = expected.randomInt(0, 3);
    m.chooseGirl(0);
    m.f.clickUi(m.categoryButton(0, 4));
    EXPECT_EQ(m.c->explosion.get(), m.c->explosionN[pick].get());
    EXPECT_EQ(m.c->current, 4);
    EXPECT_FALSE(m.c->rays->activeSelf());
    EXPECT_TRUE(m.grid(4).activeSelf());
    EXPECT_FALSE(barTappable(0));
    m.f.runSeconds(0.6);
    // Half way the elastic curve has overshot the straight line's midpoint.
    EXPECT_NE(m.grid(4).position(), anchor());
    EXPECT_EQ(m.at("zoomInShadow").localScale(), rt::Vec3{});
    // Brings the time to 1.22 s after the press, when the grid has arrived and the bar is free
    // again.
    m.f.runSeconds(0.62);
    EXPECT_TRUE(barTappable(0));
    EXPECT_EQ(m.grid(4).position(), anchor());
    EXPECT_EQ(m.grid(3).position(), (anchor() + rt::Vec3{80, 0, 0}));
}

// Girl 1's bar takes the second press; the lock is always on girl 0's.
TEST_F(Choice, TwoOpeningsHalfASecondApartFreeTheLockedBarAtTheFirstOnesTime) {
    m.chooseGirl(1);
    m.f.clickUi(m.categoryButton(1, 0));
    m.f.runSeconds(0.5);
    m.f.clickUi(m.categoryButton(1, 1));
    EXPECT_EQ(m.c->current, 1);
    EXPECT_EQ(m.grid(0).position(), (anchor() + rt::Vec3{80, 0, 0}));
    EXPECT_FALSE(barTappable(0));
    // Now 1.2 s have passed since the first opening but only 0.7 s since the second, so the bar is
    // free while the second grid is still on its way.
    m.f.runSeconds(0.7);
    EXPECT_TRUE(barTappable(0));
    EXPECT_NE(m.grid(1).position(), anchor());
}

TEST_F(Choice, WithGirl1HerBarStaysTappableAndAQuickSecondOpeningLeavesTheFirstGridWaiting) {
    m.chooseGirl(1);
    m.f.clickUi(m.categoryButton(1, 0));
    EXPECT_TRUE(barTappable(1));
    m.f.runSeconds(0.2);
    m.f.clickUi(m.categoryButton(1, 2));
    // Long enough for both entrances to end. If the first one were still running, it would carry
    // grid 0 back to the anchor.
    m.f.runSeconds(1.5);
    EXPECT_EQ(m.grid(0).position(), (anchor() + rt::Vec3{80, 0, 0}));
    EXPECT_EQ(m.grid(2).position(), anchor());
}

TEST_F(Choice, ABurstListLeftEmptyKeepsTheBurstAndABadCategoryChangesNothing) {
    m.c->explosionN.clear();
    rt::EffectEmitter* before = m.c->explosion.get();
    m.f.clickUi(m.categoryButton(0, 0));
    EXPECT_EQ(m.c->explosion.get(), before);

    // Lets the first opening release the bar, so that a bar found locked at the end could only
    // come from the bad press.
    m.f.runSeconds(1.3);
    rt::SceneObject& bad = m.categoryButton(0, 6);
    bad.name = "9";
    const rt::Vec3 scale = bad.localScale();
    m.f.clickUi(bad);
    EXPECT_EQ(m.f.logCount("level4: category: button \"9\" is past the 8 entries"), 1);
    EXPECT_EQ(m.c->current, 0);
    EXPECT_EQ(bad.localScale(), scale);
    EXPECT_TRUE(barTappable(0));
}

TEST_F(Choice, APressedButtonGrowsOnceAndTheOneBeforeShrinksBack) {
    struct Step {
        std::function<rt::SceneObject&(MakeUp&)> button;
        rt::Vec3 cat0, cat1, item0; // scales after the press
    };
    const rt::Vec3 one{1, 1, 1}, grown{1.11f, 1.11f, 1.11f};
    // The steps share one scene, since each expected scale depends on the button pressed before.
    m.chooseGirl(0);
    const Step steps[] = {
        {[](MakeUp& s) -> rt::SceneObject& { return s.categoryButton(0, 0); }, grown, one, one},
        // The same button again: nothing grows, the counter is still zeroed.
        {[](MakeUp& s) -> rt::SceneObject& { return s.categoryButton(0, 0); }, grown, one, one},
        // A sibling: the first goes back to the sibling's size.
        {[](MakeUp& s) -> rt::SceneObject& { return s.categoryButton(0, 1); }, one, grown, one},
        {[](MakeUp& s) -> rt::SceneObject& { return s.item(1, 0); }, one, grown, grown},
        // Back on the bar after an item: its buttons grow and shrink among themselves.
        {[](MakeUp& s) -> rt::SceneObject& { return s.categoryButton(0, 0); }, grown, one, grown},
    };
    int n = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(n++);
        // A non-zero value before each press makes the reset visible, also when the same button is
        // pressed again.
        m.c->MaskCounter = 5;
        m.f.clickUi(st.button(m));
        // Outlasts the 1.2 s during which girl 0's bar is locked; a shorter wait would lose the
        // next press on it.
        m.f.runSeconds(1.3);
        EXPECT_EQ(m.c->MaskCounter, 0);
        EXPECT_EQ(m.categoryButton(0, 0).localScale(), st.cat0);
        EXPECT_EQ(m.categoryButton(0, 1).localScale(), st.cat1);
        EXPECT_EQ(m.item(1, 0).localScale(), st.item0);
    }
}

TEST_F(Choice, TheResetHidesSpotsAndFrontLayersAndParksTheListedToolsTwice) {
    m.chooseGirl(0);
    // The layers and the spot are set to the opposite of what the reset leaves, so that each check
    // below proves a change.
    m.c->maskMakeUp[3]->child(0).setActive(true);
    m.c->MakeUpFrontItems[3]->setActive(true);
    m.c->MakeUpBackItems[3]->setActive(false);
    m.c->eyeClose->setActive(true);
    rt::SceneObject& blush = m.brush("brushBlush");
    rt::SceneObject& lash = m.brush("brushLash");
    const rt::Vec3 lashAt = lash.position();
    m.c->resetMask();
    EXPECT_FALSE(m.c->maskMakeUp[3]->child(0).activeSelf());
    EXPECT_FALSE(m.c->MakeUpFrontItems[3]->activeSelf());
    EXPECT_TRUE(m.c->MakeUpBackItems[3]->activeSelf());
    EXPECT_FALSE(m.c->eyeClose->activeSelf());
    EXPECT_EQ(blush.position(), (rt::Vec3{0, -10, 1}));
    EXPECT_FALSE(m.c->statusSlider->object().activeSelf());
    // Moved away after the first parking, so its return can only come from the second one. The
    // lash brush is not among the parked tools and must stay where it was.
    blush.setPosition({3, 3, 0});
    m.f.runSeconds(0.32);
    EXPECT_EQ(blush.position(), (rt::Vec3{0, -10, 1}));
    EXPECT_EQ(lash.position(), lashAt);
}
