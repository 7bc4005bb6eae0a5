/*
 * Plays the cake level's draggable tools through simulated presses, drags and releases, and checks
 * the state each gesture leaves behind. Every test builds its own CakeTools, takes objects by name
 * through at, and sends the finger's moves through f. It then reads the tool's drag part, the
 * controller c and the log. Log counts add up over one fixture's life, so an expected count
 * includes the earlier gestures of the same test.
 */
#include <gtest/gtest.h>

#include "CakeTools.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {
bool pulsing(const rt::SceneObject& o) {
    return o.requirePart<ScaleHelper2>().enabled();
}
bool hit(const rt::SceneObject& o) {
    return o.requirePart<rt::HitBox>().enabled();
}
} // namespace

TEST(Level5DragTool, AReleasedToolGlidesHomeAtPointThreeAFrameAndAPressMakesItsPlaceHome) {
    CakeTools t;
    rt::SceneObject& jug = t.at("jug");
    // A copy by value, so it still holds the starting place once the jug moves.
    rt::Vec3 home = jug.position();
    t.f.press(jug);
    EXPECT_EQ(t.dragOf(jug).startPos, home);
    t.f.drag(rt::Vec2{640, 360}, 1);
    rt::Vec3 away = jug.position();
    float d = rt::distance(away, home);
    // The checks below need a jug that is still on its way: three glide steps cover 0.9, so more
    // than 3 units leave plenty of road.
    ASSERT_GT(d, 3.f);
    t.f.release(); // the release frame glides too
    EXPECT_TRUE(t.dragOf(jug).isDone);
    EXPECT_NEAR(rt::distance(jug.position(), away), 0.3f, 1e-4f);
    // With the step of the release frame this makes three steps, 3 x 0.3 = 0.9 from where the
    // finger let go.
    t.f.run(2);
    rt::Vec3 midway = jug.position();
    EXPECT_NEAR(rt::distance(midway, away), 0.9f, 1e-4f);

    // A press during the glide stops it there and makes that place home.
    t.f.press(jug);
    EXPECT_FALSE(t.dragOf(jug).isDone);
    EXPECT_EQ(t.dragOf(jug).startPos, midway);
    // Nothing was dragged, so the jug already stands on its new home and the release has no way to
    // glide.
    t.f.release();
    EXPECT_EQ(jug.position(), midway);
    EXPECT_FALSE(t.dragOf(jug).isDone);

    // From afar, the glide lands exactly on home and ends.
    t.f.press(jug);
    t.f.drag(rt::Vec2{900, 300}, 1);
    t.f.release();
    // Counting starts at 1 because the release frame has already made one step. The bound of 200
    // frames, 60 units of glide, turns an endless glide into a failed check instead of a hang.
    int frames = 1;
    while (t.dragOf(jug).isDone && frames < 200) t.f.run(1), ++frames;
    // Exact equality: the last step must stop on home even when less than 0.3 is left, not pass it
    // or stay just short.
    EXPECT_EQ(jug.position(), midway);
    EXPECT_LT(frames, 200);
}

// A locked tool's press still gives its feedback and runs its row; it neither follows nor undoes.
TEST(Level5DragTool, ALockedToolIsPressedButNeitherFollowsNorUndoes) {
    CakeTools t;
    rt::SceneObject& jug = t.at("jug");
    // Locked before the press, so both the press and the release see the lock.
    t.dragOf(jug).isStop = true;
    rt::Vec3 home = jug.position();
    t.f.press(jug);
    EXPECT_TRUE(t.c->magicShine->isPlaying());
    EXPECT_NEAR(t.c->magicShine->object().position().x, home.x, 0.05f);
    EXPECT_EQ(t.c->clickSound->calls().size(), 1u);
    EXPECT_TRUE(hit(*t.c->bowl));
    EXPECT_TRUE(t.c->handIndi->activeSelf());
    EXPECT_EQ(t.c->handIndi->requirePart<rt::ClipPlayer>().playingClip(), "handIndiBowl");
    t.f.drag(rt::Vec2{640, 360}, 5);
    EXPECT_EQ(jug.position(), home);
    t.f.release();
    // The release of a locked tool leaves the bowl's hit area and the hint as the press set them.
    EXPECT_TRUE(hit(*t.c->bowl)) << "no undo";
    EXPECT_TRUE(t.c->handIndi->activeSelf());
    EXPECT_FALSE(t.dragOf(jug).isDone);
}

