/*
 * Checks the level3 steps that cut fruit, gather the pieces, pour milk, choose a colour and fill
 * the bowls. A test loads the sample scene afresh through Kitchen, then either runs frames and
 * lets the overlap drive the controller, or calls a collider handler directly, one call standing
 * for one physics step. The steps share the controller's counter and its status bar, so several
 * tests preset these two to begin in the middle of the chain. The small helpers reach scene
 * objects by child index, which ties the tests to the order of children in the scene.
 */
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "platform/core/Random.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ShakePosition.h"

using namespace game;
using namespace game::test;

namespace {

// A fruit's children are found by position: 0 holds the pieces, 1 holds the arrows and 2 is the
// zone the knife must cover.
rt::SceneObject& fruit(Kitchen& k, int i) {
    return *k.c->FruitList[i];
}

rt::SceneObject& zone(Kitchen& k, int i) {
    return fruit(k, i).child(2);
}

// The jug is the machine's first child, and its own child 4 carries the milk sprite that the fade
// test reads.
rt::SceneObject& jug(Kitchen& k) {
    return k.c->GranderMachine->child(0);
}

bool yellow(Kitchen& k, int fruitIndex, int arrow) {
    return fruit(k, fruitIndex).child(1).child(arrow).requirePart<rt::SpriteView>().sprite() ==
           k.c->yellowArrow;
}

// The first fruit in and the knife held over its zone.
void knifeOnFirstFruit(Kitchen& k) {
    // The wait lets the fruit finish moving in before its zone's position is read. The knife is
    // placed once and does not follow, so a fruit still on its way would leave it behind.
    k.c->ShowFruit();
    k.f.runSeconds(1.1);
    k.c->Knife->setPosition(zone(k, 0).position());
}

} // namespace

TEST(Knife, TheArrowsTurnAt83_165And243StepsAndTheCutComesAt245) {
    Kitchen k("level3");
    knifeOnFirstFruit(k);
    // runUntil gives the frames since the previous check, so the results are summed into totals
    // from the moment the knife was placed: 83, then 82 more for 165, 78 more for 243 and 2 more
    // for 245.
    const int arrow0 = k.runUntil([&] { return yellow(k, 0, 0); });
    const int arrow1 = arrow0 + k.runUntil([&] { return yellow(k, 0, 1); });
    const int arrow2 = arrow1 + k.runUntil([&] { return yellow(k, 0, 2); });
    const int cut = arrow2 + k.runUntil([&] { return k.c->counter == 1; });
    EXPECT_EQ(arrow0, 83);
    EXPECT_EQ(arrow1, 165);
    EXPECT_EQ(arrow2, 243);
    EXPECT_EQ(cut, 245);
    // The cut also hides the arrows, switches the zone off so that it cannot be cut again, and
    // empties the bar for the next fruit.
    EXPECT_FALSE(fruit(k, 0).child(1).activeSelf());
    EXPECT_FALSE(zone(k, 0).requirePart<rt::HitBox>().enabled());
    EXPECT_EQ(k.c->statusSlider->value(), 0);
    // After 1.1 s the cut fruit has reached its resting place and the second fruit has come in.
    k.f.runSeconds(1.1);
    EXPECT_EQ(fruit(k, 0).localPosition(), (rt::Vec3{0.4f, 1.9f, 0}));
    EXPECT_EQ(fruit(k, 1).localPosition(), (rt::Vec3{-0.13f, 0.83f, 0}));
}

// Each slice moves by its own draw, x then y, slice by slice.
TEST(Knife, TheCutScattersEachSliceByItsOwnDraw) {
    Kitchen k("level3");
    rt::SceneObject& z = zone(k, 0);
    // The positions are copied before the cut, because the handler moves the slices themselves.
    std::vector<rt::Vec3> before;
    for (rt::SceneObject* s : z.children()) before.push_back(s->localPosition());
    // At 0.977 the bar is one call short of full, so the single call below completes the cut
    // without 244 calls before it.
    k.c->statusSlider->setValue(0.977f);
    rt::seedRandom(7);
    k.c->fruitCollider(*k.c->Knife, z);
    ASSERT_EQ(k.c->counter, 1);
    // The same seed is set again, so the draws made here repeat the handler's numbers as long as
    // they come in the same order and with the same ranges. A new random draw in the handler ahead
    // of the slices would shift all these expectations.
    rt::seedRandom(7);
    // The completion draws its burst and its praise first.
    rt::randomInt(0, static_cast<int>(k.c->fullEffect.size()));
    // A slice that stood at x = 1 and drew dx = -0.2 must end at x = 0.8. Two separate statements
    // keep the x draw ahead of the y draw.
    for (size_t i = 0; i < before.size(); ++i) {
        const float dx = rt::randomFloat(-0.4f, -0.1f);
        const float dy = rt::randomFloat(-0.4f, 0.2f);
        EXPECT_EQ(z.child(static_cast<int>(i)).localPosition(), (before[i] + rt::Vec3{dx, dy, 0})) << i;
    }
}

