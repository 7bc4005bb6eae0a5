/*
 * Checks level4's second phase, where Level4N works beside Level3N: held buttons that pour, the
 * fridge, laying and cutting the dough, and eating the cake. Second builds the objects for both
 * controllers by hand and runs one frame. Tests then call handlers directly, counting calls for
 * collider steps and frames for held buttons. The two controllers share objects and state, so a
 * chain begun through Level4N is often checked by what it did to Level3N's objects or log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "KitchenCore.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"
#include "shell/behaviours/Rotate.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// "level4" with both controllers; the second holds the objects its chains move.
struct Second {
    // core comes before f because f refers into it. The key value 1 selects the second phase.
    Core core{"level4", {{"Level2Cake", 1}}};
    Level4N* s = nullptr;
    rt::test::SceneFixture& f = core.f;

    explicit Second(int spots = 10) {
        auto controller = f.object("second");
        s = &controller.with<Level4N>().part();
        auto big = f.object("BigBowl");
        big.with<RotateHelper>().with<rt::HitBox>();
        // The handlers find the bowl's parts by index: 3 is the one the pours tween, and 5 and 6
        // are those that rotate.
        for (int i = 0; i < 7; ++i) {
            auto child = f.object("part", &big.object());
            if (i == 5 || i == 6) child.with<Rotate>();
        }
        s->BigBowl = &big.object();
        // The loop walks over pointers to members, so one body builds both bowls and stores each
        // in its own field.
        for (Level4N::ObjectRef Level4N::*bowl : {&Level4N::FirstBowl, &Level4N::secondBowl}) {
            auto b = f.object("bowl");
            f.object("top", &b.object()).with<ScaleHelper2>();
            s->*bowl = &b.object();
        }
        s->colorTool = &tool("colorTool23").object();
        s->FridgeBowl = &tool("fridgeBowl").object();
        s->smoothTool = &tool("smoothTool").object();
        s->fridgeBowl2 = &tool("fridgeBowl2").object();
        // The jar's children keep a fixed order: the biscuits, the lid, then the running biscuits,
        // which start hidden.
        auto jar = f.object("jar");
        f.object("biscuits", &jar.object());
        f.object("lid", &jar.object()).with<ScaleHelper2>();
        f.object("running", &jar.object())->setActive(false);
        s->jar = &jar.object();
        auto plate = tool("Plate");
        plate.with<HeartBeatAnimationEffect>().with<rt::ClipPlayer>();
        f.object("fill", &plate.object());
        s->plate = &plate.object();
        auto cake = f.object("cake");
        cake.with<rt::HitBox>();
        f.object("base", &cake.object());
        auto layers = f.object("layers", &cake.object());
        // Only the middle layer starts visible. The dough test later expects layer 0 on and layer
        // 1 off, so both have to be changed by the handlers.
        for (int i = 0; i < 3; ++i) f.object("layer", &layers.object())->setActive(i == 1);
        s->cake = &cake.object();
        for (int i = 0; i < spots; ++i) {
            auto spot = f.object("spot");
            spot.with<rt::MaskShape>().with<rt::HitBox>();
            s->maskCutter.push_back(&spot.object());
        }
        auto cutter = tool("cutter");
        f.object("cutterCollider34", &cutter.object()).with<rt::HitBox>();
        core.c->cutter = &cutter.object();
        // References are completed for both controllers before the first frame, because their
        // begins run in it.
        f.fillRefs(*s);
        f.fillRefs(*core.c);
        f.run(1);
    }
    // Gives an object the three parts a draggable tool needs here. Its hit box and isStop are what
    // the handlers switch to arm or lock it.
    rt::test::ObjectBuilder tool(const char* name) {
        auto t = f.object(name);
        t.with<rt::HitBox>().with<ScaleHelper2>().with<Drage3>();
        return t;
    }
    // Frames run until the condition holds, the call's own frame counted; -1 past the limit.
    int framesUntil(const std::function<bool()>& done, int limit = 1000) {
        // The frame is run before the test, so the smallest result is 1, even for a condition that
        // already held. Kitchen's runUntil tests first and can give 0.
        for (int n = 1; n <= limit; ++n) {
            f.run(1);
            if (done()) return n;
        }
        return -1;
    }
    // The handler called once a step until it locks the tool; the steps, or -1.
    int stepsUntilLocked(rt::SceneObject& tool, const std::function<void()>& step, int limit = 1000) {
        // No frames are run here, so anything that depends on time stands still between the calls.
        for (int n = 1; n <= limit; ++n) {
            step();
            if (!tool.requirePart<rt::HitBox>().enabled()) return n;
        }
        return -1;
    }
};

} // namespace

TEST(Level4NMeters, EachHeldButtonTakes317FramesAndARestartContinuesFromTheBar) {
    struct Case {
        const char* name;
        void (Level4N::*press)();
        void (Level4N::*release)();
        bool Level4N::*flag;
        std::function<bool(Level4N&)> ended;
        // The table's functions spell out their reference return type, as a deduced one would
        // return a copy of the object.
        std::function<rt::SceneObject&(Level4N&)> tweened;
    };
    const Case cases[] = {
        {"pour 1", &Level4N::BowlOn1, &Level4N::BowlOff1, &Level4N::isPouring,
         [](Level4N& s) { return s.SecondBowlButton->activeSelf() && !s.FirstBowlButton->activeSelf(); },
         [](Level4N& s) -> rt::SceneObject& { return s.BigBowl->child(3); }},
        {"pour 2", &Level4N::BowlOn2, &Level4N::BowlOff2, &Level4N::isPouring1,
         [](Level4N& s) { return s.colorTool->requirePart<ScaleHelper2>().enabled(); },
         [](Level4N& s) -> rt::SceneObject& { return s.BigBowl->child(3); }},
        {"biscuit", &Level4N::BiscuitOn, &Level4N::BiscuitOff, &Level4N::isBiscuit,
         [](Level4N& s) { return !s.BiscuitButton->activeSelf(); },
         [](Level4N& s) -> rt::SceneObject& { return s.plate->child(0); }},
    };
    for (const Case& c : cases) {
        // A fresh scene per case keeps one meter's bar and buttons from affecting the next.
        Second t;
        Level4N& s = *t.s;
        // The biscuit case ends with this button hidden, which proves something only if it was
        // visible before.
        s.BiscuitButton->setActive(true);
        (s.*c.press)();
        // The button is released at about the half-way mark, and the frames before and after the
        // pause are counted apart.
        const int first = t.framesUntil([&] { return s.statusSlider->value() >= 0.5f; });
        (s.*c.release)();
        const float held = s.statusSlider->value();
        // Release has to remove the tween as well as stop the bar, or the object would go on
        // moving with no one pouring.
        EXPECT_EQ(rt::countTweens(c.tweened(s)), 0) << c.name;
        t.f.run(20);
        EXPECT_FLOAT_EQ(s.statusSlider->value(), held) << c.name;
        (s.*c.press)();
        // Exactly one tween after the restart shows that pressing again does not stack a second on
        // the same object.
        EXPECT_EQ(rt::countTweens(c.tweened(s)), 1) << c.name;
        const int rest = t.framesUntil([&] { return !(s.*c.flag); });
        // The 20 idle frames are left out of the sum. A total of 317 means that the bar went on
        // from where it stood; a restart from empty would take longer.
        EXPECT_EQ(first + rest, 317) << c.name;
        EXPECT_TRUE(c.ended(s)) << c.name;
        EXPECT_FALSE(s.statusSlider->object().activeSelf()) << c.name;
        EXPECT_FLOAT_EQ(s.statusSlider->value(), 0) << c.name;
    }
}

TEST(Level4NMeters, APourStirsOnlyWhileHeld) {
    Second t;
    Level4N& s = *t.s;
    s.BowlOn1();
    EXPECT_TRUE(s.BigBowl->requirePart<RotateHelper>().enabled());
    EXPECT_TRUE(s.BigBowl->child(5).requirePart<Rotate>().enabled());
    EXPECT_TRUE(s.FirstBowl->child(0).requirePart<ScaleHelper2>().enabled());
    t.f.runSeconds(0.5);
    s.BowlOff1();
    EXPECT_FALSE(s.BigBowl->requirePart<RotateHelper>().enabled());
    EXPECT_FALSE(s.BigBowl->child(5).requirePart<Rotate>().enabled());
    EXPECT_FALSE(s.FirstBowl->child(0).requirePart<ScaleHelper2>().enabled());
    // Release also turns the bowl back upright, so that a pour stopped in mid-swing does not leave
    // it tilted.
    EXPECT_EQ(s.BigBowl->localRotation(), rt::Quat{});
}

TEST(Level4NChains, TheFridgeScalesTheBowlToItsLevel4Size) {
    Second t;
    Level4N& s = *t.s;
    // The fridge's first child starts hidden, so that the handler can be seen switching it on.
    t.f.object("chill", t.core.c->NewFridge.get())->setActive(false);
    s.FridgeCollider(*s.fridgeBowl2, *t.core.c->NewFridge);
    EXPECT_TRUE(t.core.c->NewFridgeButton->activeSelf());
    EXPECT_TRUE(t.core.c->NewFridge->child(0).activeSelf());
    EXPECT_TRUE(s.fridgeBowl2->requirePart<Drage3>().isStop);
    // The bowl has its place and size by 0.6 s. The scale is read again 3 s later to show that
    // nothing afterwards changes it.
    t.f.runSeconds(0.6);
    EXPECT_EQ(s.fridgeBowl2->localScale(), (rt::Vec3{0.33f, 0.33f, 0.53f}));
    EXPECT_EQ(s.fridgeBowl2->localPosition(), (rt::Vec3{3.62f, -1.76f, 0}));
    t.f.runSeconds(3);
    EXPECT_EQ(s.fridgeBowl2->localScale(), (rt::Vec3{0.33f, 0.33f, 0.53f}));
}

// Each stage arms the tool of the next: laying the dough switches on the smoothing tool, and
// smoothing switches on the cutter. The calls therefore have to follow this order.
TEST(Level4NChains, TheDoughIsLaidSmoothedAndCutOnTheNinthOfTenSpots) {
    Second t;
    Level4N& s = *t.s;
    Level3N& k = *t.core.c;
    auto layer = t.f.object("MainLayer");
    layer.with<rt::SpriteView>();
    // The smoothing cross-fades the first two coats: coat 0 fades out while coat 1 fades in. Coat
    // 2 stays hidden until the end.
    for (int i = 0; i < 3; ++i) t.f.object("coat", &layer.object()).with<rt::SpriteView>();
    layer->child(2).setActive(false);
    rt::Color clear{1, 1, 1, 0};
    // Coat 1 starts fully transparent, so its alpha can be read directly as the progress made.
    layer->child(1).requirePart<rt::SpriteView>().setColor(clear);
    auto dough = t.tool("shapeDough");
    dough.with<rt::ClipPlayer>();
    k.shapeDough = &dough.object();

    s.startCakeCutting();
    s.applyDough(dough, layer);
    // Laying the dough runs on a timeline, and 3.1 s is enough for it to end and hide the dough.
    t.f.runSeconds(3.1);
    EXPECT_FALSE(dough->activeSelf());
    EXPECT_TRUE(s.cake->child(1).child(0).activeSelf());
    EXPECT_TRUE(s.smoothTool->requirePart<rt::HitBox>().enabled());

    int steps = 0;
    const int done = t.stepsUntilLocked(*s.smoothTool, [&] {
        s.rubDough(*s.smoothTool, layer);
        // The count rises after the call, so this looks at the state after 100 calls. Coat 1 is
        // then at 0.2, which is 0.002 per call.
        if (++steps == 100) {
            EXPECT_NEAR(layer->child(0).requirePart<rt::SpriteView>().color().a, 0.8f, 1e-4f);
            EXPECT_NEAR(layer->child(1).requirePart<rt::SpriteView>().color().a, 0.2f, 1e-4f);
        }
    });
    // 491 calls at 0.002 bring the alpha to about 0.98, yet the coat ends at exactly 1, so the
    // completing call sets the final colour itself.
    EXPECT_EQ(done, 491);
    EXPECT_FALSE(layer->child(0).activeSelf());
    EXPECT_EQ(layer->child(1).requirePart<rt::SpriteView>().color(), (rt::Color{1, 1, 1, 1}));
    EXPECT_TRUE(layer->child(2).activeSelf());
    EXPECT_FALSE(layer->requirePart<rt::SpriteView>().enabled());
    EXPECT_TRUE(k.cutter->requirePart<rt::HitBox>().enabled());

    // Eight of the ten spots must not end the step, though their masks already show.
    for (int i = 0; i < 8; ++i) s.cutterRub(*s.maskCutter[i]);
    EXPECT_TRUE(s.maskCutter[0]->requirePart<rt::MaskShape>().enabled());
    EXPECT_FALSE(t.f.logHas("Level3N: startDecoration done"));
    // The ninth and tenth spots in one step: one ending.
    s.cutterRub(*s.maskCutter[8]);
    // The tenth spot is reached after the ending. It must not raise the count past 9 or log a
    // second ending, which two overlaps in one physics step could otherwise cause.
    s.cutterRub(*s.maskCutter[9]);
    EXPECT_EQ(t.f.logCount("Level3N: startDecoration done"), 1);
    EXPECT_EQ(s.counter, 9);
    EXPECT_FLOAT_EQ(s.fillValue, 0);
    EXPECT_FALSE(s.cake->child(1).child(1).activeSelf());
    EXPECT_FALSE(s.maskCutter[9]->activeSelf());
    EXPECT_TRUE(k.cutter->requirePart<Drage3>().isStop);
}

TEST(Level4NChains, TheKnifeTakes197StepsAndThreePiecesBringTheLevelUp) {
    Second t;
    Level4N& s = *t.s;
    auto knife = t.tool("knife333");
    // Both start hidden, so that being visible later can only come from the chain.
    s.EatingCake->setActive(false);
    s.levelUp->setActive(false);
    for (int i = 0; i < 3; ++i) {
        auto piece = t.tool("piece");
        piece.with<HeartBeatAnimationEffect>();
        piece->attachTo(s.EatingCake.get());
    }
    auto mouth = t.f.object("MMCollider").at({1, 2, 0});
    EXPECT_EQ(t.stepsUntilLocked(knife, [&] { s.RubCake(knife, *s.cake); }), 197);
    EXPECT_TRUE(s.EatingCake->activeSelf());
    EXPECT_FALSE(s.cake->activeSelf());
    EXPECT_FALSE(t.core.c->DecN1->activeSelf());

    // The references are taken before eating starts, as eaten pieces are destroyed. rt::Ref can
    // still be asked whether its object is alive, where a plain pointer would dangle.
    std::vector<rt::Ref<rt::SceneObject>> pieces;
    for (rt::SceneObject* p : s.EatingCake->children()) pieces.push_back(p);
    for (int i = 0; i < 3; ++i) {
        rt::SceneObject& piece = *pieces[i];
        s.Eat(piece, mouth);
        // The second call stands for the piece still touching the mouth on the next step. The
        // count must rise by one per piece, not per call.
        s.Eat(piece, mouth);
        EXPECT_EQ(piece.getPart<HeartBeatAnimationEffect>(), nullptr);
        EXPECT_EQ(s.eatCounter, i + 1);
        // The piece is still alive after 1.05 s and gone after 1.15 s, which leaves time for it to
        // be eaten before it is destroyed.
        t.f.runSeconds(1.05);
        EXPECT_TRUE(pieces[i]) << i;
        t.f.runSeconds(0.1);
        EXPECT_FALSE(pieces[i].alive()) << i;
    }
    EXPECT_TRUE(s.flowerEffect->object().activeSelf());
    // Counted from the last piece's first bite, the level-up is still hidden at 4.85 s and visible
    // at 5.05 s, and by then the flower effect is off again.
    t.f.runSeconds(3.7);
    EXPECT_FALSE(s.levelUp->activeSelf());
    t.f.runSeconds(0.2);
    EXPECT_TRUE(s.levelUp->activeSelf());
    EXPECT_FALSE(s.flowerEffect->object().activeSelf());
    EXPECT_TRUE(t.f.logHas("Level4N: Wait44 done"));
}