TEST(Level5DragTool, AHoldButtonNeverMovesAndItsGlideEndsWithTheRelease) {
    CakeTools t;
    rt::SceneObject& stove = t.at("stove");
    rt::Vec3 where = stove.position();
    t.f.press(stove);
    EXPECT_TRUE(t.c->isStoveWorking);
    EXPECT_FALSE(t.c->handIndi->activeSelf());
    t.f.drag(rt::Vec2{200, 200}, 10);
    // The tolerance leaves room for the small motion of the hum while the button is held; after
    // the release the place must equal startPos exactly.
    EXPECT_NEAR(rt::distance(stove.position(), where), 0, 1e-3f) << "it only hums";
    t.f.release();
    EXPECT_FALSE(t.c->isStoveWorking);
    EXPECT_TRUE(t.c->handIndi->activeSelf());
    // The stove is less than one 0.3 step from home, so the glide begun by the release is over
    // within that same frame.
    EXPECT_FALSE(t.dragOf(stove).isDone);
    EXPECT_EQ(stove.position(), t.dragOf(stove).startPos);
}

// Items are named by their index into their shadows and items; anything else changes nothing.
TEST(Level5DragTool, AnItemWhoseNameIsNoIndexOfItsShadowsChangesNothing) {
    // In turn: no number, a negative one, a leading space, one past the last of two shadows (valid
    // are 0 and 1), and a number too large for a 32-bit int.
    for (const char* bad : {"x", "-1", " 1", "2", "99999999999"}) {
        CakeTools t;
        rt::SceneObject& item = *t.c->itemP[2]; // a third cutter, with only two shadows
        item.name = bad;
        // A value no valid index here would give, so that a write of 0, 1 or 2 shows up below.
        t.c->itemCount = 7;
        int order = item.requirePart<rt::SpriteView>().sortingOrder();
        t.f.press(item);
        t.f.release();
        EXPECT_EQ(t.f.logCount("pot"), 1) << bad;
        // One line from the press and one from the release, as each looks the name up for itself.
        EXPECT_EQ(t.f.logCount("item name \"" + std::string(bad) + "\" is not an index of its items"), 2)
            << bad;
        EXPECT_EQ(t.c->itemCount, 7) << bad;
        EXPECT_EQ(item.requirePart<rt::SpriteView>().sortingOrder(), order) << bad;
        // The two cutters that do have shadows must not be touched in place of the badly named
        // one.
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(t.c->itemsShadow[i]->activeSelf()) << bad;
            EXPECT_TRUE(pulsing(*t.c->itemP[i])) << bad;
        }
    }
    // The counterpart with a valid name: the press sets everything up and the release takes it
    // back.
    CakeTools t;
    rt::SceneObject& band = *t.c->itemP2[1];
    rt::SceneObject& shadow = *t.c->itemsShadow2[1];
    // An order unlike the 80 of a held item, so the release must bring back the remembered 12 and
    // not some fixed number.
    band.requirePart<rt::SpriteView>().setSortingOrder(12);
    t.f.press(band);
    EXPECT_EQ(t.f.logCount("band"), 1);
    EXPECT_EQ(t.c->itemCount, 1);
    EXPECT_TRUE(shadow.activeSelf());
    EXPECT_TRUE(hit(shadow));
    EXPECT_FALSE(pulsing(band));
    EXPECT_EQ(band.requirePart<rt::SpriteView>().sortingOrder(), 80);
    t.f.release();
    EXPECT_FALSE(shadow.activeSelf());
    EXPECT_FALSE(hit(shadow));
    EXPECT_TRUE(pulsing(band));
    EXPECT_EQ(band.requirePart<rt::SpriteView>().sortingOrder(), 12);
}