TEST(Knife, TheSecondFruitBringsTheBlenderAndLeavesTheCountAtOne) {
    Kitchen k("level3");
    k.c->ShowFruit();
    k.c->statusSlider->setValue(0.977f);
    k.c->fruitCollider(*k.c->Knife, zone(k, 0));
    // The first cut emptied the bar, so it has to be raised again for the second fruit to be cut
    // in one call.
    k.c->statusSlider->setValue(0.977f);
    k.c->fruitCollider(*k.c->Knife, zone(k, 1));
    // The first cut raises the count to 1 and the second does not raise it to 2. The piece test
    // below starts from this same value.
    EXPECT_EQ(k.c->counter, 1);
    EXPECT_TRUE(k.locked(*k.c->Knife));
    for (int f = 0; f < 2; ++f)
        for (int p = 0; p < 3; ++p)
            EXPECT_TRUE(fruit(k, f).child(0).child(p).requirePart<rt::HitBox>().enabled()) << f << p;
    k.f.runSeconds(1.1);
    EXPECT_EQ(k.c->GranderMachine->localPosition(), (rt::Vec3{-4.38f, -1.93f, 0}));
}

// Six pieces dropped 0.1 s apart complete 0.3 s after the last; a seventh only counts.
TEST(Pieces, TheSixthPieceCompletesThreeTenthsAfterItsDrop) {
    Kitchen k("level3");
    // This is the count that two cut fruits leave behind, so the cutting itself can be skipped.
    k.c->counter = 1;
    // The pieces are gathered first because fruitIn moves a piece under the jug, which would
    // change the list of children while it was being walked.
    std::vector<rt::SceneObject*> pieces;
    for (int f = 0; f < 2; ++f)
        for (rt::SceneObject* p : fruit(k, f).child(0).children()) pieces.push_back(p);
    for (rt::SceneObject* p : pieces) {
        rt::SceneObject& piece = *p;
        k.c->fruitIn(piece, jug(k));
        EXPECT_EQ(piece.parent(), &jug(k));
        EXPECT_TRUE(k.locked(piece));
        EXPECT_EQ(piece.requirePart<rt::SpriteView>().sortingOrder(), 3);
        k.f.runSeconds(0.1);
    }
    // The loop has already run 0.1 s past the sixth drop. The milk is still off here and at 0.25
    // s, and on at 0.35 s, which brackets the 0.3 s wait.
    EXPECT_FALSE(k.c->Milk->requirePart<rt::HitBox>().enabled());
    k.f.runSeconds(0.15);
    EXPECT_FALSE(k.c->Milk->requirePart<rt::HitBox>().enabled());
    k.f.runSeconds(0.1);
    EXPECT_TRUE(k.c->Milk->requirePart<rt::HitBox>().enabled());
    EXPECT_TRUE(k.c->Milk->requirePart<ShakePosition>().enabled());
    // Completion returns the count to 0 for the next step, and the single log line shows that the
    // ending ran once for the six pieces.
    EXPECT_EQ(k.c->counter, 0);
    EXPECT_EQ(k.f.logCount("Level3N: Waitt done"), 1);
}

