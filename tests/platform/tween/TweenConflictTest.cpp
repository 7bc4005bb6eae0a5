/*
 * Checks what a new request does to the tweens already on the object. An equal request is dropped
 * and returns false, a different one of the same kind takes the old one's place, and other kinds
 * and number tweens run alongside. countTweens tells how many are attached; running frames then
 * shows which of them moved the object.
 */
#include "TweenSupport.h"

using namespace rt;
using namespace rt::test;

using TweenConflict = TweenTest;

TEST_F(TweenConflict, IdenticalRequestIsDroppedAndKeepsItsPhase) {
    const TweenArgs pulse{{"scale", Vec3{2, 2, 1}}, {"time", 1}, {"easetype", 21}, {"looptype", 2}};
    EXPECT_TRUE(tweenScale(obj, pulse));
    f.run(30);
    const Vec3 halfway = obj.localScale();
    pauseTweens(obj);
    // Keys in another case and order, numbers of the same type and bits: the same request.
    EXPECT_FALSE(tweenScale(obj, {{"LoopType", 2}, {"EaseType", 21}, {"Time", 1}, {"SCALE", Vec3{2, 2, 1}}}));
    resumeTweens(obj);
    f.run(1);
    // The pulse grows by 1 in 60 frames, so one frame adds 1/60. A replacement would start at 1.5
    // and add only 0.5/60, which is outside the tolerance.
    expectNear(obj.localScale(), halfway + Vec3{1, 1, 0} / 60.f);
    EXPECT_EQ(countTweens(obj), 1);
}

TEST_F(TweenConflict, DifferentRequestOfTheKindReplacesSilently) {
    struct Case {
        const char* what;
        TweenArgs second;
    };
    const TweenArgs first{{"x", 4}, {"time", 1}, {"delay", 0.0}, {"oncomplete", "Done"}};
    // Each row changes one thing in first, even where the values compare equal: 1 and 1.0 differ
    // in type, 0.0 and -0.0 in their bits.
    const Case cases[] = {
        {"another target", TweenArgs(first).set("x", 5)},
        {"a float for an int", TweenArgs(first).set("time", 1.0)},
        {"-0 for 0", TweenArgs(first).set("delay", -0.0)},
        {"another callback", TweenArgs(first).set("oncomplete", "Updated")},
        {"one more key", TweenArgs(first).set("islocal", false)},
    };
    for (const Case& c : cases) {
        SceneObject& o = f.object(c.what).object();
        Catcher& seen = o.addPart<Catcher>();
        tweenMove(o, first);
        tweenRotate(o, {{"z", 90}, {"time", 1}}); // another kind stays
        f.run(10);
        EXPECT_TRUE(tweenMove(o, c.second)) << c.what;
        EXPECT_EQ(countTweens(o), 2) << c.what;
        // The replacement needs 60 frames from its own start. Had the first tween survived, its
        // completion would fall in this run too.
        f.run(61);
        EXPECT_EQ(seen.count("Done") + seen.count("Updated"), 1) << c.what; // only the second completes
        EXPECT_EQ(o.position().x, c.second.find("x")->number().value()) << c.what;
    }
}

TEST_F(TweenConflict, MoveFromAndMoveShareAKindButAreDifferentRequests) {
    const TweenArgs args{{"x", 3}, {"time", 1}};
    tweenMove(obj, args);
    EXPECT_TRUE(tweenMoveFrom(obj, args));
    EXPECT_EQ(countTweens(obj), 1);
    EXPECT_EQ(obj.position().x, 3.f); // jumped
}

TEST_F(TweenConflict, ShakesAndPunchesAreKindsOfTheirOwn) {
    tweenMove(obj, {{"x", 1}});
    tweenScale(obj, {{"scale", 2}});
    tweenRotate(obj, {{"z", 10}});
    punchOffset(obj, Vec3{0, 1, 0}, 1);
    punchAngle(obj, Vec3{0, 0, 30}, 1);
    punchSize(obj, Vec3{1, 1, 0}, 1);
    shakeOffset(obj, Vec3{1, 0, 0}, 1);
    shakeSize(obj, Vec3{1, 0, 0}, 1);
    shakeAngle(obj, Vec3{0, 0, 5}, 1);
    // Three plain tweens, three punches and three shakes. The second punchAngle below replaces the
    // first, so the count stays at nine.
    EXPECT_EQ(countTweens(obj), 9);
    punchAngle(obj, Vec3{0, 0, 20}, 1);
    EXPECT_EQ(countTweens(obj), 9);
}

TEST_F(TweenConflict, NumberTweensRunSideBySideAndShieldNothing) {
    const TweenArgs zoom{{"from", 0}, {"to", 1}, {"time", 0.5}, {"easetype", 21}, {"onupdate", "Number"}};
    // A number tween attached before a move does not stop the check: the next move still
    // replaces the first, and identical number requests are never dropped.
    EXPECT_TRUE(tweenNumber(obj, zoom));
    tweenMove(obj, {{"x", 9}, {"time", 2}});
    EXPECT_TRUE(tweenNumber(obj, zoom));
    EXPECT_TRUE(tweenNumber(obj, {{"from", 10}, {"to", 20}, {"time", 0.5}, {"onupdate", "Number"}}));
    EXPECT_TRUE(tweenMove(obj, {{"x", 2}, {"time", 0.5}}));
    // Three number tweens plus the second move. 0.5 s is 30 frames, which gives the 90 values
    // below.
    EXPECT_EQ(countTweens(obj), 4);
    f.run(30);
    EXPECT_EQ(obj.position().x, 2.f);
    EXPECT_EQ(countTweens(obj), 0);
    // Three number tweens called back each pass, in creation order, each ending exactly on "to".
    ASSERT_EQ(catcher.values.size(), 90u);
    EXPECT_EQ((std::vector<float>(catcher.values.end() - 3, catcher.values.end())),
              (std::vector<float>{1, 1, 20}));
}

TEST_F(TweenConflict, NewRequestRunsWhileTheOthersStayPaused) {
    tweenMove(obj, {{"x", 5}, {"time", 1}});
    // Pausing acts on the tweens attached at this moment, not on the object: the scale tween
    // requested next still gets from 1 to 2, half its way, in 30 frames.
    pauseTweens(obj);
    tweenScale(obj, {{"scale", 3}, {"time", 1}, {"easetype", 21}});
    f.run(30);
    EXPECT_EQ(obj.position().x, 0.f);
    EXPECT_NEAR(obj.localScale().x, 2, 1e-4f);
}
