/*
 * Checks how the dough discs are coloured and stacked, by calling the Level3N controller directly
 * instead of moving a finger. Dough builds the scene: a list of mask cells, three more groups of
 * cells, the layers and two colour images. Choosing a colour arms the cells and resets
 * MaskCounter, applying glitter to the cells uses them up, and the 23rd one finishes the disc. The
 * stacking test then sets doughCounter by hand and drops the three movable layers in order, which
 * in the end frees the sample.
 */
#include <gtest/gtest.h>

#include "KitchenCore.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// The discs of the after-bake "level5": 23 cells on each, the colour images and the layers.
struct Dough {
    // Has to stay the first member: the two references below bind into it, and members are
    // initialised in the order of their declaration.
    Core core;
    rt::test::SceneFixture& f = core.f;
    Level3N& c = *core.c;
    rt::SceneObject* tool = nullptr;

    explicit Dough(const char* scene = "level5") : core(scene, {{"Level5Cake", 1}, {"Level3Cake", 1}}) {
        // The first disc's cells go straight into the controller's list and have no parent; the
        // other three discs are parent objects with 23 children each.
        for (int i = 0; i < 23; ++i) c.maskColor.push_back(&cell(nullptr));
        for (Level3N::ObjectRef Level3N::*group :
             {&Level3N::SecondDoughMask, &Level3N::ThirdDoughMask, &Level3N::FourthDoughMask}) {
            auto g = f.object("mask");
            for (int i = 0; i < 23; ++i) cell(&g.object());
            c.*group = &g.object();
        }
        using Layer = rt::Ref<rt::SpriteView> Level3N::*;
        for (Layer layer : {&Level3N::upperLayer1, &Level3N::upperLayer2, &Level3N::upperLayer3,
                            &Level3N::upperLayer4, &Level3N::lowerLayer1})
            c.*layer = &f.object("layer").with<rt::SpriteView>().part();
        // These three get a hit box and Drage3 because they are dropped onto the base later.
        // lowerLayer1 above is just a picture.
        for (Layer layer : {&Level3N::lowerLayer2, &Level3N::lowerLayer3, &Level3N::lowerLayer4}) {
            auto o = f.object("lower34");
            o.with<rt::HitBox>().with<ScaleHelper2>().with<Drage3>();
            c.*layer = &o.with<rt::SpriteView>().part();
        }
        // Two images make "0" and "1" the valid colour names; "2" is the first one out of range.
        c.doughImages = {rt::makeRectSprite({1, 0, 0, 1}, 2, 2), rt::makeRectSprite({0, 0, 1, 1}, 2, 2)};
        auto t1 = f.object("T1");
        t1.with<HeartBeatAnimationEffect>();
        t1->setActive(false);
        c.T1 = &t1.object();
        auto glitter = f.object("glitterCollider1");
        f.object("stream", &glitter.object()).with<rt::EffectEmitter>();
        tool = &glitter.object();
        auto sample = f.object("sample");
        sample.with<rt::HitBox>().with<ScaleHelper2>().with<Drage3>();
        c.sample = &sample.object();
        f.fillRefs(c);
        f.run(1);
    }
    rt::SceneObject& cell(rt::SceneObject* parent) {
        auto o = f.object("cell", parent);
        o.with<rt::MaskShape>().with<rt::HitCircle>();
        return o.object();
    }
    // The colour is chosen by the name of the object handed over, so a throwaway object with that
    // name is enough.
    void choose(const char* name) {
        auto item = f.object(name);
        c.changeDoughImage(item);
    }
    // Both parts have to be on, so a false result says that at least one of them is off, not
    // which.
    static bool armed(const rt::SceneObject& cell) {
        return cell.requirePart<rt::HitCircle>().enabled() && cell.requirePart<rt::MaskShape>().enabled();
    }
};

} // namespace

TEST(StackedDough, EachDiscTakes23CellsAndANewColourMidDiscStartsTheCountAgain) {
    Dough t;
    Level3N& c = t.c;
    t.choose("0");
    EXPECT_EQ(c.upperLayer3->sprite(), c.doughImages[0]);
    for (int i = 0; i < 10; ++i) c.glitterApplyColor(*t.tool, *c.maskColor[i]);
    EXPECT_FALSE(Dough::armed(*c.maskColor[0]));
    const float bar = c.statusSlider->value();
    t.choose("1");
    // The new colour arms the used cells again, and those of the other discs too, checked on the
    // last cell of the fourth. The count returns to 0, but the bar keeps its value.
    EXPECT_TRUE(Dough::armed(*c.maskColor[0]));
    EXPECT_TRUE(Dough::armed(c.FourthDoughMask->child(22)));
    EXPECT_EQ(c.MaskCounter, 0);
    EXPECT_FLOAT_EQ(c.statusSlider->value(), bar);
    // If the ten cells of the first colour still counted, the disc would be finished after 13
    // more. It has to stay unfinished after 22 and end with the next one.
    for (int i = 0; i < 22; ++i) c.glitterApplyColor(*t.tool, *c.maskColor[i]);
    EXPECT_FALSE(c.T1->activeSelf());
    c.glitterApplyColor(*t.tool, *c.maskColor[22]);
    EXPECT_TRUE(c.T1->activeSelf());
    EXPECT_TRUE(c.T1->requirePart<HeartBeatAnimationEffect>().enabled());
    EXPECT_EQ(c.lowerLayer1->sprite(), c.doughImages[1]);
    EXPECT_EQ(c.MaskCounter, 0);
    EXPECT_FLOAT_EQ(c.fillValue, 0);
    EXPECT_FALSE(c.statusSlider->object().activeSelf());
}

