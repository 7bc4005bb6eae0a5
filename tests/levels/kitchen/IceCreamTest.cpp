/*
 * Plays the after-bake level5 chain from start to end for three fruits. A fixture builds the
 * objects by hand on top of Core, and the test then calls the controller's handlers directly: the
 * knife cuts a fruit, its pieces go into that fruit's machine, and the milk is poured over them.
 * Frames run only between these stages, to let delays and moves finish. The stages share the
 * knife, the milk and the controller's counters, so a fruit can start only after the one before it
 * has released them.
 */
#include <gtest/gtest.h>

#include "KitchenCore.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/behaviours/ShakePosition.h"

using namespace game;
using namespace game::test;

namespace {

// The after-bake "level5": three fruits with their pieces, arrows and machines, the knife and
// the milk. The begin brings the first fruit.
struct IceCream {
    // core is declared first because f and c are references into it and members are initialised in
    // the order of declaration. The key value 1 selects the second phase of level5.
    Core core{"level5", {{"Level5Cake", 1}}};
    rt::test::SceneFixture& f = core.f;
    Level3N& c = *core.c;
    std::vector<rt::SceneObject*> zones;

    IceCream() {
        for (int i = 0; i < 3; ++i) {
            // The order of children matters: the pieces are child 0 and the arrows child 1, as the
            // test and arrow() expect.
            auto fruit = f.object("fruit");
            auto pieces = f.object("pieces", &fruit.object());
            auto arrows = f.object("arrows", &fruit.object());
            for (int p = 0; p < 3; ++p) {
                auto piece = f.object("piece", &pieces.object());
                piece.with<rt::HitBox>()
                    .with<HeartBeatAnimationEffect>()
                    .with<Drage3>()
                    .with<rt::SpriteView>();
                // The pieces start switched off, so finding them on later shows that the cut armed
                // them.
                piece->requirePart<rt::HitBox>().setEnabled(false);
                f.object("arrow", &arrows.object()).with<rt::SpriteView>();
            }
            c.FruitList.push_back(&fruit.object());
            auto machine = f.object("machine");
            // Five parts put the milk sprite at child 4. Pieces are added after them and leave
            // that index alone.
            for (int k = 0; k < 5; ++k) f.object("part", &machine.object()).with<rt::SpriteView>();
            c.FruitMachines.push_back(&machine.object());
            auto zone = f.object("zone");
            zone.with<rt::HitBox>();
            zones.push_back(&zone.object());
        }
        auto knife = f.object("knifeTool");
        knife.with<rt::HitBox>().with<ScaleHelper2>().with<Drage3>();
        c.Knife = &knife.object();
        auto milk = f.object("milk2");
        milk.with<rt::HitBox>().with<ShakePosition>().with<Drage3>();
        f.object("stream", &milk.object()).with<rt::EffectEmitter>();
        milk->setActive(false);
        milk->requirePart<rt::HitBox>().setEnabled(false);
        c.Milk = &milk.object();
        // A sprite made just for this lets a turned arrow be told from one that still has its
        // first sprite.
        c.yellowArrow = rt::makeRectSprite({1, 1, 0, 1}, 2, 2);
        f.fillRefs(c);
        c.M3Button->setActive(false);
        // The first frame comes last, because the controller's begin already uses the lists and
        // tools set above.
        f.run(1);
    }
    rt::SpriteView& arrow(int fruit, int i) {
        return c.FruitList[fruit]->child(1).child(i).requirePart<rt::SpriteView>();
    }
};

} // namespace

TEST(IceCream, ThreeFruitsEachCutIntoThreePiecesAndMilkedBringTheMachine) {
    IceCream t;
    Level3N& c = t.c;
    struct ArrowCheck {
        int step;
        int arrow;
        bool turned;
    };
    // Each arrow is checked one step before its turn and on it, so a turn that came early would
    // fail as well as a late one.
    const ArrowCheck arrowChecks[] = {{82, 0, false}, {83, 0, true},   {164, 1, false},
                                      {165, 1, true}, {242, 2, false}, {243, 2, true}};
    for (int fruit = 0; fruit < 3; ++fruit) {
        EXPECT_FALSE(c.Knife->requirePart<Drage3>().isStop) << fruit;
        int steps = 0;
        // A handler call is one step and no frames pass here, so the count depends on the handler
        // alone. The limit ends the loop if the zone never switches off.
        while (t.zones[fruit]->requirePart<rt::HitBox>().enabled() && steps < 1000) {
            c.fruitCollider2(*c.Knife, *t.zones[fruit]);
            ++steps;
            // The arrows turn at 83, 165 and 243 steps.
            for (auto [at, i, turned] : arrowChecks) {
                if (steps == at) {
                    EXPECT_EQ(t.arrow(fruit, i).sprite() == c.yellowArrow, turned) << at;
                }
            }
        }
        EXPECT_EQ(steps, 245) << fruit;
        EXPECT_TRUE(c.Knife->requirePart<Drage3>().isStop);
        rt::SceneObject& machine = *c.FruitMachines[fruit];
        rt::SceneObject& pieces = c.FruitList[fruit]->child(0);
        for (int p = 0; p < 3; ++p) {
            // It is child 0 each time because fruitIn2 moves the piece to the machine and the next
            // one takes its place. Three pieces join the five parts, which gives the 8 children
            // below.
            EXPECT_TRUE(pieces.child(0).requirePart<rt::HitBox>().enabled());
            c.fruitIn2(pieces.child(0), machine);
        }
        EXPECT_EQ(machine.childCount(), 8);
        // The milk is still off at 0.28 s and on at 0.32 s, which brackets a wait of 0.3 s.
        t.f.runSeconds(0.28);
        EXPECT_FALSE(c.Milk->requirePart<rt::HitBox>().enabled()) << fruit;
        t.f.runSeconds(0.04);
        EXPECT_TRUE(c.Milk->activeSelf());
        EXPECT_TRUE(c.Milk->requirePart<rt::HitBox>().enabled()) << fruit;
        EXPECT_EQ(c.sliceCounter, 0);
        steps = 0;
        while (c.Milk->requirePart<rt::HitBox>().enabled() && steps < 1000) {
            c.MilkCollider2(*c.Milk, machine);
            ++steps;
        }
        EXPECT_EQ(steps, 491) << fruit;
        EXPECT_EQ(machine.child(4).requirePart<rt::SpriteView>().color(), (rt::Color{1, 1, 1, 1}));
        EXPECT_EQ(c.counter, fruit + 1);
        // The button stays hidden after the first two fruits and appears with the third.
        EXPECT_EQ(c.M3Button->activeSelf(), fruit == 2) << fruit;
        // This gives the next fruit time to arrive and the knife time to be released, which the
        // check at the top of the loop requires.
        t.f.runSeconds(1.1);
    }
    EXPECT_EQ(c.machineParent->localPosition(), (rt::Vec3{0, 0, 0}));
}
