/*
 * Drives the make-up scene through its whole painting path: choose a girl, open a category, pick
 * an item, wait for the entrance, then touch spots with the brush until the look is finished. The
 * parameterised test walks that path once per table row, in that order, because every stage needs
 * the state left by the one before it. The Apply tests then leave the path at one point, with a
 * one-spot group, a change of category, a repeated pick or a missing part. Waits are checked by
 * stepping simulated time, and finishes are counted through the log.
 */
#include <gtest/gtest.h>

#include "MakeUpFixture.h"
#include "levels/makeup/level4/level4Rows.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

using namespace game;
using namespace game::test;

namespace {

constexpr rt::Vec3 kReady{-2.16f, 0.79f, 0};
constexpr rt::Vec3 kGlidePlace{0, -3.6f, 0};

// Compares all three flags at once. An armed spot is (true, false, true) and a finished or reset
// one is (false, false, false). A false result only says that at least one flag differs, not which
// one.
bool spotIs(const rt::SceneObject& spot, bool active, bool mask, bool hit) {
    return spot.activeSelf() == active && spot.requirePart<rt::MaskShape>().enabled() == mask &&
           spot.requirePart<rt::HitCircle>().enabled() == hit;
}

const rt::SpritePtr& spriteOf(const rt::SceneObject& o) {
    return o.requirePart<rt::SpriteView>().sprite();
}

enum class Look { item, liner, lashes };
enum class Brush { glidesAway, hidden, hiddenAtReady };

// Holds what one category should do from the pick to the finish. The wait is in seconds from the
// pick until the spots are armed.
struct Row {
    int k;
    const char* brush;
    float wait;
    bool placed;   // arrives at once at the ready place
    bool tipArmed; // the entrance enables the tip
    // The finish comes after N - 1 touches, so a group of 3 needs two touches and a group of 2
    // needs one.
    int spots;     // N
    Look look;
    int eyesDuring; // -1 unchanged (hidden by the reset), 0 open, 1 closed
    bool opensEyes;
    Brush after;
    int burst; // 0 stays, 1 moved, 2 moved and played
};

const Row kRowsUnderTest[] = {
    {0, "brushBlush", 0.1f, false, true, 3, Look::item, -1, false, Brush::glidesAway, 0},
    {1, "brushShadow", 0.1f, false, false, 3, Look::item, 0, true, Brush::hidden, 1},
    {2, "brushLip", 0.1f, false, true, 2, Look::item, -1, false, Brush::hidden, 1},
    {3, "brushEyeBrow", 0.5f, false, true, 2, Look::item, -1, false, Brush::hidden, 1},
    {4, "brushLiner", 0.1f, false, true, 2, Look::liner, 1, true, Brush::hidden, 1},
    {5, "brushLash", 0.1f, true, true, 3, Look::lashes, 1, true, Brush::hiddenAtReady, 2},
    {6, "brushLip2", 0.1f, true, true, 2, Look::item, -1, false, Brush::hiddenAtReady, 2},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.brush;
}

class Application : public ::testing::TestWithParam<Row> {};

} // namespace

