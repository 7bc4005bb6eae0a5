/*
 * Checks the topping steps of "level4": picking lipstick and eye shadow, dropping fruit, mixing
 * palette colours and laying the palette on the cake. Toppings wires both controllers to a small
 * cake whose parts are found by child index, so the order in which they are created matters. Picks
 * go through a clicked button followed by the handler, while the fruit and palette steps call the
 * controller directly. Several results arrive from routines, so those tests let seconds pass
 * before they look.
 */
#include <gtest/gtest.h>

#include "KitchenCore.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// "level4" with both controllers, the cake laid out as the toppings and the decoration use it.
struct Toppings {
    Core core{"level4", {{"Level2Cake", 1}}};
    rt::test::SceneFixture& f = core.f;
    Level3N& c = *core.c;
    Level4N* second = nullptr;
    rt::SceneObject* canvas = nullptr;

    Toppings() {
        second = &f.object("second").with<Level4N>().part();
        auto cake = f.object("cake");
        // Five parts, six tops under part 1 and nine decorations under top 5. The palette test
        // reaches as far as child(1).child(5).child(8), the last of these.
        for (int i = 0; i < 5; ++i) f.object("part", &cake.object()).with<rt::SpriteView>();
        for (int i = 0; i < 6; ++i) f.object("top", &cake->child(1)).with<rt::SpriteView>();
        for (int i = 0; i < 9; ++i) f.object("deco", &cake->child(1).child(5)).with<rt::SpriteView>();
        second->cake = &cake.object();
        f.fillRefs(*second);
        for (Level3N::ObjectRef Level3N::*item :
             {&Level3N::LipstickObj, &Level3N::EyeShadow, &Level3N::pallet}) {
            auto o = f.object("item");
            o.with<rt::SpriteView>().with<rt::HitBox>().with<ScaleHelper2>().with<Drage3>();
            c.*item = &o.object();
        }
        c.LipstickImages = {rt::makeRectSprite({1, 0, 0, 1}, 4, 4), rt::makeRectSprite({0, 1, 0, 1}, 4, 4)};
        // Both grids share the same two images, which is why the grid test can compare either
        // display with LipstickImages.
        c.EyeShadowImages = c.LipstickImages;
        auto temp = f.object("tempDeco");
        temp.with<rt::SpriteView>();
        c.tempDeco = &temp.object();
        c.LipstickObj->setPosition({2, -1, 0});
        canvas = &f.object("Canvas").object();
        canvas->addPart<rt::UiCanvas>();
        f.fillRefs(c);
        f.run(1);
    }
    // The handler takes no argument, so the click has to come first: the button's name is what
    // tells one pick from another.
    void press(const char* name, void (Level3N::*handler)()) {
        auto button = f.object(name, canvas).at({0, -3, 0});
        button.with<rt::UiRect>()->setSize({1, 1});
        button.with<rt::UiImage>();
        button.with<rt::UiButton>();
        f.clickUi(button);
        (c.*handler)();
        // Each button is made at the same place, so the old one is hidden to keep it from taking
        // the next click.
        button->setActive(false);
    }
    // A colour target of four layers, the chosen one clear.
    rt::SceneObject& colourTarget() {
        auto target = f.object("target");
        for (int i = 0; i < 4; ++i) f.object("layer", &target.object()).with<rt::SpriteView>();
        return target.object();
    }
    rt::SceneObject& colourItem(const char* name) {
        auto item = f.object(name);
        f.object("spark", &item.object()).with<rt::EffectEmitter>();
        return item.object();
    }
};

// The value comes back as stored and may be above 1, which the palette test relies on.
float alpha(rt::SceneObject& target, int i) {
    return target.child(i).requirePart<rt::SpriteView>().color().a;
}

} // namespace

