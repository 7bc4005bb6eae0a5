#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"

using namespace game;
using namespace game::test;

namespace {

// The shapes cut and shown, the jar armed for the first colour.
void firstColourReady(Cake& s) {
    s.quiet();
    for (const auto& shape : s.c->shapes) shape->setActive(true);
    s.c->startRoutine(s.c->glitterBlink1());
    s.untilReady(*s.c->glitter);
}

rt::SceneObject& shape0(Cake& s) {
    return *s.c->shapes[0];
}

} // namespace

// With P points the bar shows k/P after the k-th reveal; the colour completes at P - 1, a
// one-point colour at its first reveal, and a revealed point never counts again.
TEST(Glitter, AColourCompletesAtAllPointsButOne) {
    for (int p : {1, 3, 12}) {
        Cake s;
        s.c->maskColor1 = s.spots(p);
        firstColourReady(s);
        for (const auto& point : s.c->maskColor1) EXPECT_TRUE(point->activeSelf());
        for (int k = 1; k < p - 1; ++k) {
            s.c->colorApply1(*s.c->maskColor1[k - 1]);
            s.c->colorApply1(*s.c->maskColor1[k - 1]);
            EXPECT_EQ(s.c->MaskCounter, k);
            EXPECT_FLOAT_EQ(s.c->statusSlider->value(), static_cast<float>(k) / static_cast<float>(p)) << p;
            EXPECT_TRUE(s.c->statusSlider->object().activeSelf());
        }
        EXPECT_EQ(s.stored("TotalCoins"), -1);
        s.c->colorApply1(*s.c->maskColor1[std::max(p - 2, 0)]);
        EXPECT_EQ(s.stored("TotalCoins"), 1) << p;
        EXPECT_EQ(s.c->colorTurn, 1);
        EXPECT_FALSE(s.c->statusSlider->object().activeSelf());
        EXPECT_EQ(s.c->fillValue, 0);
        EXPECT_EQ(shape0(s).child(1).requirePart<rt::SpriteView>().maskInteraction(),
                  rt::MaskInteraction::None);
        for (const auto& point : s.c->maskColor1) EXPECT_FALSE(point->activeSelf());
        EXPECT_TRUE(s.dragOf(*s.c->glitter).isStop);
    }
}

// The jar leaves after colours 1 and 2 and is back 1.8 s (0.9 + 0.9) and 2.4 s (1.5 + 0.9) later,
// with the next jar sprite and layer; after colour 3 it stays 1.8 s, and the powder is ready
// 3 s + 1.5 s after that. Each colour pays one coin.
TEST(Glitter, TheColoursComeInTurnAndHandOverToTheBatter) {
    Cake s;
    firstColourReady(s);
    rt::SceneObject& jar = *s.c->glitter;
    auto complete = [&](int colour) {
        const level5::Objects& points = colour == 1   ? s.c->maskColor1
                                        : colour == 2 ? s.c->maskColor2
                                                      : s.c->maskColor3;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            if (colour == 1) s.c->colorApply1(*points[i]);
            if (colour == 2) s.c->colorApply2(*points[i]);
            if (colour == 3) s.c->colorApply3(*points[i]);
        }
    };
    struct Turn {
        int colour;
        double back;
        rt::Vec3 exit;
    } turns[] = {{1, 1.8, {-1.2f, -14.68f, 0}}, {2, 2.4, {-1.2f, -13.68f, 0}}};
    for (const Turn& t : turns) {
        complete(t.colour);
        EXPECT_EQ(s.c->colorTurn, t.colour);
        s.f.runSeconds(0.75);
        EXPECT_NEAR(jar.localPosition().y, t.exit.y, 1e-3f) << t.colour;
        s.f.runSeconds(t.back - 0.8);
        EXPECT_FALSE(s.ready(jar)) << t.colour;
        s.f.runSeconds(0.1);
        EXPECT_TRUE(s.ready(jar)) << t.colour;
        EXPECT_EQ(jar.requirePart<rt::SpriteView>().sprite(), s.c->colorJars[t.colour]);
        EXPECT_TRUE(shape0(s).child(t.colour + 1).activeSelf());
        if (t.colour == 1) {
            // Set in the arming frame; the jar's pulse has scaled it a little since.
            EXPECT_NEAR(jar.child(1).position().x, -6.21f, 0.3f);
            EXPECT_NEAR(jar.child(1).position().y, 0.538f, 0.3f);
        }
    }
    complete(3);
    EXPECT_EQ(s.c->colorTurn, 2);
    EXPECT_EQ(s.stored("TotalCoins"), 3);
    for (int layer : {2, 3})
        EXPECT_EQ(shape0(s).child(layer).child(0).requirePart<rt::SpriteView>().maskInteraction(),
                  rt::MaskInteraction::None);
    s.f.runSeconds(1.75);
    EXPECT_NEAR(jar.localPosition().y, -4.68f, 1e-3f);
    s.f.runSeconds(1.0);
    EXPECT_NEAR(jar.localPosition().y, -13.68f, 1e-3f);
    s.f.runSeconds(4.5 - 2.75 - 0.05);
    EXPECT_FALSE(s.f.logHas("powder ready"));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.f.logHas("level5: powder ready"));
    for (const auto& shape : s.c->shapes) EXPECT_LT(shape->position().y, -14);
}

// Completing a colour while the jar is held hides the turn's hint at once.
TEST(Glitter, TheTurnsHintGoesWhenTheColourCompletesInHand) {
    Cake s;
    firstColourReady(s);
    s.f.press(*s.c->glitter);
    EXPECT_TRUE(shape0(s).child(4).activeSelf());
    s.c->colorApply1(*s.c->maskColor1[0]);
    s.c->colorApply1(*s.c->maskColor1[1]);
    EXPECT_FALSE(shape0(s).child(4).activeSelf());
    s.f.release();
}

// The glue path, started directly: three drops on shapes 0, 1 and 2 with their clips, re-armed
// after each (the last at its exit place), then the first colour.
TEST(Glitter, TheGluePathDropsThreeTimesThenArmsTheFirstColour) {
    Cake s;
    s.quiet();
    // A third shape for the third drop; the sample cuts two.
    rt::SceneObject& third = s.f.object("shape2").object();
    third.addPart<rt::HitBox>().setEnabled(false);
    s.c->shapes.push_back(&third);
    rt::SceneObject& glue = *s.c->glue;
    s.c->startRoutine(s.c->glueCome());
    s.untilReady(glue);
    rt::ClipPlayer& table = s.c->tableItems->requirePart<rt::ClipPlayer>();
    for (int drop = 1; drop <= 3; ++drop) {
        s.c->shapes[drop - 1]->requirePart<rt::HitBox>().setEnabled(true);
        s.c->glueMoveFun();
        EXPECT_FALSE(s.c->shapes[drop - 1]->requirePart<rt::HitBox>().enabled());
        EXPECT_EQ(table.playCount("glueMove4" + rt::toText(drop)), 1);
        EXPECT_FALSE(s.ready(glue));
        s.f.runSeconds(drop < 3 ? 3.85 : 5.45);
        EXPECT_EQ(s.c->glueCount, drop);
        EXPECT_TRUE(s.ready(glue)) << drop;
    }
    EXPECT_NEAR(glue.localPosition().y, -13.42f, 1e-3f);
    EXPECT_EQ(s.stored("TotalCoins"), -1) << "glue pays nothing";
    s.f.runSeconds(1.85);
    EXPECT_TRUE(s.f.logHas("level5: glitter ready"));
}