TEST_P(Application, PickEntranceSpotsAndFinishFollowTheCategorysRow) {
    const Row& r = GetParam();
    MakeUp m;
    m.chooseGirl(1);
    m.openCategory(1, r.k);
    rt::SceneObject& brush = m.brush(r.brush);
    rt::SceneObject& group = m.group(1, r.k);
    rt::SceneObject& eyes = *m.c->eyeClose2;
    m.pickItem(r.k, 0);
    // Kept as a copy, because the finish hides the front layer and the same sprite is then looked
    // for on the back layer.
    const rt::SpritePtr look = spriteOf(m.front(1, r.k));
    EXPECT_NE(look, nullptr);
    EXPECT_TRUE(m.front(1, r.k).activeSelf());
    // Rows with -1 skip this check, as their pick is not expected to touch the eyes.
    if (r.eyesDuring >= 0) {
        EXPECT_EQ(eyes.activeSelf(), r.eyesDuring == 1);
    }

    // The wait is bracketed by 0.05 s on either side. For brushEyeBrow the spots must still be
    // unarmed at 0.45 s and armed at 0.55 s.
    m.f.runSeconds(r.wait - 0.05f);
    EXPECT_FALSE(spotIs(group.child(0), true, false, true));
    m.f.runSeconds(0.1);
    for (rt::SceneObject* s : group.children()) EXPECT_TRUE(spotIs(*s, true, false, true)) << s->name;
    EXPECT_TRUE(brush.activeSelf());
    EXPECT_TRUE(brush.requirePart<rt::HitBox>().enabled());
    EXPECT_EQ(brush.child(0).requirePart<rt::HitBox>().enabled(), r.tipArmed);
    EXPECT_TRUE(brush.requirePart<ScaleHelper2>().enabled());
    EXPECT_FALSE(m.dragOf(brush).isStop);
    if (r.placed) {
        EXPECT_TRUE(closeTo(brush.position(), kReady));
    }
    // Gives the gliding brushes time to arrive. With a wait of 0.1 this is 0.65 s after the pick,
    // and the brush must then stand exactly on its place.
    m.f.runSeconds(0.5);
    if (!r.placed) {
        EXPECT_EQ(brush.localPosition(), kGlidePlace);
    }

    // Both values are read before the first touch, since with two spots that touch already
    // finishes and may move or play the burst.
    const rt::Vec3 burstBefore = m.c->explosion->object().position();
    const int playsBefore = m.c->explosion->playCount();
    std::vector<rt::SceneObject*> spots(group.children().begin(), group.children().end());
    m.paint(brush, {spots[0]});
    // With three spots the first touch must only fill the slider to 1/3; the second one finishes.
    // With two spots the paint call above has already finished, so a further touch would test
    // nothing.
    if (r.spots > 2) {
        EXPECT_EQ(m.f.logCount(std::string("level4: ") + r.brush + " done"), 0);
        EXPECT_FLOAT_EQ(m.c->statusSlider->value(), 1.0f / static_cast<float>(r.spots));
        m.f.drag(*spots[1], 1);
        m.f.run(1);
    }
    // Finished at N - 1.
    EXPECT_EQ(m.f.logCount(std::string("level4: ") + r.brush + " done"), 1);
    // The finish locks the brush and switches its tip off while the pointer still holds it, so
    // neither can wait for the release.
    EXPECT_TRUE(m.dragOf(brush).isStop);
    EXPECT_FALSE(brush.child(0).requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(m.c->statusSlider->object().activeSelf());
    EXPECT_EQ(m.c->statusSlider->value(), 0);
    for (rt::SceneObject* s : spots) EXPECT_TRUE(spotIs(*s, false, false, false)) << s->name;
    EXPECT_FALSE(m.front(1, r.k).activeSelf());
    EXPECT_TRUE(m.back(1, r.k).activeSelf());
    // Item 0 was picked, so entry 0 of the finished looks is expected. A plain item carries its
    // picked sprite over to the back layer, the liner swaps in a finished sprite, and the lashes
    // use both: the finished sprite on the layer and the picked one on its child.
    switch (r.look) {
    case Look::item:
        EXPECT_EQ(spriteOf(m.back(1, r.k)), look);
        break;
    case Look::liner:
        EXPECT_EQ(spriteOf(m.back(1, r.k)), m.c->linerBack2[0]);
        break;
    case Look::lashes:
        EXPECT_EQ(spriteOf(m.back(1, r.k)), m.c->lashesBack2[0]);
        EXPECT_EQ(spriteOf(m.back(1, r.k).child(0)), look);
        break;
    }
    if (r.opensEyes) {
        EXPECT_FALSE(eyes.activeSelf());
    }
    // The coin goes with the played burst: rows with burst 2 end with 1 stored, while the others
    // still read -1, even where the burst was moved.
    EXPECT_EQ(m.storedCoins(), r.burst == 2 ? 1 : -1);
    EXPECT_EQ(m.c->explosion->object().position(), r.burst ? m.back(1, r.k).position() : burstBefore);
    EXPECT_EQ(m.c->explosion->playCount(), playsBefore + (r.burst == 2 ? 1 : 0));
    EXPECT_EQ(m.c->completion->calls().back(), "play completion");
    EXPECT_EQ(m.c->rubSound->calls().back(), "stop");

    // Held, the brush is locked: the release leaves it where the finish sent it.
    m.f.release();
    m.f.runSeconds(0.6);
    EXPECT_EQ(brush.activeSelf(), r.after == Brush::glidesAway);
    if (r.after == Brush::glidesAway) {
        EXPECT_EQ(brush.localPosition(), (rt::Vec3{0, -10, 0}));
    }
    if (r.after == Brush::hiddenAtReady) {
        EXPECT_TRUE(closeTo(brush.position(), kReady));
    }
}

// The brush name becomes the test's suffix, so names in the table must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(SevenBrushes, Application, ::testing::ValuesIn(kRowsUnderTest),
                         [](const auto& info) { return std::string(info.param.brush); });

