/*
 * Checks the photo scene from the background picker with its scroll hint, through the done button,
 * to the capture. The fixture shares one started scene within a test, while the capture test
 * builds its own for each variant. Several tests first wait out the two-second scroll hint before
 * they click.
 */
#include <gtest/gtest.h>

#include "NailArtFixture.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

struct Photo : ::testing::Test {
    // The scene must stay the first member: members are built in this order, and the references
    // below are taken from it.
    PhotoScene s;
    PictureManager& c = *s.c;
    rt::StateAnimator& animator = c.currentCharacter->requirePart<rt::StateAnimator>();
    rt::UiImage& background = c.bg->requirePart<rt::UiImage>();
};

} // namespace

TEST_F(Photo, ThePickerShowsWithItsScrollHintAndTheToolGridStandsAtItsPlace) {
    s.f.run(1);
    EXPECT_EQ(PictureManager::Instance.get(), &c);
    EXPECT_TRUE(c.currentCharacter->activeSelf() && c.bgScroller->activeSelf());
    EXPECT_EQ(c.ToolGrid->position(), c.pos2->position());
    // The hint runs the scroll bar from 1 to 0 in about two seconds, so it stands near 0.5 after
    // one second and at exactly 0 after 2.05.
    EXPECT_NEAR(c.sb->value(), 1, 0.02f);
    s.f.runSeconds(1);
    EXPECT_NEAR(c.sb->value(), 0.5f, 0.02f);
    s.f.runSeconds(1.05);
    EXPECT_EQ(c.sb->value(), 0);
}

TEST_F(Photo, TheSameBackgroundTwiceClapsSoundsAndPunchesBothTimes) {
    s.f.runSeconds(2.1);
    rt::SceneObject& button = s.at("Canvas/picker/1");
    for (int time = 1; time <= 2; ++time) {
        s.click("Canvas/picker/1");
        EXPECT_EQ(background.sprite(), c.bgimages[1]);
        EXPECT_TRUE(animator.isInState("clap")) << time;
        EXPECT_EQ(s.plays(&SoundsManagerr::CompletionSound), time);
        EXPECT_TRUE(c.doneBtn->activeSelf());
        EXPECT_EQ(s.f.logCount("PictureManager: background 1"), time);
        s.f.run(6);
        EXPECT_NE(button.localScale(), (rt::Vec3{1, 1, 1})) << "the punch is on";
        // Long enough for the punch to end. The size must return to exactly 1, so the second round
        // starts like the first.
        s.f.runSeconds(1.1);
        EXPECT_EQ(button.localScale(), (rt::Vec3{1, 1, 1}));
        EXPECT_EQ(c.fullScreenEffect->playCount(), time);
    }
    s.click("Canvas/doneBtn");
    EXPECT_FALSE(c.doneBtn->activeSelf());
    EXPECT_TRUE(c.ToolGrid->activeSelf());
}

TEST_F(Photo, APickerButtonNamedByNoBackgroundChangesNothing) {
    s.f.runSeconds(2.1);
    // One name is no number and the other lies past the last background.
    for (const char* name : {"x", "4"}) {
        rt::SceneObject& button = s.at("Canvas/picker/2");
        button.name = name;
        rt::SpritePtr before = background.sprite();
        s.f.clickUi(button);
        EXPECT_EQ(background.sprite(), before) << name;
        EXPECT_FALSE(animator.isInState("clap")) << name;
        EXPECT_FALSE(c.doneBtn->activeSelf()) << name;
        // No tween on the button means the punch was never started.
        EXPECT_EQ(rt::countTweens(button), 0) << name;
        // Both names run in one scene, so the count goes from 1 to 2.
        EXPECT_EQ(s.f.logCount("is no background index"), name == std::string("x") ? 1 : 2);
        // The next lookup finds the button by its path, so its name has to be put back.
        button.name = "2";
    }
}

TEST_F(Photo, TheCaptureFreezesTheGirlInTheFrameOnceWithOrWithoutABlink) {
    for (bool blink : {false, true}) {
        // The capture button hides itself after use, so each variant needs a new scene.
        PhotoScene p;
        PictureManager& m = *p.c;
        rt::SpriteView* blinkView = nullptr;
        // Only the second round has an object named "blink"; the first shows that the capture
        // works without one.
        if (blink) blinkView = &p.f.object("blink").with<rt::SpriteView>().part();
        p.f.runSeconds(0.5);
        m.showTool();
        p.f.run(1);
        rt::SceneObject& button = p.at("ToolGrid/captureBtn");
        p.f.clickUi(button);
        EXPECT_FALSE(button.activeSelf()) << "the capture works once";
        EXPECT_TRUE(m.blackLayer->activeSelf() && m.pop->activeSelf() && m.frame->activeSelf());
        EXPECT_FALSE(m.frameButton->activeSelf());
        EXPECT_FALSE(m.bgScroller->activeSelf());
        EXPECT_TRUE(m.LineRender->activeSelf() && m.ToolGrid->activeSelf());
        // Switching the animator off is what holds the girl in her pose.
        EXPECT_FALSE(m.currentCharacter->requirePart<rt::StateAnimator>().enabled());
        EXPECT_EQ(m.girl->localScale(), (rt::Vec3{0.28f, 0.28f, 0.28f}));
        EXPECT_EQ(p.plays(&SoundsManagerr::captureSound), 1);
        EXPECT_EQ(p.f.logCount("PictureManager: captured"), 1);
        if (blinkView) {
            EXPECT_FALSE(blinkView->enabled());
        }
    }
}

TEST_F(Photo, HomeOpensTheHub) {
    s.click("Canvas/home");
    s.f.run(1);
    EXPECT_EQ(s.f.logCount("scene not found: selection1"), 1);
}