// The rows of the later tools, which their stages arm.
TEST(Level5DragTool, TheDecoratingToolsSetUpAndUndoTheirTargets) {
    CakeTools t;
    rt::SceneObject& hand = *t.c->handIndi;
    rt::SceneObject& shape = *t.c->shapes[0];

    // A tilt set beforehand, as a hint that was never turned could not show that the press leaves
    // its rotation alone.
    hand.setEulerAngles({0, 0, 30});
    t.f.press(t.at("glue"));
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_EQ(hand.position(), (shape.position() + rt::Vec3{0, 0.9f, 0}));
    EXPECT_NEAR(hand.eulerAngles().z, 30, 1e-3f) << "the hand keeps its rotation";
    t.f.release();
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_TRUE(hit(shape)) << "the glue's target stays touchable";

    // With colorTurn at 1 the press shows child 5 of the shape; the release hides it again and
    // leaves child 0 shown.
    t.c->colorTurn = 1;
    rt::SceneObject& glitter = t.at("glitter");
    t.f.press(glitter);
    EXPECT_TRUE(shape.child(5).activeSelf());
    EXPECT_TRUE(hit(glitter.child(0)));
    EXPECT_NEAR(glitter.eulerAngles().z, 90, 1e-3f);
    // Started by hand, because only an emitter that is playing can show that the release stops it.
    glitter.child(2).requirePart<rt::EffectEmitter>().play();
    t.f.release();
    EXPECT_FALSE(shape.child(5).activeSelf());
    EXPECT_TRUE(shape.child(0).activeSelf());
    EXPECT_FALSE(hit(glitter.child(0)));
    EXPECT_FALSE(glitter.child(2).requirePart<rt::EffectEmitter>().isPlaying());
    EXPECT_TRUE(pulsing(glitter));

    // The cream knife keeps its tip on and its pulse off after the release, and the hint over the cake.
    rt::SceneObject& knife2 = t.at("knife2");
    t.f.press(knife2);
    t.f.release();
    EXPECT_TRUE(hit(knife2.child(0)));
    EXPECT_FALSE(pulsing(knife2));
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_EQ(hand.position(), (t.c->dollCake->position() + rt::Vec3{0, 1.3f, 0}));

    // With knifeCount at 1 the press shows child 3 of the cake and turns on the hit area of child
    // 1, which the release turns off again.
    t.c->knifeCount = 1;
    rt::SceneObject& knife = t.at("knife");
    t.f.press(knife);
    EXPECT_TRUE(t.c->dollCake->child(3).activeSelf());
    EXPECT_TRUE(hit(t.c->dollCake->child(1)));
    t.f.release();
    EXPECT_FALSE(hit(t.c->dollCake->child(1)));

    // The turn is the index into shadowDec: 2 shows shadowDec[2] for as long as the cone is held.
    t.c->decConeTurn = 2;
    rt::SceneObject& cone = t.at("cone");
    t.f.press(cone);
    EXPECT_TRUE(t.c->shadowDec[2]->activeSelf());
    t.f.release();
    EXPECT_FALSE(t.c->shadowDec[2]->activeSelf());
    EXPECT_FALSE(hit(cone.child(0)));
    EXPECT_FALSE(pulsing(cone)) << "the cone's pulse stays off";

    t.f.press(t.at("cake"));
    EXPECT_EQ(t.f.logCount("level5: bite 0 done"), 1);
}

// After the controller is gone, a press, a release and a contact each log one line and go on.
TEST(Level5DragTool, ToolsWithoutTheirControllerSayOnceAndGoWithout) {
    CakeTools t;
    rt::SceneObject& jug = t.at("jug");
    t.f.runtime.destroy(t.at("controller"));
    t.f.run(1);
    // The messages below are expected only when no controller is registered, so the test stops
    // here if one still is.
    ASSERT_FALSE(level5::instance);
    t.f.press(jug);
    EXPECT_EQ(t.f.logCount("jug level5DragTool: no level5 in this scene"), 1);
    t.f.drag(rt::Vec2{640, 360}, 2);
    t.f.release();
    // The second line comes from the release; the two drag frames add none.
    EXPECT_EQ(t.f.logCount("jug level5DragTool: no level5 in this scene"), 2);
    EXPECT_TRUE(t.dragOf(jug).isDone) << "the tool still glides home";
    // Both objects are put on the same point, so the next frame's physics step finds them in
    // contact.
    t.contactOwn("choclate", "", {20, 20, 0});
    t.contactTarget("machine", "", {20, 20, 0});
    t.f.run(1);
    EXPECT_EQ(t.f.logCount("choclate level5Collider: no level5 in this scene"), 1);
    // The shorter text matches both kinds of message: two from the jug and one from the collider
    // make three.
    EXPECT_EQ(t.f.logCount("no level5 in this scene"), 3);
}