namespace {

// The scene must be declared before the blush reference, because members are initialised in order
// and the reference is taken from the scene.
struct Apply : ::testing::Test {
    MakeUp m;
    rt::SceneObject& blush = m.brush("brushBlush");
    rt::SceneObject& spot(int i) { return m.spot(1, 0, i); }
    int done(const char* brush) { return m.f.logCount(std::string("level4: ") + brush + " done"); }
};

} // namespace

TEST_F(Apply, TheFirstTwoRowsPunchAndGrowTheButtonInOneCall) {
    m.chooseGirl(1);
    m.openCategory(1, 0);
    rt::SceneObject& button = m.item(0, 0);
    m.pickItem(0, 0);
    // Counted right after the pick, while the punch is still running. Once it is over the scale
    // must rest at exactly 1.11, so a punch that returned the button to its old size would fail.
    EXPECT_GT(rt::countTweens(button), 0);
    m.f.runSeconds(0.6);
    const rt::Vec3 grown{1.11f, 1.11f, 1.11f};
    EXPECT_EQ(button.localScale(), grown);
    EXPECT_EQ(m.c->tempSize, grown);
    EXPECT_EQ(m.c->rays->parent(), &button);
    EXPECT_EQ(m.c->rays->localPosition(), rt::Vec3{});
}

TEST_F(Apply, TwoSpotsEnteredInTheCompletingStepFinishOnce) {
    m.readyToPaint(1, 0);
    // Laying spot 2 on spot 1 makes the brush enter both in one step. Of three spots two are
    // enough, so the count passes the limit by one and the finish must still run only once.
    spot(2).setPosition(spot(1).position());
    m.paint(blush, {&spot(0), &spot(1)});
    EXPECT_EQ(done("brushBlush"), 1);
    EXPECT_EQ(m.c->completion->calls().size(), 1u);
}

TEST_F(Apply, AOneSpotGroupFinishesAtItsFirstTouch) {
    m.chooseGirl(1);
    // Moving one of the two spots to another parent leaves a group of one. N - 1 is then 0, yet
    // the finish has to wait for a touch.
    m.spot(1, 6, 1).setParent(&m.at("girls"), true);
    m.openCategory(1, 6);
    m.pickItem(6, 0);
    m.f.runSeconds(0.2);
    m.paint(m.brush("brushLip2"), {&m.spot(1, 6, 0)});
    EXPECT_EQ(done("brushLip2"), 1);
}