TEST(Jug, TheMilkFadesInWithTheBarAndEndsWhite) {
    Kitchen k("level3");
    rt::SpriteView& milk = jug(k).child(4).requirePart<rt::SpriteView>();
    const rt::Color start = milk.color();
    int steps = 0;
    // The limit of 1000 turns a fade that never completes into a failed count instead of an
    // endless loop.
    while (!k.locked(*k.c->Milk) && steps < 1000) {
        if (steps == 100) {
            EXPECT_FLOAT_EQ(milk.color().a, k.c->statusSlider->value());
            EXPECT_EQ(milk.color().r, start.r);
        }
        // The hit box is switched on before the call, so when the loop finds the milk locked, it
        // was this call that locked it.
        k.c->Milk->requirePart<rt::HitBox>().setEnabled(true);
        k.c->MilkCollider(*k.c->Milk, jug(k));
        ++steps;
    }
    EXPECT_EQ(steps, 491);
    EXPECT_EQ(milk.color(), (rt::Color{1, 1, 1, 1}));
    EXPECT_EQ(k.c->statusSlider->value(), 0);
}

TEST(Jug, ASecondColourChosenLaterWins) {
    Kitchen k("level3");
    auto fill = [&](rt::SceneObject& item) {
        // 245 calls are enough for one fill. The count of two log lines below shows that neither
        // run of calls completes twice.
        for (int i = 0; i < 245; ++i) k.c->colorCollider(item);
    };
    fill(k.c->colors->child(2));
    EXPECT_EQ(k.c->colorNumber, 2);
    EXPECT_TRUE(k.c->colorDone->activeSelf());
    fill(k.c->colors->child(1));
    EXPECT_EQ(k.c->colorNumber, 1);
    EXPECT_EQ(k.f.logCount("Level3N: colorCollider done"), 2);
    // The colour is applied to the pillars only here, from the last number chosen: image 1,
    // although colour 2 was filled first.
    k.c->AfterColor();
    EXPECT_FALSE(k.c->colorDone->activeSelf());
    EXPECT_TRUE(k.c->machineButton->activeSelf());
    const rt::SpritePtr& pillar = k.c->pillarsImages[1];
    for (rt::SceneObject* p : k.c->PillarParent->children())
        EXPECT_EQ(p->requirePart<rt::SpriteView>().sprite(), pillar);
    EXPECT_EQ(k.c->ExtraPillar->requirePart<rt::SpriteView>().sprite(), pillar);
}

// An item whose name indexes no pillar or no colour layer fills nothing and chooses nothing.
TEST(Jug, AColourItemWithABadNameDoesNothing) {
    Kitchen k("level3");
    // With one image removed, indexes 0 and 1 remain, so the name "2" is just past the end. The
    // other names cover text, a negative number and a signed form that a lenient parser such as
    // std::stoi would read as 1.
    k.c->pillarsImages.pop_back();
    ASSERT_EQ(k.c->pillarsImages.size(), 2u);
    for (const char* name : {"x", "-1", "2", "+1"}) {
        rt::SceneObject& item = k.c->colors->child(0);
        item.name = name;
        k.c->statusSlider->setValue(0.5f);
        k.c->colorNumber = 0;
        // A refused item still writes one log line, so the log must grow by exactly one while the
        // bar and the water sound stay untouched.
        const int lines = static_cast<int>(k.f.log().size());
        k.c->colorCollider(item);
        EXPECT_EQ(k.c->statusSlider->value(), 0.5f) << name;
        EXPECT_EQ(k.c->waterSound->calls().size(), 0u) << name;
        EXPECT_EQ(static_cast<int>(k.f.log().size()), lines + 1) << name;
    }
}

TEST(Jug, ABowlIsFullByItsJuicesScaleWhateverTheBarShows) {
    Kitchen k("level3");
    rt::SceneObject& bowl = *k.c->redBowl2;
    // A bar this close to full would end the step at once if the handler judged by it. The 238
    // calls still needed show that it does not.
    k.c->statusSlider->setValue(0.98f);
    int steps = 0;
    while (bowl.requirePart<rt::HitBox>().enabled() && steps < 1000) {
        k.c->RedBowlCollider2(jug(k), bowl);
        ++steps;
    }
    EXPECT_EQ(steps, 238);
    EXPECT_EQ(k.c->counter, 1);
    k.c->statusSlider->setValue(0);
    rt::SceneObject& second = *k.c->redBowl3;
    while (second.requirePart<rt::HitBox>().enabled()) k.c->RedBowlCollider2(jug(k), second);
    // The first bowl raises the count to 1. The second completes the pair, returns the count to 0,
    // locks the jug and logs the ending once.
    EXPECT_EQ(k.c->counter, 0);
    EXPECT_TRUE(k.locked(jug(k)));
    EXPECT_EQ(k.f.logCount("Level3N: RedBowlCollider2 done"), 1);
}
