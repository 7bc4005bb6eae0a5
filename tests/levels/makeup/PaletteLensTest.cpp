/*
 * Checks two categories of the make-up level that have rules of their own. In category 1 a click
 * on the palette rubs the shadow brush in it, which plays a clip, locks the brush for a while and
 * arms the spots again; in category 7 a tap puts a lens on without any painting. The Palette tests
 * therefore ready a brush first, while the Lens tests mostly just open the grid and pick. Both
 * look at girl 1, whose front layer in these categories carries a second sprite as its child.
 */
#include <gtest/gtest.h>

#include "MakeUpFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"

using namespace game;
using namespace game::test;

namespace {

// Where the shadow brush waits, ready to be dragged, once its entrance is over.
constexpr rt::Vec3 kReady{-2.16f, 0.79f, 0};

struct Palette : ::testing::Test {
    MakeUp m;
    rt::SceneObject& shadow = m.brush("brushShadow");
    rt::SceneObject& palette = m.at("Canvas/grids/grid1/palette");
    rt::SpriteView& second() { return m.front(1, 1).child(0).requirePart<rt::SpriteView>(); }
    // One rub and the re-entrance after it.
    void rub() {
        m.f.clickUi(palette);
        m.f.runSeconds(1.35);
    }
};

} // namespace

TEST_F(Palette, RubsPlayTheirClipsInTurnAndTheSecondAddsTheSecondLayer) {
    m.readyToPaint(1, 1);
    m.f.clickUi(palette);
    auto& clips = shadow.requirePart<rt::ClipPlayer>();
    EXPECT_EQ(clips.playingClip(), "brushShadowRub1");
    // While the rub lasts the brush is locked and its box is off, so it can neither be dragged nor
    // touch a spot.
    EXPECT_TRUE(m.dragOf(shadow).isStop);
    EXPECT_FALSE(shadow.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(m.c->rubSound->calls().empty());
    m.f.runSeconds(1.35);
    // The clip number is this count plus one. The first rub plays Rub1 and sets the count to 3,
    // the second plays Rub4 and sets it to 4, and from there on Rub5 repeats.
    EXPECT_EQ(m.c->brushShadowCount, 3);
    EXPECT_FALSE(second().enabled());
    EXPECT_FALSE(m.dragOf(shadow).isStop);
    EXPECT_TRUE(closeTo(shadow.position(), kReady));
    std::vector<std::string> played{clips.playingClip()};
    for (int i = 0; i < 3; ++i) {
        m.f.clickUi(palette);
        played.push_back(clips.playingClip());
        m.f.runSeconds(1.35);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"brushShadowRub1", "brushShadowRub4", "brushShadowRub5",
                                                "brushShadowRub5"}));
    EXPECT_EQ(m.c->brushShadowCount, 4);
    EXPECT_TRUE(second().enabled());
    // The second layer shows through the spot masks only, so it appears where the player paints
    // again.
    EXPECT_EQ(second().maskInteraction(), rt::MaskInteraction::VisibleInsideMask);
}

TEST_F(Palette, ARubArmsEverySpotAgainAndKeepsTheBar) {
    m.readyToPaint(1, 1);
    m.paint(shadow, {&m.spot(1, 1, 0)});
    m.f.release();
    const float bar = m.c->statusSlider->value();
    EXPECT_GT(bar, 0);
    rub();
    // The count of painted spots starts over, yet the bar keeps the progress already shown.
    EXPECT_EQ(m.c->MaskCounter, 0);
    EXPECT_EQ(m.c->statusSlider->value(), bar);
    for (rt::SceneObject* s : m.group(1, 1).children()) {
        EXPECT_TRUE(s->activeSelf());
        // An unpainted spot has its mask off and its circle on: nothing shows through it and the
        // brush can still hit it.
        EXPECT_FALSE(s->requirePart<rt::MaskShape>().enabled());
        EXPECT_TRUE(s->requirePart<rt::HitCircle>().enabled());
    }
}