TEST_F(Apply, AnotherCategoryMidApplicationEndsItWithoutAFinish) {
    m.readyToPaint(1, 0);
    m.paint(blush, {&spot(0)});
    m.f.release();
    // Home first: a glide still running would carry the parked brush back.
    m.f.runSeconds(1.5);
    m.openCategory(1, 2);
    EXPECT_FALSE(m.front(1, 0).activeSelf());
    EXPECT_TRUE(m.back(1, 0).activeSelf());
    // No finish ran, so the picked sprite must not have reached the back layer even though that
    // layer is shown again.
    EXPECT_EQ(spriteOf(m.back(1, 0)), nullptr);
    EXPECT_FALSE(spotIs(spot(0), true, true, false));
    EXPECT_EQ(blush.position(), (rt::Vec3{0, -10, 1}));
    EXPECT_FALSE(m.dragOf(blush).isStop);
    EXPECT_EQ(done("brushBlush"), 0);
}

TEST_F(Apply, TheSameItemAgainStartsTheApplicationOver) {
    m.readyToPaint(1, 0);
    m.paint(blush, {&spot(0)});
    m.f.release();
    m.pickItem(0, 0);
    // The earlier touch is forgotten. If the counter kept its 1, the single touch after the new
    // entrance would already finish the group of three.
    EXPECT_EQ(m.c->MaskCounter, 0);
    EXPECT_FALSE(spot(0).activeSelf());
    m.f.runSeconds(0.7);
    EXPECT_TRUE(spotIs(spot(0), true, false, true));
    m.paint(blush, {&spot(0)});
    EXPECT_EQ(done("brushBlush"), 0);
    m.f.drag(spot(1), 1);
    m.f.run(1);
    EXPECT_EQ(done("brushBlush"), 1);
}

TEST_F(Apply, TheBrushesPlacedAtOnceStayPutThroughTheResetsSecondPark) {
    m.chooseGirl(1);
    for (int k : {5, 6}) {
        m.openCategory(1, k);
        // Half a second outlasts the reset's second parking, so a brush swept away by it would be
        // caught here.
        m.pickItem(k, 0);
        m.f.runSeconds(0.5);
        EXPECT_TRUE(closeTo((*(m.c->*makeUpRow(k).brush)).position(), kReady)) << k;
    }
}

TEST_F(Apply, ABadItemNameChangesNothing) {
    m.chooseGirl(1);
    m.openCategory(1, 5);
    rt::SceneObject& button = m.item(5, 1);
    // The button's name is read as an index. With two entries 0 and 1 are valid, which makes 2 the
    // first value out of range.
    button.name = "2";
    m.f.clickUi(button);
    EXPECT_EQ(m.f.logCount("level4: brushLash: button \"2\" is past the 2 entries"), 1);
    EXPECT_FALSE(m.front(1, 5).activeSelf());
    // Longer than this row's wait of 0.1 s, so a delayed arming of the spots would show.
    m.f.runSeconds(0.3);
    EXPECT_FALSE(m.spot(1, 5, 0).activeSelf());
}

TEST_F(Apply, AMissingFinishedLookOrSoundHolderStillFinishesTheLashes) {
    m.chooseGirl(1);
    // Emptied after the girl is chosen, because that choice copies her entries into this list.
    m.c->lashesBack.clear();
    m.f.runtime.destroyPart(*m.f.runtime.findFirstOfType<SoundsManagerr>());
    m.f.run(1);
    m.openCategory(1, 5);
    m.pickItem(5, 0);
    m.f.runSeconds(0.2);
    const rt::SpritePtr look = spriteOf(m.front(1, 5));
    m.paint(m.brush("brushLash"), {&m.spot(1, 5, 0), &m.spot(1, 5, 1)});
    EXPECT_EQ(done("brushLash"), 1);
    EXPECT_EQ(m.f.logCount("level4: brushLash: no finished look 0"), 1);
    EXPECT_EQ(m.f.logCount("no SoundsManagerr in this scene"), 1);
    // Only the step that lacks its data is skipped: the layer gets no sprite, while its child
    // still takes the picked look and the coin is still stored.
    EXPECT_EQ(spriteOf(m.back(1, 5)), nullptr);
    EXPECT_EQ(spriteOf(m.back(1, 5).child(0)), look);
    EXPECT_EQ(m.storedCoins(), 1);
}