TEST(ToppingGrids, APickFallsThenShowsAndTheSecondPickWins) {
    // The two grids behave alike, so one test body runs for both, with pointers to members naming
    // the handler, the display and the tick of each.
    struct Case {
        void (Level3N::*handler)();
        Level3N::ObjectRef Level3N::*display;
        Level3N::ObjectRef Level3N::*tick;
    };
    for (const Case& g : {Case{&Level3N::changeLipstick, &Level3N::LipstickObj, &Level3N::LipsDoneButton},
                          Case{&Level3N::changeEyeShadow, &Level3N::EyeShadow, &Level3N::EyeDoneButton}}) {
        Toppings t;
        rt::SceneObject& display = *(t.c.*g.display);
        display.setPosition({2, -1, 0});
        (t.c.*g.tick)->setActive(false);
        t.press("0", g.handler);
        t.f.runSeconds(0.31);
        // After 0.31 s the picture has fallen onto the display's place, but the pick is not shown
        // there yet and the tick is still hidden.
        EXPECT_EQ(t.c.tempDeco->localPosition(), (rt::Vec3{2, -1, 0}));
        EXPECT_FALSE((t.c.*g.tick)->activeSelf());
        // A second pick restarts the fall; the first pick's routine still runs.
        t.press("1", g.handler);
        EXPECT_GT(t.c.tempDeco->position().y, 3);
        EXPECT_EQ(t.c.tempDeco->requirePart<rt::SpriteView>().sprite(), t.c.LipstickImages[1]);
        // The first pick is now at least 0.56 s old and the second 0.25 s. The first routine
        // therefore ends in the middle of the second fall: it hides the falling picture, shows the
        // tick and puts up image 0.
        t.f.runSeconds(0.25);
        EXPECT_FALSE(t.c.tempDeco->activeSelf());
        EXPECT_TRUE((t.c.*g.tick)->activeSelf());
        EXPECT_EQ(display.requirePart<rt::SpriteView>().sprite(), t.c.LipstickImages[0]);
        // At 0.55 s the second routine ends too and replaces image 0 with image 1, so the later
        // pick is the one that stays.
        t.f.runSeconds(0.3);
        EXPECT_EQ(display.requirePart<rt::SpriteView>().sprite(), t.c.LipstickImages[1]);
    }
}

TEST(ToppingGrids, ANameThatIsNoItemChangesNothing) {
    for (const char* name : {"2", "x", "-1", ""}) {
        Toppings t;
        // Both start hidden, so a pick that was wrongly accepted would show itself by switching
        // them on.
        t.c.tempDeco->setActive(false);
        t.c.LipsDoneButton->setActive(false);
        const int lines = static_cast<int>(t.f.log().size());
        t.press(name, &Level3N::changeLipstick);
        t.f.runSeconds(1);
        EXPECT_FALSE(t.c.tempDeco->activeSelf()) << name;
        EXPECT_FALSE(t.c.LipsDoneButton->activeSelf()) << name;
        EXPECT_EQ(static_cast<int>(t.f.log().size()), lines + 1) << name;
    }
}

TEST(ToppingFruit, TheFourthFruitStartsTheSecondBatterInTheNewBowl) {
    Toppings t;
    auto bowl = t.f.object("bowl");
    for (int i = 0; i < 6; ++i) t.f.object("layer", &bowl.object());
    t.c.newBowl = &bowl.object();
    // The list has to hold just these four fruits, since the fourth drop is the one that ends the
    // round.
    t.c.fruits.clear();
    for (int i = 0; i < 4; ++i) {
        auto fruit = t.f.object("fruit");
        fruit.with<rt::HitBox>().with<Drage3>();
        t.c.fruits.push_back(&fruit.object());
    }
    for (int i = 0; i < 4; ++i) {
        t.c.fruitCollider23(*t.c.fruits[i], bowl);
        t.f.runSeconds(1.1);
        // Each of the first three drops brings in the next fruit. The fourth has no successor, and
        // reading one would go past the end of the list.
        if (i < 3) {
            EXPECT_EQ(t.c.fruits[i + 1]->localPosition(), (rt::Vec3{2.66f, -1.66f, 0}));
        }
    }
    EXPECT_TRUE(t.c.isThird);
    EXPECT_EQ(t.c.counter, 0);
    // Stops the test on a wrong size, because the loop below indexes all six entries.
    ASSERT_EQ(t.c.bowlItems.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.c.bowlItems[i].get(), &bowl->child(i));
    EXPECT_EQ(t.c.fruits[3]->parent(), &bowl.object());
}