TEST(StackedDough, AColourNameThatIsNoImageChangesNothingAndLevel3IgnoresColours) {
    for (const char* name : {"2", "x", "", "-1"}) {
        Dough t;
        // A count of 5 and a disabled cell serve as markers: an accepted colour would set the
        // count to 0 and arm the cell again.
        t.c.MaskCounter = 5;
        t.c.maskColor[0]->requirePart<rt::HitCircle>().setEnabled(false);
        const int lines = static_cast<int>(t.f.log().size());
        t.choose(name);
        EXPECT_EQ(t.c.MaskCounter, 5) << name;
        EXPECT_FALSE(t.c.maskColor[0]->requirePart<rt::HitCircle>().enabled()) << name;
        EXPECT_EQ(t.c.upperLayer1->sprite(), nullptr) << name;
        // A refused name leaves exactly one line in the log.
        EXPECT_EQ(static_cast<int>(t.f.log().size()), lines + 1) << name;
    }
    // "1" is a valid name here, so it is the scene that makes the controller ignore it.
    Dough three("level3");
    three.c.MaskCounter = 5;
    three.choose("1");
    EXPECT_EQ(three.c.MaskCounter, 5);
    EXPECT_EQ(three.c.upperLayer1->sprite(), nullptr);
}

TEST(StackedDough, ThreeLayersStackOnTheBaseThenTheCakeAndConeMoveInWorldSpace) {
    Dough t;
    Level3N& c = t.c;
    auto base = t.f.object("doughCake1").at({3, 1, 0});
    base.with<rt::HitBox>();
    // The shelf is off the origin so that local and world positions differ. Writing the cake's
    // target of -0.75, -1.7 as a local position would put it at 1.25, 0.3 in the world.
    auto shelf = t.f.object("shelf").at({2, 2, 0});
    c.doughcake->attachTo(&shelf.object());
    c.sample->attachTo(&shelf.object());
    // With no disc finished a layer is only locked.
    c.placeDough23(c.lowerLayer2->object(), base);
    EXPECT_EQ(c.lowerLayer2->object().parent(), nullptr);
    // The refused drop has locked this layer, and the first row uses the same one again.
    c.lowerLayer2->object().requirePart<rt::HitBox>().setEnabled(true);

    struct Row {
        rt::Ref<rt::SpriteView> Level3N::*layer;
        float height;
        float scale;
        int order;
        // Value of doughCounter straight after the drop. The first two drops raise it by one, and
        // the third sets it back to 0.
        int next;
    };
    const Row rows[] = {{&Level3N::lowerLayer2, 1.23f, 0.85f, 35, 2},
                        {&Level3N::lowerLayer3, 2.48f, 0.78f, 36, 3},
                        {&Level3N::lowerLayer4, 3.6f, 0.7f, 37, 0}};
    c.doughCounter = 1;
    for (const Row& r : rows) {
        rt::SpriteView& layer = *(c.*r.layer);
        c.placeDough23(layer.object(), base);
        EXPECT_EQ(c.doughCounter, r.next);
        t.f.runSeconds(0.6);
        EXPECT_EQ(layer.object().parent(), &base.object());
        EXPECT_EQ(layer.object().localPosition(), (rt::Vec3{0, r.height, 0}));
        EXPECT_EQ(layer.object().localScale(), (rt::Vec3{r.scale, r.scale, r.scale}));
        EXPECT_EQ(layer.sortingOrder(), r.order);
        EXPECT_TRUE(layer.object().requirePart<Drage3>().isStop);
        if (r.next != 0) c.doughCounter = r.next;
    }
    EXPECT_FALSE(c.Dough4->activeSelf());
    const std::pair<rt::SceneObject*, rt::Vec3> placed[] = {{c.doughcake.get(), {-0.75f, -1.7f, 0}},
                                                            {c.sample.get(), {-5.16f, -2.11f, 0}}};
    for (auto [object, world] : placed) {
        // World positions are worked out through the parent, so they are compared with a small
        // tolerance and not exactly.
        EXPECT_NEAR(object->position().x, world.x, 1e-5f);
        EXPECT_NEAR(object->position().y, world.y, 1e-5f);
    }
    EXPECT_FALSE(c.sample->requirePart<Drage3>().isStop);
    // No time runs between this call and the log check, so the decoration has to start within the
    // call itself.
    c.applySample(*c.sample, base);
    EXPECT_TRUE(t.f.logHas("Level3N: startDecoration done"));
}