TEST_F(Palette, ARubRightAfterAFinishBringsTheBrushBackToStay) {
    m.readyToPaint(1, 1);
    // These two spots finish the application, which is why the release hides the brush.
    m.paint(shadow, {&m.spot(1, 1, 0), &m.spot(1, 1, 1)});
    m.f.release();
    EXPECT_FALSE(shadow.activeSelf());
    m.f.runSeconds(0.1);
    rub();
    EXPECT_TRUE(shadow.activeSelf());
    // Gives whatever the finish left pending a full second to act; the brush must still be at its
    // ready place.
    m.f.runSeconds(1);
    EXPECT_TRUE(closeTo(shadow.position(), kReady));
}

TEST_F(Palette, AMissingClipIsOneLineAndTheRubGoesOn) {
    m.readyToPaint(1, 1);
    // Asks for clip 8, which the player does not have. The rub still ends with the count at 4, the
    // same as after any later rub.
    m.c->brushShadowCount = 7;
    rub();
    EXPECT_EQ(m.f.logCount("brushShadowRub8"), 1);
    EXPECT_EQ(m.c->brushShadowCount, 4);
    EXPECT_TRUE(closeTo(shadow.position(), kReady));
}

namespace {

struct Lens : ::testing::Test {
    MakeUp m;
    rt::SceneObject& lens = m.front(1, 7);
    const rt::SpritePtr& first() { return lens.requirePart<rt::SpriteView>().sprite(); }
    const rt::SpritePtr& second() { return lens.child(0).requirePart<rt::SpriteView>().sprite(); }
};

} // namespace

TEST_F(Lens, PicksFillTheTwoLensLayersInTurn) {
    m.chooseGirl(1);
    m.openCategory(1, 7);
    const int plays = m.c->explosion->playCount();
    m.pickItem(7, 1);
    EXPECT_TRUE(lens.activeSelf());
    EXPECT_EQ(first(), m.c->decSprites8[1]);
    EXPECT_EQ(second(), nullptr);
    EXPECT_EQ(m.c->explosion->object().position(), lens.position());
    EXPECT_EQ(m.c->explosion->playCount(), plays + 1);
    EXPECT_EQ(m.c->clickSound2->calls().size(), 0u);
    // Picks alternate between the layers: the first filled the parent, this one fills the child
    // and leaves the parent alone, and the third returns to the parent.
    m.pickItem(7, 0);
    EXPECT_EQ(first(), m.c->decSprites8[1]);
    EXPECT_EQ(second(), m.c->decSprites8[0]);
    m.pickItem(7, 0);
    EXPECT_EQ(first(), m.c->decSprites8[0]);
    // Still -1: no coins were stored for putting on lenses.
    EXPECT_EQ(m.storedCoins(), -1);
}

TEST_F(Lens, APickMidApplicationEndsIt) {
    m.readyToPaint(1, 0);
    // Only one spot is painted, so the blush is left half done when the lens is picked.
    m.paint(m.brush("brushBlush"), {&m.spot(1, 0, 0)});
    m.f.release();
    m.f.runSeconds(1.5);
    m.openCategory(1, 7);
    m.pickItem(7, 0);
    EXPECT_FALSE(m.front(1, 0).activeSelf());
    EXPECT_FALSE(m.spot(1, 0, 0).activeSelf());
    // The abandoned brush is put away below the scene, while its front layer and painted spot are
    // hidden.
    EXPECT_EQ(m.brush("brushBlush").position(), (rt::Vec3{0, -10, 1}));
    EXPECT_EQ(m.c->completion->calls().back(), "play completion");
}

TEST_F(Lens, ABadLensNameChangesNothing) {
    m.chooseGirl(1);
    m.openCategory(1, 7);
    rt::SceneObject& button = m.item(7, 0);
    // The index is read from the button's name, and this name is not a number. The reference was
    // taken first, because item(7, 0) goes by name too.
    button.name = "lens";
    m.f.clickUi(button);
    EXPECT_EQ(m.f.logCount("level4: lens: button \"lens\" is not an index"), 1);
    EXPECT_FALSE(lens.activeSelf());
    EXPECT_EQ(m.c->lenscount, 0);
}
