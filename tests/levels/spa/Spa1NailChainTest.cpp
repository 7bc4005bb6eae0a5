#include <gtest/gtest.h>

#include <string>

#include "Spa1Fixture.h"
#include "levels/common/LevelTweens.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

struct Spa1Nails : ::testing::Test {
    Spa1 s;
    rt::SceneObject& cutter = s.at("part2/cutter");
    rt::SceneObject& filer = s.at("part2/filer");

    Spa1Nails() {
        s.playFaceChain();
        s.playHandChain();
    }
    rt::SceneObject& nail(int i, const char* part) {
        return s.at("handsSpa/nail" + std::to_string(i) + "/" + part);
    }
    bool near(const rt::SceneObject& a, const rt::SceneObject& b) {
        return rt::distance(a.position(), b.position()) < 0.05f;
    }
    bool armed(const rt::SceneObject& tool) {
        return tool.requirePart<rt::HitBox>().enabled() && !Spa1::dragOf(tool).isStop;
    }
};

} // namespace

TEST_F(Spa1Nails, EachCutArmsTheCutterAgainAndTheFifthHandsOverToTheFiler) {
    s.untilArmed(cutter);
    EXPECT_TRUE(s.f.logHas("Level1Manager: cutter ready"));
    s.f.runSeconds(1.5);
    ASSERT_TRUE(s.c->rays->activeSelf());
    EXPECT_TRUE(near(*s.c->rays, cutter));
    // The glow is the first arming's alone: off now, it stays off at the next armings.
    s.c->rays->setActive(false);

    for (int i = 0; i < 5; ++i) {
        if (i > 0) s.untilArmed(cutter);
        s.pressAndVisit(cutter, {("handsSpa/nail" + std::to_string(i) + "/nailcut").c_str()});
        EXPECT_TRUE(Spa1::dragOf(cutter).isStop) << i;
        EXPECT_FALSE(cutter.requirePart<rt::HitBox>().enabled()) << i;
        s.f.release();
        // The snip at the nail's own place, the tip gone and the rough edge shown.
        s.f.runSeconds(0.5);
        EXPECT_LT(rt::distance(cutter.localPosition(), s.c->cutterPos[i]), 1e-4f) << i;
        EXPECT_NEAR(cutter.eulerAngles().z, 46, 1e-3) << i;
        EXPECT_EQ(cutter.requirePart<rt::ClipPlayer>().playingClip(), "snip");
        s.f.runSeconds(0.25);
        EXPECT_FALSE(nail(i, "nailcut").activeSelf()) << i;
        EXPECT_TRUE(nail(i, "nailFile").activeSelf()) << i;
        if (i == 4) break;
        // 2.2 s from the contact: 1.7 s of the cut, then 0.5 s of the next arrival; each of the
        // two waits of 0.3f s takes a frame more than 0.3 s. The release was the first frame
        // after the contact.
        int frames = 1 + 45 + s.runUntil([&] { return armed(cutter); });
        EXPECT_EQ(frames, 132 + 2) << i;
        EXPECT_EQ(s.c->nailCounter, i + 1);
    }
    int frames = 1 + 45 + s.runUntil([&] { return cutter.compareTag("done"); });
    EXPECT_EQ(frames, 78 + 2);
    EXPECT_EQ(s.c->nailCounter, 0);
    EXPECT_FALSE(s.c->rays->activeSelf());
    EXPECT_EQ(s.f.logCount("Level1Manager: cutter done"), 5);
    EXPECT_EQ(s.f.logCount("Level1Manager: cutter ready"), 5);
    // The filer is armed 0.5 s after the cut ends and gets the glow 0.5 s after that.
    EXPECT_EQ(s.runUntil([&] { return armed(filer); }), 30);
    EXPECT_FALSE(cutter.requirePart<rt::HitBox>().enabled());
    s.f.runSeconds(0.5);
    EXPECT_TRUE(s.c->rays->activeSelf());
    EXPECT_TRUE(near(*s.c->rays, filer));
}

TEST_F(Spa1Nails, EachEdgeTakes114StepsFadingWithTheBarAndTheFifthOpensTheNextScene) {
    s.playCuts();
    for (int i = 0; i < 5; ++i) {
        s.untilArmed(filer);
        rt::SceneObject& edge = nail(i, "nailFile");
        const rt::SpriteView& look = edge.requirePart<rt::SpriteView>();
        s.f.press(filer);
        EXPECT_TRUE(edge.requirePart<rt::HitBox>().enabled());
        // The first overlapping step begins the contact; the fill runs on each step after it.
        s.f.drag(edge, 1);
        int steps = 0;
        for (; !Spa1::dragOf(filer).isStop && steps < 200; ++steps) {
            EXPECT_FLOAT_EQ(look.color().a, 1 - s.bar()) << i;
            s.f.run(1);
        }
        EXPECT_EQ(steps, 114) << i;
        EXPECT_EQ(look.color().a, 0);
        EXPECT_FALSE(s.barShown());
        EXPECT_FALSE(edge.requirePart<rt::HitBox>().enabled());
        s.f.release();
    }
    EXPECT_TRUE(filer.compareTag("done"));
    EXPECT_FALSE(s.c->rays->activeSelf());
    EXPECT_EQ(s.f.logCount("Level1Manager: filer done"), 5);
    // The next scene is not loaded here, so its request is refused with a line.
    s.f.runSeconds(1.45);
    EXPECT_FALSE(s.f.logHas("scene not found: Level1Part2"));
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.f.logHas("scene not found: Level1Part2"));
}

// The fifth cut's release left the pulse on; its removal 1 s after the cut ends freezes a move
// that runs then.
TEST_F(Spa1Nails, TheCuttersPulseIsRemovedForGoodAndItsRemovalPausesTheCuttersTweens) {
    s.playCuts();
    s.untilArmed(filer);
    ScaleHelper2* pulse = cutter.getPart<ScaleHelper2>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->enabled());
    moveLocal(cutter, {5, -5.38f, 0}, 10);
    s.f.runSeconds(0.55);
    EXPECT_EQ(cutter.getPart<ScaleHelper2>(), nullptr);
    rt::Vec3 frozen = cutter.localPosition();
    s.f.runSeconds(1);
    EXPECT_EQ(cutter.localPosition(), frozen);
}