TEST(ToppingPalette, ColourMixingReachesTheTickIn98StepsAndAnEarlyReleaseKeepsTheBar) {
    Toppings t;
    rt::SceneObject& target = t.colourTarget();
    // The item named "2" selects child 2, which starts clear while the other three start opaque.
    for (int i = 0; i < 4; ++i)
        target.child(i).requirePart<rt::SpriteView>().setColor({1, 1, 1, i == 2 ? 0.f : 1.f});
    rt::SceneObject& item = t.colourItem("2");
    t.c.palletdone->setActive(false);
    struct Step {
        int steps;
        float chosen;
        float other;
    };
    // Steps are totals, not additions. Each step adds 0.02 to the chosen layer and takes 0.01 from
    // the others: after 50 steps that gives 1.0 and 0.5, after 97 steps 1.94 and 0.03.
    const Step table[] = {{10, 0.2f, 0.9f}, {50, 1.0f, 0.5f}, {97, 1.94f, 0.03f}};
    int done = 0;
    for (const Step& s : table) {
        while (done < s.steps) {
            t.c.showColors(item, target);
            ++done;
        }
        EXPECT_NEAR(alpha(target, 2), s.chosen, 1e-4f) << s.steps;
        EXPECT_NEAR(alpha(target, 0), s.other, 1e-4f) << s.steps;
        EXPECT_FALSE(t.c.palletdone->activeSelf()) << s.steps;
        // Let go: the bar waits where it is.
        const float bar = t.c.statusSlider->value();
        // Frames without a call to showColors stand for a lifted finger; the bar neither falls
        // back nor goes on.
        t.f.run(15);
        EXPECT_FLOAT_EQ(t.c.statusSlider->value(), bar);
    }
    // The 98th step brings the others down to 0.02. That shows the tick and empties the bar.
    t.c.showColors(item, target);
    EXPECT_TRUE(t.c.palletdone->activeSelf());
    EXPECT_FLOAT_EQ(t.c.statusSlider->value(), 0);
    EXPECT_GT(alpha(target, 2), 1);
    EXPECT_NEAR(alpha(target, 1), 0.02f, 1e-4f);
}

TEST(ToppingPalette, AColourItemThatIsNoLayerChangesNothing) {
    // Four layers make 3 the highest valid index. "01x" begins with digits but is refused as well,
    // so the whole name has to be a number.
    for (const char* name : {"4", "x", "01x"}) {
        Toppings t;
        rt::SceneObject& target = t.colourTarget();
        rt::SceneObject& item = t.colourItem(name);
        const int lines = static_cast<int>(t.f.log().size());
        t.c.showColors(item, target);
        EXPECT_FLOAT_EQ(t.c.statusSlider->value(), 0) << name;
        EXPECT_FLOAT_EQ(alpha(target, 0), 1) << name;
        EXPECT_EQ(static_cast<int>(t.f.log().size()), lines + 1) << name;
    }
}

TEST(ToppingPalette, LayingThePaletteLaysTheCakeOutForTheDecoration) {
    Toppings t;
    rt::SceneObject& cake = *t.second->cake;
    // Added after the five parts, so it becomes child 5 and the indices used below keep their
    // meaning.
    auto layer = t.f.object("MainLayer", &cake);
    t.c.applyPallet(*t.c.pallet, layer);
    EXPECT_TRUE(t.c.pallet->requirePart<Drage3>().isStop);
    EXPECT_EQ(t.c.pallet->parent(), &layer.object());
    // The lock and the new parent are there straight after the call, but the layout is checked
    // only once 2.1 s have passed.
    t.f.runSeconds(2.1);
    rt::SceneObject& top = cake.child(1);
    EXPECT_FALSE(cake.child(4).activeSelf());
    EXPECT_EQ(top.child(4).localPosition(), (rt::Vec3{1.33f, 1.39f, 0}));
    EXPECT_EQ(top.child(4).localScale(), (rt::Vec3{0.37f, 0.37f, 0.37f}));
    EXPECT_EQ(cake.child(2).localPosition(), (rt::Vec3{-1.704f, 0, 0.37f}));
    EXPECT_EQ(cake.child(3).localPosition(), (rt::Vec3{-2.201f, -0.246f, 0.37f}));
    EXPECT_EQ(top.child(3).localPosition(), (rt::Vec3{-1.24f, 1.44f, 0.37f}));
    EXPECT_EQ(top.child(3).localScale(), (rt::Vec3{0.38f, 0.38f, 0.38f}));
    EXPECT_EQ(top.child(5).requirePart<rt::SpriteView>().sortingOrder(), 27);
    EXPECT_EQ(top.child(5).localScale(), (rt::Vec3{0.48f, 0.48f, 0.48f}));
    EXPECT_EQ(top.child(5).child(8).requirePart<rt::SpriteView>().sortingOrder(), 26);
    EXPECT_TRUE(t.f.logHas("Level3N: startDecoration done"));
}
